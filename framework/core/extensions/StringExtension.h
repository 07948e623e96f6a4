#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"
#include "framework/core/extensions/EnumNames.h"

namespace Talvek::Utilities::Misc::ClassExtention::StringExtension {

/// MD5, SHA-1 and SHA-256, in lower-case hexadecimal.
[[nodiscard]] std::string ConvertStringToHash(std::string_view url);
[[nodiscard]] std::string Sha1Encode(std::string_view value);
[[nodiscard]] std::string Sha256Encode(std::string_view value);
/// Reads pairs of hexadecimal digits as UTF-8. Throws `std::invalid_argument` for anything else.
[[nodiscard]] std::string ConvertHashFromString(std::string_view hash);

[[nodiscard]] std::string FirstLetterUpper(std::string_view text);
/// Keeps ASCII letters and digits, "_" and ".".
[[nodiscard]] std::string RemoveSpecialCharacters(std::string_view text);
/// Keeps ASCII letters and digits and "_".
[[nodiscard]] std::string ToAlphaNumeric(std::string_view word, bool shouldReplaceSpaceByUnderscore = true,
                                         bool removeDiacritics = true);
[[nodiscard]] std::string RemoveDiacritics(std::string_view text);
[[nodiscard]] std::string Truncate(std::string_view value, std::size_t maxLength);
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::size_t chunkSize);

/// Turns "{mm}m{ss}s" into the pattern "mm\mss\s" for `Engine::FormatDuration` or `Engine::FormatDate`.
[[nodiscard]] std::string FormatAccoladeToDisplayTsOrDt(std::string_view customFormat);

/// Unescapes names and values. The values of a name that comes twice are joined by ",".
[[nodiscard]] Engine::OrderedMap<std::string, std::string> ParseQueryString(std::string_view query);

/// Reads a member's name, in any case, or a number.
template <NamedEnum T>
[[nodiscard]] T ToEnum(std::string_view text, T defaultValue = {}) {
    for (const auto& [name, value] : EnumNames(defaultValue)) {
        if (Engine::Text::EqualsIgnoreCase(name, Engine::Text::Trim(text))) {
            return value;
        }
    }
    const auto number = Engine::Text::ParseInt(text);
    return number ? static_cast<T>(*number) : defaultValue;
}

} // namespace Talvek::Utilities::Misc::ClassExtention::StringExtension
