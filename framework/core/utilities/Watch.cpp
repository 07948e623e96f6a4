/*
 * Times a span on the steady clock and logs it once in whole milliseconds.
 */
#include "framework/core/utilities/Watch.h"

#include "engine/base/Log.h"

namespace Talvek::Utilities::Misc {

Watch::Watch(std::string name) : name(std::move(name)), stopwatch(std::chrono::steady_clock::now()) {}

void Watch::Dispose() {
    // Emptying the start time keeps the destructor quiet after an explicit Dispose.
    if (const auto start = std::exchange(stopwatch, std::nullopt)) {
        const auto elapsed = std::chrono::steady_clock::now() - *start;
        Engine::Log::Info("{} time: {}ms", name, elapsed / std::chrono::milliseconds(1));
    }
}

} // namespace Talvek::Utilities::Misc
