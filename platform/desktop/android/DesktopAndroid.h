#pragma once

#include "platform/IAndroid.h"

namespace Platform::Desktop {

/// Answers for the Android classes that the application uses: ids are random and stored, a toast is drawn on the
/// canvas, and a settings screen is only logged.
class DesktopAndroid : public IAndroid {
public:
    AndroidObject CurrentActivity() override;
    AndroidObject FindClass(std::string_view className) override;
    AndroidObject NewObject(std::string_view className) override;
};

} // namespace Platform::Desktop
