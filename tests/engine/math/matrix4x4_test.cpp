/*
 * Checks the 4x4 transform matrix from composition and inversion through element layout to
 * projections and LookAt. Vectors are columns, so in a product the rightmost matrix acts first and
 * translation sits in column 3. The composition and inverse tests share one table of position,
 * rotation and scale. The projections look down -z, whereas LookAt turns +z towards its target.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The third row pairs uneven scale with rotation about all three axes, so applying them in the
// wrong order changes the result. No scale is zero, as that would leave nothing to invert.
const TrsCase kTrsCases[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{-4.0f, 0.5f, 10.0f}, {30.0f, 45.0f, 60.0f}, {2.0f, 3.0f, 0.5f}},
    {{0.0f, -7.0f, 2.0f}, {-80.0f, 10.0f, 170.0f}, {1.5f, 1.5f, 1.5f}},
};

TEST(Matrix4x4, TrsMatchesScaleThenQuaternionThenTranslation) {
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.3f, -2.0f, 5.0f}};
    for (const auto& c : kTrsCases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        for (const auto& p : points) {
            // The expected point is worked out without a matrix: scale, then rotate, then
            // translate.
            Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
            EXPECT_EQ(m.MultiplyPoint3x4(p), expected) << "euler " << c.euler << " point " << p;
            EXPECT_EQ(m.MultiplyPoint(p), expected) << "euler " << c.euler << " point " << p;
            // MultiplyVector leaves out the translation, so directions do not shift with position.
            EXPECT_EQ(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)) << "euler " << c.euler << " point " << p;
        }
        EXPECT_EQ(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale));
        EXPECT_EQ(m.GetPosition(), c.position);
        EXPECT_EQ(m.LossyScale(), c.scale);
        // Compared by angle, since a quaternion and its negation describe the same rotation and
        // components could differ in sign.
        EXPECT_LT(Quaternion::Angle(m.Rotation(), q), 0.05f) << "euler " << c.euler;
    }
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
    for (const auto& c : kTrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = m.Inverse();
        EXPECT_EQ(m * inv, Matrix4x4::Identity()) << "euler " << c.euler;
        EXPECT_EQ(inv * m, Matrix4x4::Identity()) << "euler " << c.euler;
        Vector3 p(1.0f, -2.0f, 3.0f);
        EXPECT_EQ(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    }
    // A perspective matrix has a bottom row other than 0, 0, 0, 1, so a shortcut inverse for
    // affine transforms would fail here.
    Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    EXPECT_EQ(projection * projection.Inverse(), Matrix4x4::Identity());
    // Flattening y makes the determinant 0, and Inverse then answers with the zero matrix.
    Matrix4x4 singular = Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(singular.Inverse(), Matrix4x4::Zero());
    EXPECT_FLOAT_EQ(singular.Determinant(), 0.0f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2.0f, 3.0f, 4.0f)).Determinant(), 24.0f);
}

TEST(Matrix4x4, LayoutTransposeRowsAndColumns) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(5.0f, 6.0f, 7.0f));
    // Storage is column by column: index 12 is column 3, row 0. The call operator takes the row
    // first, then the column.
    EXPECT_FLOAT_EQ(m.values[12], 5.0f);
    EXPECT_FLOAT_EQ(m(1, 3), 6.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(5.0f, 6.0f, 7.0f, 1.0f));
    EXPECT_EQ(m.GetRow(2), Vector4(0.0f, 0.0f, 1.0f, 7.0f));
    Matrix4x4 t = m.Transpose();
    EXPECT_EQ(t.GetRow(3), Vector4(5.0f, 6.0f, 7.0f, 1.0f));
    t.SetColumn(0, Vector4(9.0f, 8.0f, 7.0f, 6.0f));
    EXPECT_FLOAT_EQ(t(3, 0), 6.0f);
    t.SetRow(1, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_FLOAT_EQ(t(1, 3), 4.0f);
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    EXPECT_FALSE(m.IsIdentity());
    // With w = 0 the translation drops out. With w = 1 it is added, so x becomes 1 + 5 = 6.
    EXPECT_EQ(m * Vector4(1.0f, 1.0f, 1.0f, 0.0f), Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(m * Vector4(1.0f, 1.0f, 1.0f, 1.0f), Vector4(6.0f, 7.0f, 8.0f, 1.0f));
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipDepth) {
    // After the divide by w, depth is -1 on the near plane and 1 on the far plane.
    Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    // The camera looks down -z.
    EXPECT_EQ(p.MultiplyPoint(Vector3(0.0f, 0.0f, -1.0f)), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(p.MultiplyPoint(Vector3(0.0f, 0.0f, -10.0f)), Vector3(0.0f, 0.0f, 1.0f));
    // At 90 degrees the top edge at distance d is at height d; x is divided by the aspect.
    EXPECT_EQ(p.MultiplyPoint(Vector3(2.0f, 1.0f, -1.0f)), Vector3(1.0f, 1.0f, -1.0f));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    // Near and far are positive distances, so they correspond to z = -0.5 and z = -20. Depth is
    // linear here, which puts 0 at their midpoint, 10.25.
    Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 20.0f);
    EXPECT_EQ(o.MultiplyPoint(Vector3(-4.0f, -2.0f, -0.5f)), Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(o.MultiplyPoint(Vector3(4.0f, 2.0f, -20.0f)), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(o.MultiplyPoint(Vector3(0.0f, 0.0f, -10.25f)), Vector3(0.0f, 0.0f, 0.0f));
}

TEST(Matrix4x4, LookAtPlacesAndOrients) {
    Vector3 from(1.0f, 2.0f, 3.0f);
    Vector3 to(1.0f, 2.0f, 13.0f);
    // The target lies 5 units along +x, so the matrix must turn forward (+z) to the right.
    Matrix4x4 m = Matrix4x4::LookAt(from, Vector3(6.0f, 2.0f, 3.0f), Vector3::Up());
    EXPECT_EQ(m.GetPosition(), from);
    EXPECT_EQ(m.MultiplyVector(Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(m.MultiplyVector(Vector3::Up()), Vector3::Up());
    // This target is straight ahead along +z, so no rotation is needed and only the translation
    // remains.
    EXPECT_EQ(Matrix4x4::LookAt(from, to, Vector3::Up()), Matrix4x4::Translate(from));
}

}  // namespace
