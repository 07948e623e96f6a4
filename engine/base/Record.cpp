/*
 * Holds the steps of reading a record that do not depend on its type, and reports what does not
 * fit as a ValueError.
 */
#include "engine/base/Record.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine::Detail {

const Value* FindMember(const ValueMap& map, std::string_view name) {
    auto found = std::find_if(map.begin(), map.end(), [&](const auto& member) { return member.first == name; });
    if (found == map.end()) {
        // Only without an exact match does case stop mattering; the first such member then wins.
        found = std::find_if(map.begin(), map.end(),
                             [&](const auto& member) { return Text::EqualsIgnoreCase(member.first, name); });
    }
    return found == map.end() ? nullptr : &found->second;
}

char16_t ReadCharacter(const Value& value) {
    const std::u16string text = Text::ToUtf16(value.AsString());
    // Counted in UTF-16 units, so an empty text and a character that needs a surrogate pair are
    // both refused.
    if (text.size() != 1) {
        throw ValueError("a single character was expected");
    }
    return text.front();
}

TimeSpan ReadTimeSpan(const Value& value) {
    const auto span = ParseDuration(value.AsString());
    if (!span) {
        throw ValueError("a duration was expected");
    }
    return *span;
}

void RefuseOutOfRange(std::int64_t number) {
    throw ValueError(fmt::format("{} is out of range", number));
}

// Each level puts its own place in front, as in "Items: 2: 300 is out of range".
void RethrowAt(std::string_view place, const ValueError& error) {
    throw ValueError(fmt::format("{}: {}", place, error.what()));
}

} // namespace Engine::Detail
