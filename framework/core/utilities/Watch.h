#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Talvek::Utilities::Misc {

/// Logs how long it lived, or how long it took until `Dispose`.
class Watch {
public:
    explicit Watch(std::string name);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { Dispose(); }

    void Dispose();

private:
    std::string name;
    std::optional<std::chrono::steady_clock::time_point> stopwatch;
};

} // namespace Talvek::Utilities::Misc
