#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Engine {

/// The `T` that is nearest to `value`.
template <std::integral T>
[[nodiscard]] constexpr T Saturate(std::int64_t value) {
    static_assert(sizeof(T) < sizeof(value));
    return static_cast<T>(
        std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace Engine
