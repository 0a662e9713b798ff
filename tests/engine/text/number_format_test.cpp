#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace engine::text {
namespace {

TEST(NumberFormat, ParseIntTable) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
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
    EXPECT_EQ(NumberFormat::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberFormat, ParseFloatTable) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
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
    const auto nan = NumberFormat::ParseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_EQ(NumberFormat::ParseDouble("0.1"), 0.1);
}

TEST(NumberFormat, FormatFloatShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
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
    EXPECT_EQ(NumberFormat::FormatDouble(1e15), "1E+15");
    EXPECT_EQ(NumberFormat::FormatDouble(123456789012345.0), "123456789012345");
}

TEST(NumberFormat, FloatTextRoundTrips) {
    // Every float read back from its text is the same float.
    std::uint32_t bits = 0x00000001u;
    for (int i = 0; i < 20000; ++i) {
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            const auto back = NumberFormat::ParseFloat(NumberFormat::FormatFloat(value));
            ASSERT_TRUE(back.has_value()) << NumberFormat::FormatFloat(value);
            ASSERT_EQ(*back, value) << NumberFormat::FormatFloat(value);
        }
        bits = bits * 2654435761u + 12345u;
    }
}

TEST(NumberFormat, FixedAndPadded) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.125, 2, "0.13"}, {2.5, 0, "3"},     {-2.5, 0, "-3"},  {1.005, 2, "1.00"},  // 1.005 is just below
        {9.999, 2, "10.00"}, {-0.001, 2, "0.00"}, {12.0, 1, "12.0"}, {3.14159, 3, "3.142"}, {0.0, 0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
    EXPECT_EQ(NumberFormat::FormatPadded(5, 2), "05");
    EXPECT_EQ(NumberFormat::FormatPadded(123, 2), "123");
    EXPECT_EQ(NumberFormat::FormatPadded(-5, 3), "-005");
    EXPECT_EQ(NumberFormat::FormatInt(-42), "-42");
}

}  // namespace
}  // namespace engine::text
