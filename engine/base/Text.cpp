/*
 * Works on UTF-8 text, mostly by decoding it into ICU's UTF-16 strings and encoding the result
 * again. Length, Left and Substring count UTF-16 units, neither bytes nor characters. Trim,
 * Replace and Split stay on the bytes, which suits UTF-8 because an ASCII byte never occurs inside
 * a longer character.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace Engine::Text {
namespace {

// ASCII only, unlike IsBlank: a text that is just a no-break space is blank, yet Trim leaves it
// alone.
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// Malformed bytes become U+FFFD instead of an error, and every function that decodes inherits
// this.
icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
    std::string encoded;
    return text.toUTF8String(encoded);
}

// Maps one character to exactly one, so ToUpper leaves "ß" as it is instead of making it "SS".
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    icu::UnicodeString mapped;
    for (const char32_t character : ToCodePoints(text)) {
        mapped.append(map(static_cast<UChar32>(character)));
    }
    return Encode(mapped);
}

std::string Normalize(std::string_view text, const icu::Normalizer2* (*form)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    // The instance belongs to ICU and must not be deleted.
    const icu::Normalizer2* normalizer = form(status);
    if (U_FAILURE(status)) {
        throw std::runtime_error("Unicode normalisation data is missing.");
    }
    return Encode(normalizer->normalize(Decode(text), status));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is thereby refused, as is "++5".
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12px" gives nothing, and neither does an empty text or a
    // number too large for the type.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    return {decoded.getBuffer(), static_cast<std::size_t>(decoded.length())};
}

std::string ToUtf8(std::u16string_view text) {
    return Encode(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

std::u32string ToCodePoints(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    std::u32string characters;
    // Steps by whole characters, so a surrogate pair is read once and not as two halves.
    for (std::int32_t i = 0; i < decoded.length(); i = decoded.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(decoded.char32At(i));
    }
    return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
    icu::UnicodeString text;
    for (const char32_t character : characters) {
        text.append(static_cast<UChar32>(character));
    }
    return Encode(text);
}

// The round trip turns malformed bytes into U+FFFD and leaves well-formed text unchanged.
std::string Repair(std::string_view text) {
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    // Counted as `Decode` would convert it, without a copy twice the size of the text: a reply can take megabytes.
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // With no buffer, ICU only measures. It then reports an overflow in the status, which is
    // expected here and therefore not checked.
    u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<std::int32_t>(text.size()), 0xFFFD, nullptr,
                         &status);
    return static_cast<std::size_t>(length);
}

std::string Left(std::string_view text, std::size_t count) {
    return Substring(text, 0, count);
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    const icu::UnicodeString decoded = Decode(text);
    const auto length = static_cast<std::size_t>(decoded.length());
    // A position inside a surrogate pair moves back to its start, so no character is cut in half.
    // If a pair follows "a", the first two units give just "a".
    const auto boundary = [&](std::size_t position) {
        return position < length ? decoded.getChar32Start(static_cast<std::int32_t>(position)) : decoded.length();
    };
    start = std::min(start, length);
    // The count is capped before it is added, so that a huge one meaning "the rest" cannot
    // overflow.
    return Encode(decoded.tempSubStringBetween(boundary(start), boundary(start + std::min(count, length))));
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Full case folding can match texts of different length, such as "straße" and "STRASSE", which
    // comparing the results of ToLower would not.
    return Decode(left).caseCompare(Decode(right), U_FOLD_CASE_DEFAULT) == 0;
}

std::string WithoutMarks(std::string_view text) {
    // Plain ASCII has no marks, so the costly decomposition is skipped.
    if (std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; })) {
        return std::string(text);
    }
    icu::UnicodeString kept;
    // Decomposed, "é" is an "e" followed by a combining accent, and dropping the accent leaves
    // "e".
    for (const char32_t character : ToCodePoints(Normalize(text, icu::Normalizer2::getNFDInstance))) {
        if (u_charType(static_cast<UChar32>(character)) != U_NON_SPACING_MARK) {
            kept.append(static_cast<UChar32>(character));
        }
    }
    // Puts back together what was split but not dropped, such as Hangul syllables.
    return Normalize(Encode(kept), icu::Normalizer2::getNFCInstance);
}

bool IsLetterOrDigit(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character)) != 0;
}

bool IsBlank(std::string_view text) {
    const std::u32string characters = ToCodePoints(text);
    // An empty text counts as blank.
    return std::all_of(characters.begin(), characters.end(), u_isUWhiteSpace);
}

std::string_view Trim(std::string_view text) {
    // In a text of nothing but white space the search gives npos; the cap then removes everything,
    // and below npos + 1 wraps to 0. The result is a view into the caller's text and must not
    // outlive it.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty "from" would be found forever, so it leaves the text unchanged. What was put in is
    // not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (auto found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // The rest always makes a last piece, so "a,,b" gives "a", "" and "b", and an empty text gives
    // one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

// Breaks at the space nearest the middle, the earlier one on a tie, and that space belongs to
// neither line. "one two three" breaks at 7, leaving 7 and 5 units, so it fits a width of 7.
// Without a space the text must fit on one line.
bool FitsTwoLines(std::u16string_view text, std::size_t width) {
    const std::size_t middle = (text.size() + 1) / 2;
    const auto distance = [middle](std::size_t at) { return at < middle ? middle - at : at - middle; };
    std::optional<std::size_t> split;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u' ' && (!split || distance(at) < distance(*split))) {
            split = at;
        }
    }
    return split ? *split <= width && text.size() - *split - 1 <= width : text.size() <= width;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

// Takes a decimal point whatever the locale: "1.5" and "1e3" are read, "1,5" is not.
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// Only the two words count, in any case and with white space around them; "1" and "yes" give
// nothing.
std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) {
        return true;
    }
    return EqualsIgnoreCase(Trim(text), "false") ? std::optional(false) : std::nullopt;
}

} // namespace Engine::Text
