#pragma once

#include <cstdlib>
#include <string>

namespace Engine {

/// Empty when the variable is not set.
[[nodiscard]] inline std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace Engine
