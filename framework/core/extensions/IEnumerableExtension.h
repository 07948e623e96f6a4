#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>

#include "engine/base/Lifetime.h"
#include "framework/core/extensions/MiscExtension.h"
#include "framework/core/providers/RandomProvider.h"

namespace Talvek::Utilities::Misc::ClassExtention::IEnumerableExtension {

/// The generator that every shuffle shares, unless it is given another. Each run seeds it at its first use.
inline IRandomProvider& SharedRandom() {
    static std::optional<RandomProvider> random;
    static const Engine::Lifetime::Enrolment fresh([] { random.reset(); });
    return random ? *random : random.emplace();
}

template <std::ranges::random_access_range List>
void Shuffle(List& list, IRandomProvider& random = SharedRandom()) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::iter_swap(first + random.GetRandomInt(0, count), first + (count - 1));
    }
}

/// The items' texts, joined by ",".
template <std::ranges::range List>
[[nodiscard]] std::string ExtendedToString(const List& list) {
    return MiscExtension::FormatJoin(list, ",", "{0}");
}

template <std::ranges::range List>
[[nodiscard]] std::string ExtendedToString(const std::optional<List>& list) {
    return list ? ExtendedToString(*list) : "empty";
}

} // namespace Talvek::Utilities::Misc::ClassExtention::IEnumerableExtension
