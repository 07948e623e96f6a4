/*
 * Passes the address to the engine's shell and returns its answer.
 */
#include "framework/core/utilities/UrlOpener.h"

#include "engine/system/device/Shell.h"

namespace Talvek::Utilities {

bool EngineUrlOpener::OpenUrl(const std::string& url) {
    return Engine::Shell::OpenUrl(url);
}

} // namespace Talvek::Utilities
