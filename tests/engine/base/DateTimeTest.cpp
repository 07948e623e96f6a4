/*
 * Checks reading and writing of ISO text, local time across a clock change, and arithmetic at the
 * ends of the range.
 */
#include "engine/base/DateTime.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, ReadsAndWritesIsoText) {
    // The texts must come back unchanged, including the number of decimals and the presence or
    // absence of the Z.
    for (const char* text : {"0001-01-01T00:00:00", "2024-05-01T09:30:12.1234567Z", "2024-02-29T23:59:59.5Z",
                             "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToIsoString(), text);
    }
    for (const char* text : {"", "2023-02-29", "0000-01-01", "2024-13-01", "2024-05-01T24:00", "2024-05-01T09:30Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, LocalTimeFollowsSummerTime) {
    setenv("TZ", "Europe/Paris", 1);
    // 00:30 UTC, half an hour before Paris goes over to summer time. An hour later the local clock
    // has skipped from 2:00 to 3:00 and shows 3:30.
    WallClock::Set(DateTime::FromCivil(2025, 3, 30, 30min));
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2025-03-30T01:30:00+01:00");

    WallClock::Advance(1h);
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2025-03-30T03:30:00+02:00");
    // Midnight of that day still had the winter offset of one hour, so the present offset must not
    // be used for it.
    EXPECT_EQ(DateTime::Now().Date().ToUniversalTime().ToIsoString(), "2025-03-29T23:00:00Z");
    EXPECT_EQ(DateTime::Parse("2025-03-29T20:30:00-05:00").value().ToUniversalTime(), DateTime::UtcNow());
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ(DateTime() - 1h, DateTime());
    EXPECT_EQ(DateTime::UnixEpoch() + FromSeconds(1e300), DateTime::MaxValue());
    // The smallest span has no positive counterpart in its type, so simply negating it would
    // overflow.
    EXPECT_EQ(DateTime::UnixEpoch() - TimeSpan::min(), DateTime::MaxValue());
}

} // namespace
} // namespace Engine
