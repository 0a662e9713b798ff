#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine::text {

// A date and time of the proleptic Gregorian calendar from 0001-01-01 to 9999-12-31,
// counted in ticks of 100 ns since 0001-01-01 00:00:00. It carries no time zone: UtcNow
// gives UTC, Now the local wall clock. The default value is the earliest one (MinValue).
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks outside 0..kMaxTicks are clamped into the range.
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}

    // nullopt for a date or time that does not exist (month 13, February 30, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    static DateTime UtcNow();
    // The local wall-clock time: UtcNow moved by the system's current zone offset.
    static DateTime Now();
    // Test-only: makes UtcNow (and Now) read this clock; an empty function restores the
    // system clock.
    static void SetClockForTesting(std::function<DateTime()> utcNow);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;
    // The same day at midnight.
    DateTime Date() const;

    // Results past either end of the range stop at MinValue or MaxValue.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Compares calendar days only: -1 when a's day is earlier, 0 on the same day, 1 later.
    static int CompareDates(DateTime a, DateTime b);

    // Custom patterns: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, H HH h hh, m mm, s ss,
    // f.. (fraction digits), F.. (fraction without trailing zeros), t tt (AM/PM),
    // "/" and ":" as themselves, 'quoted' or "quoted" text and \x as literals.
    // The one-letter patterns: "d" = "M/d/yyyy", "D" = "dddd, dd MMMM yyyy",
    // "t" = "HH:mm", "T" = "HH:mm:ss", "g" = "M/d/yyyy HH:mm", "G" = "M/d/yyyy HH:mm:ss",
    // "s" = "yyyy-MM-ddTHH:mm:ss", "u" = "yyyy-MM-dd HH:mm:ssZ".
    std::string Format(std::string_view pattern) const;
    // "M/d/yyyy", the app's short date.
    std::string ToShortDateString() const;
    // "M/d/yyyy HH:mm:ss".
    std::string ToString() const;

    // The text must follow the pattern exactly (the same tokens as Format; d, M, H, h,
    // m, s take one or two digits, dd, MM, HH, hh, mm, ss two, yyyy four; K takes "Z",
    // "+hh:mm", "-hh:mm" or nothing and converts the time to UTC).
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // Surrounding white space is ignored; tries "M/d/yyyy", "yyyy-MM-dd", "yyyy/M/d"
    // alone or followed by a time ("H:mm", "H:mm:ss", "h:mm:ss tt", or the ISO form
    // "THH:mm:ss" with optional fraction and zone).
    static std::optional<DateTime> Parse(std::string_view text);

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil ToCivil() const;

    std::int64_t ticks_ = 0;
};

void PrintTo(const DateTime& value, std::ostream* os);

}  // namespace engine::text
