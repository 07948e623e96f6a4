/*
 * Hashes, filters, cuts and parses UTF-8 strings. Each function takes a view and returns a new
 * value, and the only state kept between calls is two regular expressions, built on first use. The
 * character work is left to `Engine::Text`, while the hexadecimal reader and the pattern builder
 * walk the bytes themselves. The query reader shares its splitting and joining steps with the URI
 * functions through `QueryString`.
 */
#include "framework/core/extensions/StringExtension.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/Digest.h"
#include "engine/base/Regex.h"
#include "engine/base/Url.h"
#include "framework/core/extensions/QueryString.h"

namespace Talvek::Utilities::Misc::ClassExtention::StringExtension {

namespace Digest = Engine::Digest;
namespace Text = Engine::Text;

std::string ConvertStringToHash(std::string_view url) {
    return Digest::Hex(Digest::Md5(url));
}

std::string Sha1Encode(std::string_view value) {
    return Digest::Hex(Digest::Sha1(value));
}

std::string Sha256Encode(std::string_view value) {
    return Digest::Hex(Digest::Sha256(value));
}

std::string ConvertHashFromString(std::string_view hash) {
    std::string bytes;
    // Takes two digits a turn, in either case: "4a4B" gives "JK". A single digit left at the end
    // throws, and so does "4g", where the parse stops after the "4". Empty input gives an empty
    // text.
    for (; !hash.empty(); hash.remove_prefix(2)) {
        unsigned char byte = 0;
        if (hash.size() < 2 || std::from_chars(hash.data(), hash.data() + 2, byte, 16).ptr != hash.data() + 2) {
            throw std::invalid_argument("Pairs of hexadecimal digits were expected.");
        }
        bytes += static_cast<char>(byte);
    }
    // Repaired only once whole, since one character may span several pairs, as "c3a9" does.
    return Text::Repair(bytes);
}

std::string FirstLetterUpper(std::string_view text) {
    const std::string first = Text::Left(text, 1);
    // The rest starts after the letter as it was, not after its upper-case form, which may be
    // longer. For an empty text the length is 0 and the result is empty.
    return Text::ToUpper(first) + Text::Substring(text, Text::Length(first));
}

std::string RemoveSpecialCharacters(std::string_view text) {
    static const Engine::Regex special("[^a-zA-Z0-9_.]+");
    return special.Replace(text, "");
}

std::string ToAlphaNumeric(std::string_view word, bool shouldReplaceSpaceByUnderscore, bool removeDiacritics) {
    static const Engine::Regex alphaNumericRegex("[^a-zA-Z0-9_]");
    // Marks come off and spaces turn into "_" before the filter runs, because it would drop both
    // accented letters and spaces: "a b-c" becomes "a_bc".
    std::string text = removeDiacritics ? RemoveDiacritics(word) : std::string(word);
    if (shouldReplaceSpaceByUnderscore) {
        text = Text::Replace(text, " ", "_");
    }
    return alphaNumericRegex.Replace(text, "");
}

std::string RemoveDiacritics(std::string_view text) {
    return Text::WithoutMarks(text);
}

std::string Truncate(std::string_view value, std::size_t maxLength) {
    return Text::Left(value, maxLength);
}

std::vector<std::string> Split(std::string_view text, std::size_t chunkSize) {
    // A step of 0 would never move `start` on, and the loop would not end.
    if (chunkSize == 0) {
        throw std::invalid_argument("A text cannot be split into empty pieces.");
    }
    // Pieces are counted in UTF-16 units, not bytes. Five units cut by two give pieces of 2, 2 and
    // 1.
    const std::u16string units = Text::ToUtf16(text);
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < units.size(); start += chunkSize) {
        pieces.push_back(Text::ToUtf8(units.substr(start, chunkSize)));
    }
    return pieces;
}

std::string FormatAccoladeToDisplayTsOrDt(std::string_view customFormat) {
    std::string format;
    bool inBraces = false;
    for (const char byte : customFormat) {
        if (byte == '{' || byte == '}') {
            inBraces = byte == '{';
            continue;
        }
        // Bytes of the form 10xxxxxx continue a UTF-8 character. The backslash goes only before
        // the first byte, or it would break the character apart.
        const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!inBraces && !continuesCharacter) {
            format += '\\';
        }
        format += byte;
    }
    return format;
}

Engine::OrderedMap<std::string, std::string> ParseQueryString(std::string_view query) {
    Engine::OrderedMap<std::string, std::string> parameters;
    for (const std::string& part : QueryString::Parts(query)) {
        // Splitting comes before unescaping, so "a=b%3Dc" gives "b=c" for "a". A bare "a" gets an
        // empty value, and a part with a second plain "=" is left out.
        if (const auto pieces = Text::Split(part, '='); pieces.size() <= 2) {
            QueryString::Add(parameters, Engine::Url::Unescape(pieces[0]),
                             pieces.size() == 2 ? Engine::Url::Unescape(pieces[1]) : "");
        }
    }
    return parameters;
}

} // namespace Talvek::Utilities::Misc::ClassExtention::StringExtension
