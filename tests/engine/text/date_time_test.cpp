/*
 * Checks a date and time value stored as a count of 100-nanosecond ticks from 1 January of year 1.
 * The tests build values from calendar parts through one helper, then compare them with values
 * obtained by formatting, parsing and arithmetic. Dates that don't exist and text that doesn't fit
 * give an empty optional, while arithmetic past either end stops at the minimum or maximum. The
 * current time comes from a replaceable clock shared by the whole process, so the test that swaps
 * it must put it back.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value. Impossible parts
// therefore fail the test but still return the default value, which is tick 0.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    const auto value = DateTime::FromParts(y, mo, d, h, mi, s);
    EXPECT_TRUE(value.has_value());
    return value.value_or(DateTime());
}

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue(), DateTime());
    EXPECT_EQ(Make(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(Make(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // 730119 days precede this date, and each has 864000000000 ticks.
    EXPECT_EQ(Make(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime::MaxValue().Format("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    const DateTime d = Make(2024, 2, 29, 13, 45, 7);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 7);
    EXPECT_EQ(d.DayOfWeek(), 4);  // Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.Date(), Make(2024, 2, 29));
}

TEST(DateTime, FromPartsRefusesDatesThatDoNotExist) {
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    // 1900 divides by 100 but not by 400, so it has no leap day; 2000 divides by 400 and has one.
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31).has_value());
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24).has_value());
}

TEST(DateTime, FormatPatterns) {
    // The extra ticks are 0.1234567 of a second, so each of the seven fraction digits differs and
    // a shifted or rounded digit shows up.
    const DateTime d = Make(2024, 3, 5, 9, 7, 3).AddTicks(1234567);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // A single letter on its own can name a whole format: "d" is the short date and "s" the
    // sortable form. Within a longer pattern the same "d" is the day number, as in "'day' d".
    // Three f's cut the fraction to 123.
    const Case cases[] = {
        {"M/d/yyyy", "3/5/2024"},     {"yyyy/MM/dd", "2024/03/05"}, {"yyyy-MM-dd", "2024-03-05"},
        {"MM/dd/yyyy", "03/05/2024"}, {"d", "3/5/2024"},            {"HH:mm:ss", "09:07:03"},
        {"h:mm tt", "9:07 AM"},       {"ddd, MMM d", "Tue, Mar 5"}, {"dddd MMMM", "Tuesday March"},
        {"fff", "123"},               {"ss.FFFFFFF", "03.1234567"}, {"yy", "24"},
        {"'day' d", "day 5"},         {"\\d", "d"},                 {"s", "2024-03-05T09:07:03"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.Format(c.pattern), c.text) << c.pattern;
    }
    // Hour 0 is written as 12 on the twelve-hour clock.
    EXPECT_EQ(Make(2024, 12, 25, 0, 0, 0).Format("h tt"), "12 AM");
    EXPECT_EQ(Make(2024, 12, 25, 15, 0, 0).Format("hh tt"), "03 PM");
    // With a zero fraction, capital F's write no digits and the point before them goes too.
    EXPECT_EQ(Make(2024, 12, 25).Format("ss.FFF"), "00");
    EXPECT_EQ(Make(2024, 12, 25).ToShortDateString(), "12/25/2024");
    EXPECT_EQ(Make(2024, 12, 25, 8, 5, 1).ToString(), "12/25/2024 08:05:01");
}

TEST(DateTime, ParseExactAndParse) {
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<DateTime> value;
    };
    // One-letter fields accept a leading zero, but "MM" needs two digits and "yyyy" four. Trailing
    // space is refused. A pattern with no date fields yields 1 January of year 1, and 12:30 AM
    // becomes hour 0.
    const Case cases[] = {
        {"3/5/2024", "M/d/yyyy", Make(2024, 3, 5)},
        {"03/05/2024", "M/d/yyyy", Make(2024, 3, 5)},
        {"2024/03/05", "yyyy/MM/dd", Make(2024, 3, 5)},
        {"2024-3-05", "yyyy-MM-dd", std::nullopt},
        {"2/30/2024", "M/d/yyyy", std::nullopt},
        {"3/5/24", "M/d/yyyy", std::nullopt},
        {"3/5/2024 ", "M/d/yyyy", std::nullopt},
        {"9:07 PM", "h:mm tt", Make(1, 1, 1, 21, 7)},
        {"12:30 AM", "h:mm tt", Make(1, 1, 1, 0, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::ParseExact(c.text, c.pattern), c.value) << c.text << " as " << c.pattern;
    }
    struct Free {
        const char* text;
        std::optional<DateTime> value;
    };
    // Free parsing trims outer spaces and reads slashed dates month first, so 13/1/2024 has no
    // valid month. An offset is subtracted to reach UTC: 10:20:30.5+02:00 becomes 08:20:30.5.
    const Free free[] = {
        {" 3/5/2024 ", Make(2024, 3, 5)},
        {"12/31/2023 23:59:58", Make(2023, 12, 31, 23, 59, 58)},
        {"1/2/2024 1:02:03 PM", Make(2024, 1, 2, 13, 2, 3)},
        {"2024-03-05", Make(2024, 3, 5)},
        {"2024-03-05T10:20:30Z", Make(2024, 3, 5, 10, 20, 30)},
        {"2024-03-05T10:20:30.5+02:00", Make(2024, 3, 5, 8, 20, 30).AddTicks(5000000)},
        {"2024/3/5", Make(2024, 3, 5)},
        {"13/1/2024", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Free& c : free) {
        EXPECT_EQ(DateTime::Parse(c.text), c.value) << c.text;
    }
}

TEST(DateTime, ArithmeticAndCalendarDayCompare) {
    const DateTime d = Make(2024, 1, 31, 22, 0, 0);
    EXPECT_EQ(d.AddDays(1), Make(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(d.AddDays(-31), Make(2023, 12, 31, 22, 0, 0));
    EXPECT_EQ(d.AddHours(3), Make(2024, 2, 1, 1, 0, 0));
    // February 2024 has no 31st, so the day is pulled back to the 29th.
    EXPECT_EQ(d.AddMonths(1), Make(2024, 2, 29, 22, 0, 0));
    EXPECT_EQ(d.AddYears(-1), Make(2023, 1, 31, 22, 0, 0));
    // A billion days is far beyond year 9999; the result stops at the limit instead of
    // overflowing.
    EXPECT_EQ(d.AddDays(1e9), DateTime::MaxValue());
    EXPECT_EQ(d.AddDays(-1e9), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());

    EXPECT_EQ(DateTime::CompareDates(Make(2024, 5, 1, 23, 59, 59), Make(2024, 5, 1, 0, 0, 0)), 0);
    EXPECT_EQ(DateTime::CompareDates(Make(2024, 5, 1, 23, 59, 59), Make(2024, 5, 2, 0, 0, 0)), -1);
    // These are one hour apart, yet on different calendar days, so the comparison gives 1.
    EXPECT_EQ(DateTime::CompareDates(Make(2024, 5, 2), Make(2024, 5, 1, 23, 0, 0)), 1);
    EXPECT_LT(Make(2024, 5, 1), Make(2024, 5, 1, 0, 0, 1));
}

TEST(DateTime, TestClockDrivesUtcNow) {
    const DateTime fixed = Make(2025, 6, 7, 8, 9, 10);
    DateTime::SetClockForTesting([fixed] { return fixed; });
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    // Passing null brings back the real clock; without it later callers of UtcNow would keep
    // getting the fixed time.
    DateTime::SetClockForTesting(nullptr);
    const DateTime real = DateTime::UtcNow();
    EXPECT_GT(real.Year(), 2000);
    EXPECT_NE(real, fixed);
}

}  // namespace
}  // namespace engine::text
