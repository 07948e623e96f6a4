#include "framework/core/utilities/UrlOpener.h"

#include "engine/system/device/Shell.h"

namespace Talvek::Utilities {

void EngineUrlOpener::OpenUrl(const std::string& url) {
    Engine::Shell::OpenUrl(url);
}

} // namespace Talvek::Utilities
