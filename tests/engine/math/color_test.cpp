/*
 * Checks the float colour, the byte colour and the conversions between them. Float arithmetic may
 * leave the 0 to 1 range, and values are clamped only on the way to bytes. Conversion to bytes
 * rounds, whereas the byte Lerp truncates, so the two must not share one rounding rule.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include "engine/math/color32.h"

namespace {

using engine::Color;
using engine::Color32;

TEST(Color, NamedColours) {
    struct Case {
        Color color;
        Color expected;
    };
    const Case cases[] = {
        {Color::White(), {1.0f, 1.0f, 1.0f, 1.0f}},  {Color::Black(), {0.0f, 0.0f, 0.0f, 1.0f}},
        {Color::Clear(), {0.0f, 0.0f, 0.0f, 0.0f}},  {Color::Red(), {1.0f, 0.0f, 0.0f, 1.0f}},
        {Color::Green(), {0.0f, 1.0f, 0.0f, 1.0f}},  {Color::Blue(), {0.0f, 0.0f, 1.0f, 1.0f}},
        {Color::Cyan(), {0.0f, 1.0f, 1.0f, 1.0f}},   {Color::Magenta(), {1.0f, 0.0f, 1.0f, 1.0f}},
        {Color::Grey(), {0.5f, 0.5f, 0.5f, 1.0f}},   {Color::Gray(), {0.5f, 0.5f, 0.5f, 1.0f}},
        {Color::Yellow(), {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.color, c.expected);
    }
    // Leaving out alpha gives an opaque colour, but the default constructor gives alpha 0.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
}

TEST(Color, OperatorsAndLerp) {
    Color a(0.2f, 0.4f, 0.6f, 0.8f);
    Color b(0.5f, 0.5f, 0.5f, 0.5f);
    // Sums above 1 and differences below 0 must survive unclamped.
    EXPECT_EQ(a + b, Color(0.7f, 0.9f, 1.1f, 1.3f));
    EXPECT_EQ(a - b, Color(-0.3f, -0.1f, 0.1f, 0.3f));
    EXPECT_EQ(a * b, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(a * 2.0f, Color(0.4f, 0.8f, 1.2f, 1.6f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    // Lerp limits the factor to 1, while LerpUnclamped extrapolates every channel, alpha included.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(1.0f, 0.0f, 0.0f, 1.0f), 2.0f), Color(2.0f, 0.0f, 0.0f, 2.0f));
    EXPECT_NE(a, Color(0.2f, 0.4f, 0.6f, 0.81f));
    EXPECT_FLOAT_EQ(a[3], 0.8f);
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
    // Alpha is left out of the maximum: the answer is 0.6 although alpha is 0.8.
    EXPECT_FLOAT_EQ(a.MaxColorComponent(), 0.6f);
    EXPECT_EQ(Color::Red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

TEST(Color, HsvRoundTrip) {
    // All cases are opaque because h, s and v carry no alpha. Grey covers the colour with no hue
    // of its own.
    const Color cases[] = {Color::Red(), Color::Cyan(), Color(0.2f, 0.7f, 0.4f), Color(0.9f, 0.1f, 0.6f),
                           Color::Grey()};
    for (const auto& c : cases) {
        float h = 0.0f, s = 0.0f, v = 0.0f;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c;
    }
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(Color::Blue(), h, s, v);
    // Hue is a fraction of a full turn, so blue at 240 degrees is 240 / 360.
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
}

struct ByteCase {
    float value;
    std::uint8_t byte;
};

TEST(Color32, ConvertsFromColorWithClampAndHalfToEvenRounding) {
    // Channels are scaled by 255 and halves go to the even byte: 0.5 gives 127.5 and becomes 128,
    // 0.7 gives 178.5 and becomes 178. Inputs of -0.2 and 7 are clamped first.
    const ByteCase cases[] = {
        {0.0f, 0},   {1.0f, 255}, {0.5f, 128},  {-0.2f, 0},    {7.0f, 255},
        {0.2f, 51},  {0.7f, 178}, {0.25f, 64},  {0.002f, 1},   {0.001f, 0},
    };
    for (const auto& c : cases) {
        Color32 c32 = Color(c.value, c.value, c.value, c.value);
        EXPECT_EQ(c32.r, c.byte) << "value " << c.value;
        EXPECT_EQ(c32.a, c.byte) << "value " << c.value;
    }
}

TEST(Color32, RoundTripsThroughColor) {
    // Every byte value must survive the trip. Green runs opposite to red and blue and never equals
    // them, so mixing it up with either would show.
    for (int v = 0; v <= 255; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        Color32 original(b, static_cast<std::uint8_t>(255 - v), b, 255);
        Color asColor = original;
        EXPECT_EQ(Color32(asColor), original) << v;
    }
    Color c = Color32(255, 0, 51, 128);
    EXPECT_EQ(c, Color(1.0f, 0.0f, 0.2f, 128.0f / 255.0f));
}

TEST(Color32, LerpTruncatesAndPrints) {
    Color32 a(0, 0, 0, 255);
    Color32 b(255, 10, 3, 255);
    // The halfway values 127.5, 5 and 1.5 lose their fractions and become 127, 5 and 1.
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(127, 5, 1, 255));
    EXPECT_EQ(Color32::Lerp(a, b, 2.0f), b);
    // Unclamped results still saturate to a byte instead of wrapping: red reaches 510 and is
    // stored as 255, and a factor of -1 takes it to -255, stored as 0.
    EXPECT_EQ(Color32::LerpUnclamped(a, b, 2.0f), Color32(255, 20, 6, 255));
    EXPECT_EQ(Color32::LerpUnclamped(a, b, -1.0f), Color32(0, 0, 0, 255));
    EXPECT_EQ(b.ToString(), "RGBA(255, 10, 3, 255)");
    EXPECT_EQ(b[1], 10);
}

}  // namespace
