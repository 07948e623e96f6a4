/*
 * Keeps moments as ticks since the start of year 1 and converts them to and from calendar fields,
 * ISO text and local time. Arithmetic goes through `operator+`, which clamps to the supported
 * range, and the other operations build on it. Text is read by a small left-to-right reader whose
 * verdict is asked for once at the end. The current time comes from the system clock unless the
 * shared atomic `stoppedAt` holds a tick count.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/base/Lifetime.h"

namespace Engine {
namespace {

using namespace std::chrono;

constexpr sys_days YearOne = year(1) / 1 / 1;
constexpr TimeSpan UnixEpochTicks = sys_days() - YearOne;
// One tick before year 10000 begins.
constexpr TimeSpan MaxTicks = sys_days(year(10000) / 1 / 1) - YearOne - TimeSpan(1);

// Lies before year 1, outside the range of moments, which leaves it free as a marker.
constexpr std::int64_t FollowsSystem = -1;
std::atomic<std::int64_t> stoppedAt = FollowsSystem;

const Lifetime::Enrolment fresh([] { stoppedAt = FollowsSystem; });

TimeSpan LocalOffsetAt(TimeSpan utc) {
    // Rounds down rather than towards zero, so a moment before 1970 with a fraction stays in its
    // own second.
    const std::time_t time = floor<seconds>(utc - UnixEpochTicks).count();
    std::tm local{};
    // `localtime_r` need not look at the time zone setting again by itself.
    tzset();
    return localtime_r(&time, &local) ? seconds(local.tm_gmtoff) : 0s;
}

/// Reads the fixed-width parts of an ISO date from left to right, and remembers whether any was wrong.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : rest(text) {}

    // Consumes the character only on a match and leaves `valid` alone, so callers can try optional
    // parts one after another.
    bool Take(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // A missing digit counts as 0 and clears `valid`, so callers can read on without checking each
    // part.
    int Number(int digits, int max) {
        int number = 0;
        for (int i = 0; i < digits; ++i) {
            valid = valid && AtDigit();
            number = number * 10 + TakeDigit();
        }
        valid = valid && number <= max;
        return number;
    }

    int NumberAfter(char separator, int max) {
        // `Take` stands first so that the separator is consumed even after an earlier failure.
        valid = Take(separator) && valid;
        return Number(2, max);
    }

    TimeSpan HoursAndMinutes() {
        const hours whole(Number(2, 23));
        return whole + minutes(NumberAfter(':', 59));
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = HoursAndMinutes();
        if (Take(':')) {
            time += seconds(Number(2, 59));
        }
        if (Take('.')) {
            // ".25" adds 2 x 100 ms and 5 x 10 ms. After the seventh digit the unit has become 0,
            // so further digits are consumed without effect.
            for (TimeSpan unit = 100ms; AtDigit(); unit /= 10) {
                time += unit * TakeDigit();
            }
        }
        return time;
    }

    [[nodiscard]] bool Succeeded() const { return valid && rest.empty(); }

private:
    [[nodiscard]] bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit() {
        if (!AtDigit()) {
            return 0;
        }
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool valid = true;
};

} // namespace

TimeSpan FromSeconds(double seconds) {
    constexpr double Limit = 0x1p62;
    const double ticks = std::clamp(seconds * TimeSpan::period::den, -Limit, Limit);
    // `clamp` lets NaN through, hence the separate test. The limit of 2^62 keeps `llround` within
    // 64 bits.
    return TimeSpan(std::isnan(ticks) ? 0 : std::llround(ticks));
}

double TotalSeconds(TimeSpan span) {
    return duration<double>(span).count();
}

double TotalMilliseconds(TimeSpan span) {
    return duration<double, std::milli>(span).count();
}

DateTime DateTime::FromCivil(int year, int month, int day, TimeSpan timeOfDay, DateTimeKind kind) {
    return DateTime({}, kind) + (sys_days(std::chrono::year(year) / month / day) - YearOne + timeOfDay);
}

DateTime DateTime::UnixEpoch() {
    return {UnixEpochTicks, DateTimeKind::Utc};
}

DateTime DateTime::MaxValue() {
    return {MaxTicks, DateTimeKind::Unspecified};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader reader(text);
    const int y = reader.Number(4, 9999);
    const int m = reader.NumberAfter('-', 12);
    const int d = reader.NumberAfter('-', 31);
    const TimeSpan time = reader.Take('T') || reader.Take(' ') ? reader.TimeOfDay() : TimeSpan();

    DateTime moment = FromCivil(y, m, d, time, reader.Take('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // An offset is subtracted to reach UTC: 12:00+02:00 becomes 10:00, which `ToLocalTime` then
    // takes as UTC because the kind is unspecified.
    if (const bool east = reader.Take('+'); east || reader.Take('-')) {
        moment = (moment - reader.HoursAndMinutes() * (east ? 1 : -1)).ToLocalTime();
    }
    // The date is checked only here. 30 February passes the limits above but fails `ok()`, and
    // year 0 needs its own test because `chrono` accepts it.
    return reader.Succeeded() && y > 0 && (year(y) / m / d).ok() ? std::optional(moment) : std::nullopt;
}

DateTime DateTime::UtcNow() {
    // Read once, so that the test and the result use the same value even if another thread sets
    // the clock in between.
    if (const std::int64_t stopped = stoppedAt; stopped != FollowsSystem) {
        return {TimeSpan(stopped), DateTimeKind::Utc};
    }
    return UnixEpoch() + floor<TimeSpan>(system_clock::now().time_since_epoch());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Date() const {
    return {floor<days>(ticks), kind};
}

TimeSpan DateTime::TimeOfDay() const {
    return *this - Date();
}

year_month_day DateTime::Civil() const {
    return YearOne + floor<days>(ticks);
}

weekday DateTime::DayOfWeek() const {
    return YearOne + floor<days>(ticks);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the moment that is being looked for; a first guess finds the right side of a change.
    return DateTime(ticks, DateTimeKind::Utc) - LocalOffsetAt(ticks - LocalOffsetAt(ticks));
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : DateTime(ticks, DateTimeKind::Local) + LocalOffsetAt(ticks);
}

std::string DateTime::ToIsoString() const {
    const year_month_day date = Civil();
    const hh_mm_ss time(TimeOfDay());
    // Digit by digit, because a save spells tens of thousands of moments and a format pattern is slow.
    std::string text;
    text.reserve(40);
    text = "0000-00-00T00:00:00.0000000";
    // Writes digits leftwards from just before `position` and leaves the template's zeros in
    // front, so year 987 becomes "0987".
    const auto endAt = [&](std::size_t position, std::uint64_t number) {
        for (; number != 0; number /= 10) {
            text[--position] = static_cast<char>('0' + number % 10);
        }
    };
    endAt(4, static_cast<int>(date.year()));
    endAt(7, static_cast<unsigned>(date.month()));
    endAt(10, static_cast<unsigned>(date.day()));
    endAt(13, time.hours().count());
    endAt(16, time.minutes().count());
    endAt(19, time.seconds().count());
    endAt(text.size(), time.subseconds().count());
    // The decimal point stops the trimming: "10.5000000" becomes "10.5", and "10.0000000" becomes
    // "10.", which loses its point next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    if (kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind == DateTimeKind::Local) {
        const hh_mm_ss offset(*this - ToUniversalTime());
        text += fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                            offset.minutes().count());
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamps the span to the room left on either side before adding, so the sum cannot overflow.
    return {ticks + std::clamp(span, -ticks, MaxTicks - ticks), kind};
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The smallest span has no positive counterpart, so it is limited before it is negated. Any
    // larger step back would end at year 1 anyway.
    return *this + -std::max(span, -MaxTicks);
}

void WallClock::Set(DateTime utc) {
    // Only the ticks are kept, and `UtcNow` labels them UTC, so a local moment has to be converted
    // first.
    stoppedAt = utc.Ticks().count();
}

void WallClock::Advance(TimeSpan span) {
    // On a running clock this also stops it, at the present moment plus `span`.
    Set(DateTime::UtcNow() + span);
}

} // namespace Engine
