/*
 * Compares the rotations engine::Quaternion builds, and the angles it reports, with results worked
 * out by hand. Rotations come from Euler degrees, an axis and angle, a look direction or a pair of
 * vectors, and are then applied to known vectors or turned back into angles. One rotation can be
 * written as several Euler triples and as two quaternions of opposite sign. Where that matters,
 * the tests compare angles modulo 360 or measure the angle between two rotations. The tests do not
 * depend on each other's order.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Goes through DeltaAngle so that values a full turn apart match: 359.999 against 0 counts as
// about 0.001 off. The 0.01 degree tolerance leaves room for float rounding in the trigonometry.
void ExpectSameAngles(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.0f, 0.01f) << actual << " vs " << expected;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.0f, 0.01f) << actual << " vs " << expected;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.0f, 0.01f) << actual << " vs " << expected;
}

TEST(Quaternion, DefaultIsIdentity) {
    Quaternion q;
    EXPECT_EQ(q, Quaternion::Identity());
    EXPECT_EQ(q * Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f));
}

struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerRotatesVectors) {
    // The single-axis rows pin the sign of each turn: positive y takes forward to the right,
    // positive x tips forward down, and positive z lifts right to up. The 180 row negates x and z
    // and keeps y.
    const RotateCase cases[] = {
        {{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
        {{0.0f, -90.0f, 0.0f}, Vector3::Forward(), Vector3::Left()},
        {{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
        {{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},
        {{0.0f, 180.0f, 0.0f}, Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
        // z applies first, then x, then y: right -> up (z 90) -> forward (x 90) -> right (y 90).
        {{90.0f, 90.0f, 90.0f}, Vector3::Right(), Vector3::Right()},
        // up -> left (z 90) -> left (x 90) -> forward (y 90).
        {{90.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected) << "euler " << c.euler;
    }
}

TEST(Quaternion, EulerMatchesAxisRotationsAppliedZThenXThenY) {
    Vector3 e(30.0f, 45.0f, 60.0f);
    // The right operand acts on a vector first, so the z factor stands last in the product and the
    // y factor first.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) * Quaternion::AngleAxis(e.x, Vector3::Right()) *
                          Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_EQ(Quaternion::Euler(e), composed);
}

TEST(Quaternion, EulerRoundTrips) {
    // Each x lies within 90 degrees of zero modulo 360 (300 is -60, 271 is -89), the range in
    // which a triple can come back unchanged. 89.5 and 271 sit close to the poles, where y and z
    // become hard to tell apart.
    const Vector3 cases[] = {
        {0.0f, 0.0f, 0.0f},     {10.0f, 20.0f, 30.0f},  {45.0f, 0.0f, 0.0f},     {0.0f, 270.0f, 0.0f},
        {0.0f, 0.0f, 359.0f},   {300.0f, 120.0f, 5.0f}, {89.5f, 30.0f, 20.0f},   {271.0f, 10.0f, 80.0f},
        {15.0f, 350.0f, 185.0f},
    };
    for (const auto& e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        ExpectSameAngles(back, e);
        // The modular comparison would accept -60 for 300, so the range [0, 360) needs its own
        // checks.
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.x, 360.0f);
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
        EXPECT_GE(back.z, 0.0f);
        EXPECT_LT(back.z, 360.0f);
    }
}

TEST(Quaternion, EulerAnglesAreCanonicalAndDescribeTheSameRotation) {
    // x beyond 90 comes back as another triple for the same rotation.
    const Vector3 cases[] = {{120.0f, 10.0f, 20.0f}, {-30.0f, -40.0f, -50.0f}, {90.0f, 30.0f, 0.0f},
                             {270.0f, 0.0f, 45.0f}};
    for (const auto& e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        // Rebuilding the rotation ignores which triple was chosen: (120, 10, 20) describes the
        // same rotation as (60, 190, 200). At x = 90 or 270 just a combination of y and z is
        // determined, so comparing triples would not work there.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f) << e << " came back as " << back;
    }
    // An x of -30 is inside the 90 degree limit, so this triple keeps its values apart from the
    // added 360.
    ExpectSameAngles(Quaternion::Euler(-30.0f, -40.0f, -50.0f).EulerAngles(), Vector3(330.0f, 320.0f, 310.0f));
}

// Neither vector has to be of unit length, nor up perpendicular to forward. They must not be
// parallel, because the checks on the up side need a plane through both.
struct LookCase {
    Vector3 forward;
    Vector3 up;
};

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    const LookCase cases[] = {
        {Vector3::Forward(), Vector3::Up()},
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},
        {Vector3(1.0f, 1.0f, 1.0f), Vector3::Up()},
        {Vector3(0.0f, -2.0f, 1.0f), Vector3::Up()},
        {Vector3::Forward(), Vector3::Right()},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // A rotated unit vector keeps length 1, while a row such as (0, -2, 1) has length sqrt(5),
        // hence the normalization.
        EXPECT_EQ(q * Vector3::Forward(), c.forward.Normalized()) << c.forward;
        Vector3 up = q * Vector3::Up();
        // The rotated up lies in the plane of forward and the requested up, on its side.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f) << c.forward;
        // A zero dot with the plane's normal still admits the upside-down answer, which the
        // positive dot on the next line rules out.
        EXPECT_NEAR(Vector3::Dot(Vector3::Cross(c.forward, c.up), up), 0.0f, 1e-5f) << c.forward;
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << c.forward;
    }
    ExpectSameAngles(Quaternion::LookRotation(Vector3::Right()).EulerAngles(), Vector3(0.0f, 90.0f, 0.0f));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // With forward parallel to up the cross product is zero and the roll is undetermined, so just
    // the forward direction is checked.
    Quaternion q = Quaternion::LookRotation(Vector3::Up(), Vector3::Up());
    EXPECT_EQ(q * Vector3::Forward(), Vector3::Up());
}

TEST(Quaternion, SlerpEndsAndMiddle) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f));
    // Slerp clamps t to [0, 1], so 7 gives b. The unclamped form carries on along the arc: 2 times
    // 90 is 180.
    EXPECT_EQ(Quaternion::Slerp(a, b, 7.0f), b);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The shorter arc is taken even when b is given with the opposite sign.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // Without flipping the sign, the blend would go the long way round and its middle would be a
    // yaw of -135 instead of 45.
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // By symmetry a linear blend has the same direction as the spherical one at the midpoint; at
    // most other values of t they differ slightly.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // Ends this close make the sine in the spherical formula's divisor almost zero. Any angle from
    // 0 to 0.01 passes the check, but a NaN does not.
    Quaternion nearly = Quaternion::Euler(0.0f, 0.01f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, nearly, 0.5f)), 0.005f, 0.005f);
}

TEST(Quaternion, AngleAxisInverseAndAngle) {
    // The axis has length 5 and must be normalized for the angle to stay 60; ToAngleAxis then
    // returns the unit axis.
    Quaternion q = Quaternion::AngleAxis(60.0f, Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 60.0f, 1e-3f);
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::Forward());
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    // A zero axis has no direction to turn about, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::Zero()), Quaternion::Identity());
    // The yaws are 20 degrees apart across zero; 340 would be the long way round.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 350.0f, 0.0f)),
                20.0f, 1e-3f);
}

TEST(Quaternion, MultiplicationAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::Up());
    Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::Right());
    Vector3 v = Vector3::Forward();
    EXPECT_EQ((yaw * pitch) * v, yaw * (pitch * v));
    // Pitch first sends forward to down, which the yaw leaves alone. Yaw first sends forward to
    // right, which the pitch leaves alone. The products therefore give down and right.
    EXPECT_NE((yaw * pitch) * v, (pitch * yaw) * v);
    Quaternion q = yaw;
    q *= pitch;
    EXPECT_EQ(q, yaw * pitch);
}

TEST(Quaternion, FromToAndRotateTowards) {
    // The last two pairs are opposite, so their cross product is zero and offers no axis; some
    // perpendicular axis has to serve. The check looks at where the vector lands, not at the axis
    // used.
    const Vector3 pairs[][2] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Up(), Vector3(1.0f, 1.0f, 0.0f)},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Right(), Vector3::Left()},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(Quaternion::FromToRotation(p[0], p[1]) * p[0], p[1].Normalized()) << p[0] << " -> " << p[1];
    }
    Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), step), 30.0f, 1e-2f);
    // 120 exceeds the 90 degrees left, so the step lands on the target without overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), to, 120.0f), to);
}

TEST(Quaternion, NormalizeAndPrint) {
    Quaternion q(0.0f, 0.0f, 0.0f, 2.0f);
    EXPECT_EQ(q.Normalized(), Quaternion::Identity());
    // Zero length cannot be scaled to one, so the result falls back to w = 1 instead of dividing
    // by zero.
    EXPECT_FLOAT_EQ(Quaternion::Normalize(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)).w, 1.0f);
    EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
