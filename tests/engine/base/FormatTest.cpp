/*
 * Pins the exact text that Format makes of a pattern and its arguments, and the round trip of
 * durations through FormatDuration and ParseDuration. A malformed pattern throws FormatError,
 * while a text that is no duration gives a result that tests false.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(Format, FillsPatterns) {
    struct Case {
        const char* pattern;
        Value argument;
        const char* expected;
    };
    // Several rows sit on a rounding edge. 999.96 at one decimal carries into a new group and
    // gives 1,000.0, and -1e-9 rounds to zero and must lose its sign. The double nearest to 2.675
    // lies just below it, so 2.68 fails if rounding goes by the exact binary value.
    const std::vector<Case> cases{
        {"{{{0}}}", "a", "{a}"},
        {"[{0,3}|{0,-3}]", "é", "[  é|é  ]"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0:D2}", -5, "-05"},
        {"{0:X4}", 255, "00FF"},
        {"{0:N0}", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:N1}", 999.96, "1,000.0"},
        {"{0:P2}", 0.12345, "12.35 %"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:0}", 0.5, "1"},
        {"{0:0.00}", -1e-9, "0.00"},
        {"{0:0.#####}", 0.0125, "0.0125"},
        {"{0:x#,##0.0 pts}", 1234, "x1,234.0 pts"},
        {"{0:0.00}", "text", "text"},
        {"{0:dd/MM/yy HH:mm}", DateTime::FromCivil(2025, 3, 2, 9h + 5min), "02/03/25 09:05"},
    };
    for (const auto& [pattern, argument, expected] : cases) {
        EXPECT_EQ(Format(pattern, {argument}), expected) << pattern;
    }
}

TEST(Format, FollowsTheCulture) {
    EXPECT_EQ(Format("{1:N2} {0}", {0.5, 1234.5}, Culture("fr-FR")), "1\u00A0234,50 0,5");
}

TEST(Format, RefusesMalformedPatterns) {
    // The one argument is the double 1.5, so {1} points past the end, and {0:D2} fails here
    // although it suits the integer -5 above.
    for (const char* pattern : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,999999999}", "{0:D2}", "{0:Q}"}) {
        EXPECT_THROW((void)Format(pattern, {1.5}), FormatError) << pattern;
    }
}

TEST(Format, WritesAndReadsDurations) {
    // 25h + 61s carries into every unit: one day, one hour, one minute, one second. The day and
    // the seven-digit fraction appear only when they are not zero.
    const std::vector<std::pair<TimeSpan, const char*>> cases{
        {0s, "00:00:00"}, {25h + 61s, "1.01:01:01"}, {-1500ms, "-00:00:01.5000000"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(FormatDuration(span), text);
        EXPECT_EQ(ParseDuration(text), span) << text;
    }
    // The backslash makes the second h a literal letter, so only the first stands for the hours.
    EXPECT_EQ(FormatDuration(2h + 5min, R"(h\hmm)"), "2h05");
    EXPECT_FALSE(ParseDuration("00:61:00"));
    EXPECT_FALSE(ParseDuration("99999999999.00:00:00"));
}

} // namespace
} // namespace Engine
