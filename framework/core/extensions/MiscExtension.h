/*
 * Small conversions between engine values, containers and text. Most are templates that settle the
 * types at compile time and leave the actual formatting or conversion to the engine.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Record.h"
#include "framework/core/extensions/EnumNames.h"

namespace Talvek::Utilities::Misc::ClassExtention::MiscExtension {

/// Each entry as "key=value". Throws `std::invalid_argument` when there is no map.
[[nodiscard]] std::string ToString(const std::optional<Engine::OrderedMap<std::string, std::string>>& source,
                                   std::string_view separator = ",");

/// Each value through `Engine::Format` as "{0}".
template <std::ranges::range Values>
[[nodiscard]] std::string FormatJoin(const Values& values, std::string_view separator, std::string_view format) {
    std::string joined;
    // Empty for the first value and the separator from then on, so 1, 2, 3 give "1,2,3" with
    // nothing at either end. No values give an empty string.
    std::string_view gap;
    for (const auto& value : values) {
        joined += std::exchange(gap, separator);
        joined += Engine::Format(format, {Engine::Value(value)});
    }
    return joined;
}

[[nodiscard]] inline bool IsNumber(const Engine::Value& value) {
    return value.IsNumber();
}

/// How many members the value's enumeration has.
template <NamedEnum T>
[[nodiscard]] constexpr std::size_t Count(T pEnum) {
    // The argument's type picks the EnumNames overload.
    return EnumNames(pEnum).size();
}

// Takes the table by value and moves it on, so a caller that is done with its table can move it in
// and avoid a copy.
template <class TKey, class TValue>
[[nodiscard]] Engine::OrderedMap<TKey, TValue> ToDictionary(Engine::ValueMap table) {
    return Engine::FromValue<Engine::OrderedMap<TKey, TValue>>(std::move(table));
}

} // namespace Talvek::Utilities::Misc::ClassExtention::MiscExtension
