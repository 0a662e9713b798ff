/*
 * Checks conversion between numbers and text, in both directions and independent of locale
 * conventions such as a decimal comma. Parsing returns an empty optional for text that isn't a
 * number; a whole number out of range is refused too, while a floating-point one becomes zero or
 * an infinity. Formatting has a shortest form that must read back to the same value, plus
 * fixed-decimal and zero-padded forms. The tables pin the edges of each type, and a generated
 * sequence of bit patterns then ties FormatFloat and ParseFloat together.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(NumberFormat, ParseIntTable) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // White space is trimmed at the ends but refused inside, even between sign and digits, and at
    // most one sign is taken. The values one past each end of int must be refused, not wrapped or
    // clamped.
    const Case cases[] = {
        {" 42 ", 42},           {"-7", -7},           {"+3", 3},         {"0", 0},
        {"007", 7},             {"\t\n12\r", 12},     {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},               {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},     {"", std::nullopt},
        {"   ", std::nullopt},  {"4x", std::nullopt}, {"x4", std::nullopt}, {"+", std::nullopt},
        {"-", std::nullopt},    {"+-1", std::nullopt}, {"1 2", std::nullopt}, {"1.0", std::nullopt},
        {"1,000", std::nullopt}, {"- 1", std::nullopt}, {"0x10", std::nullopt},
        {"\xD9\xA3", std::nullopt},  // non-ASCII digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::ParseInt(c.text), c.value) << "[" << c.text << "]";
    }
    EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // The minimum has a magnitude one larger than the maximum, so a parser that builds the
    // positive value first and negates it would overflow here.
    EXPECT_EQ(NumberFormat::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberFormat, ParseFloatTable) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Unlike whole numbers, 1e39 is accepted and becomes an infinity. The word must be spelled
    // "Infinity": "inf", hexadecimal floats, a trailing "f" and an exponent without digits are
    // refused.
    const Case cases[] = {
        {"1.5", 1.5f},         {" -0.25 ", -0.25f}, {"+2", 2.0f},       {".5", 0.5f},
        {"5.", 5.0f},          {"1e3", 1000.0f},     {"1E-05", 1e-5f},    {"87.9", 87.9f},
        {"0.1", 0.1f},         {"1e39", std::numeric_limits<float>::infinity()},
        {"-1e39", -std::numeric_limits<float>::infinity()},
        {"1e-50", 0.0f},       {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"1,5", std::nullopt}, {"", std::nullopt},  {"abc", std::nullopt}, {"1.5f", std::nullopt},
        {"0x1p3", std::nullopt}, {"inf", std::nullopt}, {"1e", std::nullopt}, {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::ParseFloat(c.text), c.value) << "[" << c.text << "]";
    }
    // Kept out of the table because NaN doesn't compare equal to itself.
    const auto nan = NumberFormat::ParseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_EQ(NumberFormat::ParseDouble("0.1"), 0.1);
}

// Each text reads as the nearest value of its type, whatever its length, its leading zeros
// or the size of its exponent; values beyond the type's range become zero or an infinity
// by their magnitude.
TEST(NumberFormat, DecimalTextReadsAsTheNearestValue) {
    // Longer than the decimal exponent range of double, so a value can't be judged by its digits
    // or its exponent alone.
    const std::string zeros400(400, '0');
    const double inf = std::numeric_limits<double>::infinity();
    const float finf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string text;
        double asDouble;
        float asFloat;
    };
    // The exponent has to be combined with the position of the digits before deciding on zero or
    // infinity. In the third row the 1 stands at 10^-401, and e400 brings it to 10^-1, which is
    // 0.1. Near the limits, the rows lie just either side of half the smallest denormal:
    // 2.4703282292062328e-324 rounds up to it and 2.4703282292062327e-324 down to zero.
    const std::vector<Case> cases = {
        {"0." + zeros400, 0.0, 0.0f},
        {"0." + zeros400 + "1", 0.0, 0.0f},
        {"0." + zeros400 + "1e400", 0.1, 0.1f},
        {"0." + std::string(330, '0') + "1e330", 0.1, 0.1f},
        {"1" + zeros400, inf, finf},
        {"1" + zeros400 + "e-400", 1.0, 1.0f},
        {"1" + zeros400 + ".5e-401", 0.1, 0.1f},
        {std::string(500, '0') + "1.5", 1.5, 1.5f},
        {" \t+" + std::string(300, '0') + ".25\n", 0.25, 0.25f},
        // Long mantissas, rounded once from all their digits.
        {"3.14159265358979323846264338327950288419716939937510582097494459", 0x1.921fb54442d18p+1,
         0x1.921fb6p+1f},
        {"0.1" + std::string(1000, '0') + "1", 0.1, 0.1f},
        {"9007199254740993", 9007199254740992.0, 9007199254740992.0f},
        {"9007199254740993." + std::string(600, '0') + "1", 9007199254740994.0, 9007199254740992.0f},
        {"16777217", 16777217.0, 16777216.0f},
        {"16777217." + std::string(600, '0') + "1", 16777217.0, 16777218.0f},
        // At the limits of double.
        {"1.7976931348623157e308", std::numeric_limits<double>::max(), finf},
        {"1.7976931348623159e308", inf, finf},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min(), 0.0f},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), 0.0f},
        {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min(), 0.0f},
        {"2.4703282292062327e-324", 0.0, 0.0f},
        // At the limits of float.
        {"3.40282346e38", 3.40282346e38, std::numeric_limits<float>::max()},
        {"3.5e38", 3.5e38, finf},
        {"1.17549435e-38", 1.17549435e-38, std::numeric_limits<float>::min()},
        {"1.401298464e-45", 1.401298464e-45, std::numeric_limits<float>::denorm_min()},
        {"7.1e-46", 7.1e-46, std::numeric_limits<float>::denorm_min()},
        {"7e-46", 7e-46, 0.0f},
        // Exponents far past any range, some past a 32-bit or 64-bit whole number.
        {"1e-2147483648", 0.0, 0.0f},
        {"1e2147483648", inf, finf},
        {"1e+99999999999999999999", inf, finf},
        {"1e-99999999999999999999", 0.0, 0.0f},
        {"0e99999999999", 0.0, 0.0f},
        {"0.0001e-99999999999999999999999", 0.0, 0.0f},
        {"-1e999", -inf, -finf},
    };
    for (const Case& c : cases) {
        // Shortens long inputs to their first 30 and last 20 bytes in failure messages, as some
        // have about a thousand digits.
        const std::string shown = c.text.size() > 60 ? c.text.substr(0, 30) + "…" + c.text.substr(c.text.size() - 20) : c.text;
        EXPECT_EQ(NumberFormat::ParseDouble(c.text), c.asDouble) << "[" << shown << "] as double";
        // Float needs its own rounding from the text. 16777217 is 2^24 + 1, halfway between two
        // floats, and goes to the even one, 16777216. With a 1 far behind the point it is above
        // halfway and must give 16777218; going through double would drop that 1 and fall back to
        // 16777216.
        EXPECT_EQ(NumberFormat::ParseFloat(c.text), c.asFloat) << "[" << shown << "] as float";
    }
    // A negative text too small for its type keeps its sign.
    const auto tiny = NumberFormat::ParseDouble("-0." + zeros400 + "1");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0);
    // Negative zero equals zero in a comparison, so the sign bit has to be read directly.
    EXPECT_TRUE(std::signbit(*tiny));
    const auto tinyFloat = NumberFormat::ParseFloat("-1e-60");
    ASSERT_TRUE(tinyFloat.has_value());
    EXPECT_TRUE(std::signbit(*tinyFloat));
}

TEST(NumberFormat, FormatFloatShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that identify the float, so a third needs eight: 0.33333334. Size
    // alone doesn't select the exponent form: 1e7f becomes 1E+07, while the larger 16777216 stays
    // plain. At the small end, 0.0001 is plain and 0.00001 is not. The exponent has a sign and at
    // least two digits, and negative zero keeps its minus.
    const Case cases[] = {
        {0.0f, "0"},          {-0.0f, "-0"},          {1.0f, "1"},             {0.1f, "0.1"},
        {-2.5f, "-2.5"},      {87.9f, "87.9"},        {1.0f / 3.0f, "0.33333334"},
        {123456.7f, "123456.7"}, {1234567.0f, "1234567"}, {16777216.0f, "16777216"},
        {1e7f, "1E+07"},      {1e20f, "1E+20"},       {1.5e10f, "1.5E+10"},   {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},  {1.25e-7f, "1.25E-07"}, {3.4028235e38f, "3.4028235E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::FormatFloat(c.value), c.text);
    }
    EXPECT_EQ(NumberFormat::FormatDouble(0.1), "0.1");
    // Double follows the same pattern at a larger size: the round 1e15 takes an exponent, but
    // fifteen significant digits are written out.
    EXPECT_EQ(NumberFormat::FormatDouble(1e15), "1E+15");
    EXPECT_EQ(NumberFormat::FormatDouble(123456789012345.0), "123456789012345");
}

TEST(NumberFormat, FloatTextRoundTrips) {
    // Every float read back from its text is the same float.
    std::uint32_t bits = 0x00000001u;
    // The sequence is fixed, so a failure repeats on each run. It starts at bit pattern 1, the
    // smallest positive denormal.
    for (int i = 0; i < 20000; ++i) {
        float value = 0.0f;
        // Copies the bits unchanged; a numeric conversion would give the value of the integer
        // instead.
        std::memcpy(&value, &bits, sizeof value);
        // Many patterns are infinities or NaN; NaN would fail the equality check even when read
        // back properly.
        if (std::isfinite(value)) {
            const auto back = NumberFormat::ParseFloat(NumberFormat::FormatFloat(value));
            ASSERT_TRUE(back.has_value()) << NumberFormat::FormatFloat(value);
            // ASSERT ends the test at the first mismatch, which avoids up to 20000 messages.
            ASSERT_EQ(*back, value) << NumberFormat::FormatFloat(value);
        }
        // Wraps modulo 2^32, which is well defined for unsigned values. The multiplier is one more
        // than a multiple of four and the addend is odd, so no pattern repeats before the full
        // 2^32 steps.
        bits = bits * 2654435761u + 12345u;
    }
}

TEST(NumberFormat, FixedAndPadded) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Exact halves move away from zero: 2.5 gives 3, -2.5 gives -3 and 0.125 gives 0.13. The
    // stored binary value is what gets rounded, hence 1.00 for 1.005. A negative value that rounds
    // to zero loses its minus, unlike in FormatFloat, and a carry may add a digit, as 9.999 shows.
    const Case cases[] = {
        {0.125, 2, "0.13"}, {2.5, 0, "3"},     {-2.5, 0, "-3"},  {1.005, 2, "1.00"},  // 1.005 is just below
        {9.999, 2, "10.00"}, {-0.001, 2, "0.00"}, {12.0, 1, "12.0"}, {3.14159, 3, "3.142"}, {0.0, 0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
    EXPECT_EQ(NumberFormat::FormatPadded(5, 2), "05");
    // The width is a minimum, so longer numbers aren't cut.
    EXPECT_EQ(NumberFormat::FormatPadded(123, 2), "123");
    // The width counts digits and not the sign: three digits plus the minus.
    EXPECT_EQ(NumberFormat::FormatPadded(-5, 3), "-005");
    EXPECT_EQ(NumberFormat::FormatInt(-42), "-42");
}

}  // namespace
}  // namespace engine::text
