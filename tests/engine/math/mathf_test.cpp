/*
 * Checks the scalar helpers: rounding, wrapping, interpolation, angles in degrees, damped motion
 * and comparison. Tables hold the cases where several inputs share one rule, and single
 * expectations cover the edges. Apart from SmoothDamp, which updates a velocity passed in by the
 * caller, each call is checked on its return value alone.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using engine::Mathf;

struct RoundCase {
    float value;
    int expected;
};

TEST(Mathf, RoundToIntTakesHalvesToTheEvenNeighbour) {
    // Halves go to the even neighbour on both sides of zero, so 1.5 and 2.5 both give 2, and -2.5
    // gives -2. Round must agree with RoundToInt on every row.
    const RoundCase cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2},
        {0.49f, 0},  {0.51f, 1},  {1.2f, 1},   {-1.7f, -2}, {2.0f, 2},   {0.0f, 0},   {-3.5f, -4},
        {1e9f, 1000000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << "value " << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << "value " << c.value;
    }
}

TEST(Mathf, IntegerConversionsSaturateAndMapNanToZero) {
    // Casting an out-of-range float or a NaN to int is undefined in C++, so these inputs need
    // defined results of their own.
    EXPECT_EQ(Mathf::RoundToInt(3e10f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-3e10f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::kInfinity), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), 0);
    // Floor moves towards minus infinity, where a plain cast would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

// One t and length feed both functions. Repeat restarts at 0 on reaching length, whereas PingPong
// peaks there and comes back down, giving it a period of twice the length.
struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

TEST(Mathf, RepeatAndPingPong) {
    // Negative t wraps upwards: for -4 with length 3, Repeat adds 6 and gives 2. For 10.25 with
    // length 2, PingPong is 2.25 into its period of 4 and returns 4 - 2.25 = 1.75.
    const WrapCase cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},  {1.0f, 3.0f, 1.0f, 1.0f},   {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},  {6.0f, 3.0f, 0.0f, 0.0f},   {7.5f, 3.0f, 1.5f, 1.5f},
        {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f},  {10.25f, 2.0f, 0.25f, 1.75f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "t " << c.t << " length " << c.length;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "t " << c.t << " length " << c.length;
    }
}

TEST(Mathf, LerpFamilies) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25. Equal ends give 0 rather than a
    // division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625 of the range.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

// The delta is the signed turn in degrees from a to b, above -180 and up to 180 inclusive.
struct AngleCase {
    float a;
    float b;
    float delta;
};

TEST(Mathf, AnglesTakeTheShortWayRound) {
    const AngleCase cases[] = {
        {0.0f, 90.0f, 90.0f},   {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, 181.0f, -179.0f}, {720.0f, 45.0f, 45.0f},
        {-90.0f, 90.0f, 180.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
        // The result is not wrapped back into one turn: halfway from 350 to 10 is 360, and from
        // 720 to 45 it is 742.5.
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, 0.5f), c.a + c.delta * 0.5f, 1e-4f) << c.a << " -> " << c.b;
    }
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step exceeds the 20 degree gap, so the target itself comes back, as 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // A negative step moves away from the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -2.0f), -2.0f);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    const float starts[] = {0.0f, 100.0f, -5.0f};
    for (float start : starts) {
        float value = start;
        // Velocity must live outside the frame loop, since each call reads and updates it. The 600
        // frames cover 10 seconds, far longer than the 0.3 smoothing time.
        float velocity = 0.0f;
        const float target = 10.0f;
        bool overshot = false;
        for (int frame = 0; frame < 600; ++frame) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::kInfinity, 1.0f / 60.0f);
            if ((start < target && value > target) || (start > target && value < target)) {
                overshot = true;
            }
        }
        EXPECT_FALSE(overshot) << "start " << start;
        EXPECT_NEAR(value, target, 1e-3f) << "start " << start;
    }
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float velocity = 0.0f;
    float value = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
    // One 0.1 s frame at 5 units/s moves at most 0.5.
    EXPECT_GT(value, 0.0f);
    EXPECT_LE(value, 0.5f + 1e-4f);
    float v2 = 3.0f;
    // With no time elapsed, both the value and the caller's velocity must stay as they were.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2.0f, 5.0f, v2, 0.1f, Mathf::kInfinity, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(v2, 3.0f);
    // Starting on the target must not turn the velocity into NaN, which would spoil every later
    // frame.
    float v3 = 0.0f;
    float same = Mathf::SmoothDamp(5.0f, 5.0f, v3, 0.1f, Mathf::kInfinity, 0.016f);
    EXPECT_FLOAT_EQ(same, 5.0f);
    EXPECT_FALSE(std::isnan(v3));
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The tolerance grows with the operands: a gap of 0.5 passes at a million, while 0.0001 fails
    // at 1. Near zero it shrinks so far that 1e-30 still differs from 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, ClampSignMinMax) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 4), 4);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.4f), 0.4f);
    // Zero counts as positive.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Max({1.0f, 7.0f, -2.0f}), 7.0f);
    EXPECT_FLOAT_EQ(Mathf::Min({1.0f, 7.0f, -2.0f}), -2.0f);
    // The positive counterpart of INT_MIN does not fit in an int, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    // 65 is 1 away from 64 but 63 away from 128.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(65), 64);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(256));
    // Zero needs its own check, because the usual n & (n - 1) bit test would accept it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_NEAR(Mathf::kDeg2Rad * 180.0f, Mathf::kPI, 1e-6f);
}

}  // namespace

namespace {

TEST(Mathf, MixedIntAndFloatArgumentsUseTheFloatForms) {
    float f = 0.75f;
    // Integer bounds must not pull the call into an int overload, which would cut 0.75 down to 0.
    EXPECT_FLOAT_EQ(engine::Mathf::Clamp(f, 0, 1), 0.75f);
    EXPECT_FLOAT_EQ(engine::Mathf::Clamp(2.5f, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(engine::Mathf::Max(f, 1), 1.0f);
    EXPECT_FLOAT_EQ(engine::Mathf::Min(0, f), 0.0f);
    EXPECT_EQ(engine::Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(engine::Mathf::Max(2, 7), 7);
    EXPECT_EQ(engine::Mathf::Abs(-4), 4);
    EXPECT_FLOAT_EQ(engine::Mathf::Abs(-4.5f), 4.5f);
}

}  // namespace
