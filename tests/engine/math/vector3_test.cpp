/*
 * Compares engine::Vector3 arithmetic, lengths, movement, angles, projections, conversions and
 * printing with results worked out by hand. Equality tolerates small differences, so tests that
 * need an exact zero or a measured error look at a component or a distance instead. Zero vectors
 * recur as input because normalizing, measuring an angle or projecting would otherwise divide by
 * zero.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(Vector3, EqualityIsApproximate) {
    // A difference of 1e-6 is equal and 1e-4 is not, so the tolerance lies between them. This lets
    // the other EXPECT_EQ checks on vectors ignore rounding.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 1e-6f, 2.0f, 3.0f - 1e-6f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 1e-4f, 2.0f, 3.0f));
}

TEST(Vector3, OperatorsAndProducts) {
    Vector3 a(1.0f, 2.0f, 3.0f);
    Vector3 b(4.0f, -5.0f, 6.0f);
    EXPECT_EQ(a + b, Vector3(5.0f, -3.0f, 9.0f));
    EXPECT_EQ(a - b, Vector3(-3.0f, 7.0f, -3.0f));
    EXPECT_EQ(-a, Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(a * 2.0f, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(2.0f * a, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b / 2.0f, Vector3(2.0f, -2.5f, 3.0f));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 12.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    // The components are 2*6 - 3*(-5) = 27, 3*4 - 1*6 = 6 and 1*(-5) - 2*4 = -13.
    EXPECT_EQ(Vector3::Cross(a, b), Vector3(27.0f, 6.0f, -13.0f));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4.0f, -10.0f, 18.0f));
    Vector3 c = a;
    // Along these steps x goes 1, 5, 10, 9, 3 and y goes 2, -3, -6, -8, -8/3.
    c += b;
    c *= 2.0f;
    c -= a;
    c /= 3.0f;
    EXPECT_EQ(c, Vector3(3.0f, -8.0f / 3.0f, 5.0f));
    EXPECT_FLOAT_EQ(a[0] + a[1] + a[2], 6.0f);
}

TEST(Vector3, LengthsAndNormalization) {
    Vector3 v(3.0f, 4.0f, 12.0f);
    EXPECT_FLOAT_EQ(v.Magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 169.0f);
    EXPECT_NEAR(v.Normalized().Magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    // Approximate equality would also accept an unchanged 1e-6 as zero, so x is checked on its
    // own.
    EXPECT_FLOAT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized().x, 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::Zero(), v), 13.0f);
    // 6.5 is half the length 13, hence the factor 0.5.
    EXPECT_EQ(Vector3::ClampMagnitude(v, 6.5f), v * 0.5f);
    EXPECT_EQ(Vector3::ClampMagnitude(v, 20.0f), v);
}

TEST(Vector3, InterpolationAndMovement) {
    Vector3 a(0.0f, 0.0f, 0.0f);
    Vector3 b(10.0f, 0.0f, 0.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.3f), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 4.0f), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 40.0f), b);
    // Start and target coincide, so the distance is zero and must not be used as a divisor.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float degrees;
};

TEST(Vector3, Angles) {
    // Lengths do not affect the angle, as the Forward * 5 row shows. A zero vector has no
    // direction and gives 0 by convention.
    const AngleCase cases[] = {
        {Vector3::Right(), Vector3::Up(), 90.0f},
        {Vector3::Right(), Vector3::Left(), 180.0f},
        {Vector3::Forward(), Vector3(1.0f, 0.0f, 1.0f), 45.0f},
        {Vector3::Forward(), Vector3::Forward() * 5.0f, 0.0f},
        {Vector3::Zero(), Vector3::Up(), 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f) << c.from << " " << c.to;
    }
    // The axis decides the sign: seen about up, forward to right is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-3f);
}

TEST(Vector3, ReflectAndProject) {
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::Up()), Vector3(1.0f, 1.0f, 0.0f));
    // The target's length must cancel out: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0) is
    // (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 5.0f), Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 5.0f), Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3.0f, 4.0f, 5.0f), Vector3::Up()), Vector3(3.0f, 0.0f, 5.0f));
}

TEST(Vector3, ConversionsWithVector2) {
    // Copy initialization compiles only while the conversions are implicit. Going up fills z with
    // 0; going down drops it.
    Vector3 v = Vector2(1.0f, 2.0f);
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 0.0f));
    Vector2 w = Vector3(4.0f, 5.0f, 6.0f);
    EXPECT_EQ(w, Vector2(4.0f, 5.0f));
}

TEST(Vector3, SmoothDampReachesTarget) {
    Vector3 pos(0.0f, 0.0f, 0.0f);
    Vector3 vel;
    Vector3 target(5.0f, -3.0f, 2.0f);
    for (int i = 0; i < 300; ++i) {
        // vel carries the speed from one step to the next, so it has to outlive the loop body. 300
        // steps of 1/60 s make 5 s, twenty times the 0.25 smoothing time, and 1e30 leaves the
        // speed practically unlimited.
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, 1e30f, 1.0f / 60.0f);
    }
    EXPECT_LT(Vector3::Distance(pos, target), 1e-3f);
}

TEST(Vector3, PrintsWithTwoDecimals) {
    EXPECT_EQ(Vector3(1.0f, -2.5f, 0.126f).ToString(), "(1.00, -2.50, 0.13)");
    std::ostringstream os;
    // The unqualified call is found through its argument's type, the way GoogleTest finds it when
    // printing a value.
    PrintTo(Vector3(0.0f, 1.0f, 2.0f), &os);
    EXPECT_EQ(os.str(), "(0.00, 1.00, 2.00)");
}

}  // namespace
