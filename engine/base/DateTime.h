#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. Whole `std::chrono` durations convert to it: `TimeSpan delay = 5min`.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Saturates where the span cannot hold the value.
[[nodiscard]] TimeSpan FromSeconds(double seconds);
[[nodiscard]] double TotalSeconds(TimeSpan span);
[[nodiscard]] double TotalMilliseconds(TimeSpan span);

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment between the years 1 and 9999 that knows its kind. Comparisons and differences ignore the kind.
class DateTime {
public:
    /// 0001-01-01T00:00:00, of unspecified kind.
    constexpr DateTime() = default;
    constexpr DateTime(TimeSpan sinceYearOne, DateTimeKind kind) : ticks(sinceYearOne), kind(kind) {}

    [[nodiscard]] static DateTime FromCivil(int year, int month, int day, TimeSpan timeOfDay = {},
                                            DateTimeKind kind = DateTimeKind::Utc);
    [[nodiscard]] static DateTime UnixEpoch();
    [[nodiscard]] static DateTime MaxValue();

    /// Reads ISO 8601: "Z" gives a UTC moment, an offset a local one, and neither an unspecified one.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

    [[nodiscard]] static DateTime UtcNow();
    /// The wall clock in the local time zone.
    [[nodiscard]] static DateTime Now();

    [[nodiscard]] constexpr TimeSpan Ticks() const { return ticks; }
    [[nodiscard]] constexpr DateTimeKind Kind() const { return kind; }
    /// Midnight of the same day.
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] TimeSpan TimeOfDay() const;
    [[nodiscard]] std::chrono::year_month_day Civil() const;
    [[nodiscard]] std::chrono::weekday DayOfWeek() const;

    /// An unspecified moment counts as local here, and as UTC in `ToLocalTime`.
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime() const;

    /// ISO 8601 with up to seven decimals, such as 2024-05-01T09:30:12.1234567Z.
    [[nodiscard]] std::string ToIsoString() const;

    /// Both stop at the first and the last moment that can be held.
    [[nodiscard]] DateTime operator+(TimeSpan span) const;
    [[nodiscard]] DateTime operator-(TimeSpan span) const;
    [[nodiscard]] constexpr TimeSpan operator-(DateTime other) const { return ticks - other.ticks; }

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks.count() <=> other.ticks.count(); }

private:
    TimeSpan ticks{};
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// Where `DateTime::UtcNow` comes from: the system's clock, until a test or the driver takes it over.
namespace WallClock {

/// Stops the clock at `utc`. From then on only `Advance` moves it.
void Set(DateTime utc);
void Advance(TimeSpan span);

} // namespace WallClock

} // namespace Engine
