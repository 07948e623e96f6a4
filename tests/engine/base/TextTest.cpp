/*
 * Checks the text helpers and their neighbours: regular expressions, web addresses, digests and
 * colours. Text is held as UTF-8 but measured in UTF-16 units, and broken bytes are read as U+FFFD
 * instead of failing. Most tests pair accepted input with near misses that must be refused.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include "engine/base/Color.h"
#include "engine/base/Digest.h"
#include "engine/base/Regex.h"
#include "engine/base/Url.h"

namespace Engine {
namespace {

TEST(Text, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // é takes one unit, the emoji a surrogate pair of two, and a one more. Left with 2 would cut
    // that pair in half, so it stops after é.
    EXPECT_EQ(Text::Length("é😀a"), 4U);
    EXPECT_EQ(Text::Left("é😀a", 2), "é");
    EXPECT_EQ(Text::Substring("é😀a", 1), "😀a");
    EXPECT_EQ(Text::Substring("abc", 9, 2), "");
}

TEST(Text, FoldsCaseAndAccentsWithoutChangingTheLength) {
    // ß stays as it is, since its capital form SS would lengthen the text.
    EXPECT_EQ(Text::ToUpper("straße œuf é"), "STRAßE ŒUF É");
    // The û is spelled as u and a combining mark here, while è and é are single characters; both
    // forms must lose the accent. The Korean syllable must not fall apart, although Unicode can
    // decompose it too.
    EXPECT_EQ(Text::WithoutMarks("Crème bru\u0302lée 한"), "Creme brulee 한");
    EXPECT_TRUE(Text::EqualsIgnoreCase("ÉTÉ", "été"));
}

TEST(Text, InvalidBytesReadAsTheReplacementCharacter) {
    // C3 opens a two-byte character that the bracket does not continue, and F0 9F is the start of
    // a longer one that breaks off. Each counts as one character, which makes four.
    const std::string broken = "a\xC3(\xF0\x9F";
    EXPECT_EQ(Text::Length(broken), 4U);
    EXPECT_EQ(Text::ToUpper(broken), "A\uFFFD(\uFFFD");
    EXPECT_EQ(Text::WithoutMarks(broken), "a\uFFFD(\uFFFD");
    EXPECT_EQ(Regex(R"(\W)").Replace(broken, "-"), "a---");
}

TEST(Text, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(Text::ParseInt(" +12\n"), 12);
    for (const char* text : {"", "1.5", "1 2", "+-1", "2147483648"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    }
}

TEST(Regex, TakesLongInputAndRefusesABadPattern) {
    // A matcher that recurses for each character would exhaust the stack here. The é after the @
    // matches only if \w knows letters beyond ASCII.
    EXPECT_TRUE(Regex(R"(^\w+@\w+$)").IsMatch(std::string(1'000'000, 'a') + "@é"));
    EXPECT_THROW(Regex("(a"), std::invalid_argument);
}

TEST(Url, EscapesAndUnescapes) {
    EXPECT_EQ(Url::Escape("a b&é/~"), "a%20b%26%C3%A9%2F~");
    // Only % with two hex digits is decoded. A plus stays a plus, and faulty or cut-off escapes
    // remain as they are.
    EXPECT_EQ(Url::Unescape("%c3%A9+%zz%-1%4"), "é+%zz%-1%4");
}

TEST(Url, OnlyWebAddressesCountAsWeb) {
    for (const char* url :
         {"HTTPS://example.org/a b?c", "http://[::1]:8080", "http://me:pw@a:65535#top", "http://a:1"}) {
        EXPECT_TRUE(Url::IsWeb(url)) << url;
    }
    // A port must lie from 1 to 65535, and an empty one is refused too.
    for (const char* url :
         {"file:///etc/passwd", "http://", "http:///x", "http://a\nb", "-http://a", "example.org", "http://[::1",
          "http://a b/", "http://a:99999", "http://a:65536", "http://a:0", "http://a:", "http://@a", "http://a:80x"}) {
        EXPECT_FALSE(Url::IsWeb(url)) << url;
    }
    for (const char* url : {"brindlemoor://open", "a:b", "X+y.z-1:/", "mailto:\u00e9"}) {
        EXPECT_TRUE(Url::IsAbsolute(url)) << url;
    }
    // A scheme starts with a letter, and something must follow the colon. Line breaks are refused,
    // U+2028 included.
    for (const char* url : {"/a:b", "", "a", "a:", ":b", "1a:b", "a_b:c", "a b:c", "a:\nb", "a:\rb", "a:\u2028"}) {
        EXPECT_FALSE(Url::IsAbsolute(url)) << url;
    }
}

TEST(Digest, SpellsKnownValues) {
    EXPECT_EQ(Digest::Hex(Digest::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Hex(Digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Digest::Base64Url(Digest::Sha256("abc")), "ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0");
    // The fixed 4 is the version of a random GUID, and 8, 9, a or b marks its variant.
    EXPECT_THAT(Digest::NewGuid(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
}

TEST(Color, IsReadFromText) {
    EXPECT_EQ(Color::Parse("#FF8000"), Color::Hex(0xFF8000));
    // Four digits are doubled one by one to FF 88 00 00, the last pair being the alpha.
    EXPECT_EQ(Color::Parse("#f800"), Color::Hex(0xFF8800, 0));
    EXPECT_EQ(Color::Parse("White"), Colors::White);
    for (const char* text : {"", "#", "#12345", "#GG0000", "FF8000"}) {
        EXPECT_FALSE(Color::Parse(text)) << text;
    }
}

} // namespace
} // namespace Engine
