#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere, but lengths and positions count UTF-16 units. Invalid bytes read as U+FFFD.
namespace Engine::Text {

[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u16string_view text);
[[nodiscard]] std::u32string ToCodePoints(std::string_view text);
[[nodiscard]] std::string FromCodePoints(std::u32string_view characters);
/// Replaces whatever is not valid UTF-8.
[[nodiscard]] std::string Repair(std::string_view text);

[[nodiscard]] std::size_t Length(std::string_view text);
/// The first `count` units, less one where that would split a character.
[[nodiscard]] std::string Left(std::string_view text, std::size_t count);
[[nodiscard]] std::string Substring(std::string_view text, std::size_t start,
                                    std::size_t count = std::string_view::npos);

/// Both map one character to one, so a text keeps its length.
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Decomposes, drops every non-spacing mark and composes again.
[[nodiscard]] std::string WithoutMarks(std::string_view text);
[[nodiscard]] bool IsLetterOrDigit(char32_t character);

/// Empty or white space only.
[[nodiscard]] bool IsBlank(std::string_view text);
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always one more piece than separators.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
/// Whether the text fits two lines of `width` units when it breaks at the space nearest to its middle, the earlier of
/// two as near, and loses that space.
[[nodiscard]] bool FitsTwoLines(std::u16string_view text, std::size_t width);

/// These read a whole text, with optional white space around it, whatever the culture.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

} // namespace Engine::Text
