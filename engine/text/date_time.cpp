/*
 * Does calendar arithmetic on a single count of 100 ns ticks. Dates go through a day number:
 * DaysFromCivil and CivilFromDays convert to and from days around 1970, and kDaysTo1970 moves that
 * count to the start at 0001-01-01. Time-of-day parts come straight from remainders of the ticks.
 * The Add methods end in the clamping constructor, so their results stay in range. The test clock
 * is the only shared state and is guarded by ClockMutex; text work is passed to DateTimeFormat.
 */
#include "engine/text/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

#include "engine/text/date_time_format.h"

namespace engine::text {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;

// A function-local static is built on first use, so the clock also works when called while other
// globals are being initialised.
std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<DateTime()>& TestClock() {
    static std::function<DateTime()> clock;
    return clock;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so the leap day falls at the end of a year and needs no
    // special case. January and February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The term (153 * month + 2) / 5 gives the days before a month counted from March: 0 for
    // March, 31 for April, 306 for January.
    const unsigned doy = (153u * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2u) / 5u + static_cast<unsigned>(d) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    // An era is 400 years or 146097 days. For 0001-01-01 the era is 0 and doe is 306, so the
    // result is 306 - 719468 = -719162, which kDaysTo1970 brings to 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4 with doe 135080, then
// year-of-era 369, doy 306 and mp 10, so January 1 of 369 + 1600 + 1 = 1970.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460u + doe / 36524u - doe / 146096u) / 365u;
    const unsigned doy = doe - (365u * yoe + yoe / 4u - yoe / 100u);
    const unsigned mp = (5u * doy + 2u) / 153u;
    d = static_cast<int>(doy - (153u * mp + 2u) / 5u + 1u);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
}

// Tests against the limit before adding, because signed overflow is undefined in C++.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a + b;
}

std::int64_t ScaledTicks(double amount, std::int64_t unit) {
    const double ticks = std::round(amount * static_cast<double>(unit));
    // NaN counts as no change, so adding it leaves the date as it was.
    if (std::isnan(ticks)) {
        return 0;
    }
    // The bound lies a little below the 64-bit limit, so no value that reaches the cast is out of
    // its range.
    if (ticks >= 9.2e18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (ticks <= -9.2e18) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // The year and month are tested before DaysInMonth is called. Second 60 is refused, so leap
    // seconds can't be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                    second * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    {
        // The test clock runs while the lock is held, so it must not call UtcNow, Now or
        // SetClockForTesting itself.
        std::lock_guard<std::mutex> lock(ClockMutex());
        if (TestClock()) {
            return TestClock()();
        }
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(kUnixEpochTicks + ticks.count());
}

DateTime DateTime::Now() {
    // The zone offset is taken for the system's present moment even when a test clock is set. If
    // localtime_r fails, the offset stays 0 and the result equals UtcNow.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    long offsetSeconds = 0;
    if (localtime_r(&now, &local) != nullptr) {
        offsetSeconds = local.tm_gmtoff;
    }
    return UtcNow().AddTicks(static_cast<std::int64_t>(offsetSeconds) * kTicksPerSecond);
}

void DateTime::SetClockForTesting(std::function<DateTime()> utcNow) {
    std::lock_guard<std::mutex> lock(ClockMutex());
    TestClock() = std::move(utcNow);
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, c.year, c.month, c.day);
    return c;
}

int DateTime::Year() const {
    return ToCivil().year;
}

int DateTime::Month() const {
    return ToCivil().month;
}

int DateTime::Day() const {
    return ToCivil().day;
}

int DateTime::Hour() const {
    // The remainder strips whole days and the division then counts hours; the smaller units below
    // follow the same scheme.
    return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute);
}

int DateTime::Second() const {
    return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond);
}

int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond);
}

// Day 0 gives 1, Monday. For 1970-01-01, (719162 + 1) % 7 is 4, Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = ToCivil();
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Two limits apply: the sum stops at the 64-bit ends, and the constructor then clamps it to
    // the calendar's range.
    return DateTime(SaturatingAdd(ticks_, ticks));
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(ScaledTicks(days, kTicksPerDay));
}

DateTime DateTime::AddHours(double hours) const {
    return AddTicks(ScaledTicks(hours, kTicksPerHour));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(ScaledTicks(minutes, kTicksPerMinute));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaledTicks(seconds, kTicksPerSecond));
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = ToCivil();
    // Months are counted from zero in one number, so valid totals run from 12 (January of year 1)
    // to 9999 * 12 + 11.
    const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (total < 12) {
        return MinValue();
    }
    if (total > 9999LL * 12 + 11) {
        return MaxValue();
    }
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    // Shortens the day when the target month lacks it: January 31, 2024 plus one month gives
    // February 29. The time of day is kept.
    const int day = std::min(c.day, DaysInMonth(year, month));
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime(days * kTicksPerDay + ticks_ % kTicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // 12000 years is more than the whole range, so the result is known, and the limit keeps years
    // * 12 from overflowing an int.
    if (years > 12000 || years < -12000) {
        return years > 0 ? MaxValue() : MinValue();
    }
    return AddMonths(years * 12);
}

int DateTime::CompareDates(DateTime a, DateTime b) {
    const std::int64_t da = a.ticks_ / kTicksPerDay;
    const std::int64_t db = b.ticks_ / kTicksPerDay;
    return da < db ? -1 : (da > db ? 1 : 0);
}

std::string DateTime::Format(std::string_view pattern) const {
    return DateTimeFormat::Format(*this, pattern);
}

std::string DateTime::ToShortDateString() const {
    return Format("M/d/yyyy");
}

std::string DateTime::ToString() const {
    return Format("M/d/yyyy HH:mm:ss");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return DateTimeFormat::ParseExact(text, pattern);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return DateTimeFormat::Parse(text);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The hook googletest uses to print a value in failure messages; seven fraction digits make a
// difference of one tick visible.
void PrintTo(const DateTime& value, std::ostream* os) {
    *os << value.Format("yyyy-MM-dd HH:mm:ss.fffffff");
}

}  // namespace engine::text
