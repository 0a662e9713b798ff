/*
 * Compares engine::Vector2 arithmetic, interpolation, angles and printing with small results
 * worked out by hand.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

TEST(Vector2, OperatorsAndProducts) {
    Vector2 a(1.0f, 2.0f);
    Vector2 b(3.0f, -4.0f);
    EXPECT_EQ(a + b, Vector2(4.0f, -2.0f));
    EXPECT_EQ(a - b, Vector2(-2.0f, 6.0f));
    EXPECT_EQ(a * b, Vector2(3.0f, -8.0f));
    EXPECT_EQ(3.0f * a, Vector2(3.0f, 6.0f));
    EXPECT_EQ(b / 2.0f, Vector2(1.5f, -2.0f));
    EXPECT_FLOAT_EQ(Vector2::Dot(a, b), -5.0f);
    EXPECT_FLOAT_EQ(b.Magnitude(), 5.0f);
    EXPECT_EQ(b.Normalized(), Vector2(0.6f, -0.8f));
    // A length of 1e-7 is treated as zero, since dividing by so small a number would turn rounding
    // noise into a unit vector.
    EXPECT_EQ(Vector2(0.0f, 1e-7f).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    EXPECT_NE(a, Vector2(1.0f, 2.001f));
}

TEST(Vector2, MovementAndAngles) {
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0.0f, 10.0f), 2.0f), Vector2(0.0f, 2.0f));
    // Length 50 is cut to 5 by scaling with 0.1, which keeps the direction.
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30.0f, 40.0f), 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(-1.0f, 1.0f)), 135.0f, 1e-3f);
    // Counter-clockwise is positive, so right to up gives +90 and right to down -90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f, 1e-3f);
    // The normal points up, so the reflection flips y and keeps x.
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::Up()), Vector2(1.0f, 1.0f));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2::One(), 0.5f), Vector2(0.5f, 0.5f));
    EXPECT_EQ(Vector2::Min(Vector2(1.0f, 5.0f), Vector2(2.0f, 3.0f)), Vector2(1.0f, 3.0f));
    EXPECT_EQ(Vector2::Max(Vector2(1.0f, 5.0f), Vector2(2.0f, 3.0f)), Vector2(2.0f, 5.0f));
    EXPECT_EQ(Vector2(0.5f, 1.0f).ToString(), "(0.50, 1.00)");
}

}  // namespace
