#include "platform/desktop/Desktop.h"

#include "platform/Current.h"
#include "platform/desktop/android/DesktopAndroid.h"

namespace Platform::Desktop {

void Install([[maybe_unused]] const Settings& settings) {
    Platform::Install<IAndroid>(std::make_shared<DesktopAndroid>());
}

} // namespace Platform::Desktop
