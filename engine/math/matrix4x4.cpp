/*
 * Builds affine and projective matrices, multiplies and inverts them, applies them to points and
 * directions, and reads position-free parts such as rotation and scale back out. LookAt goes
 * through TRS, which starts from Rotate, so these share one layout: scaled axes in columns 0 to 2,
 * translation in column 3. Rotation and LossyScale rely on that layout. Results are built in a new
 * matrix; of the methods here only SetColumn and SetRow change their object.
 */
#include "engine/math/matrix4x4.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 m;
    m(0, 0) = m(1, 1) = m(2, 2) = m(3, 3) = 1.0f;
    return m;
}

// Gets T * R * S without two matrix products. Scaling on the right multiplies whole columns, so
// scale (2, 1, 1) doubles column 0 only, and the translation can be written straight into column 3
// because scale and rotation must not affect it.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        m(row, 0) *= scale.x;
        m(row, 1) *= scale.y;
        m(row, 2) *= scale.z;
    }
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 m = Identity();
    m(0, 3) = v.x;
    m(1, 3) = v.y;
    m(2, 3) = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below hold only for a unit quaternion; any other length would mix a scale into
    // the matrix. A near-zero quaternion normalizes to the identity.
    Quaternion q = rotation.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m = Identity();
    m(0, 0) = 1.0f - 2.0f * (yy + zz);
    m(0, 1) = 2.0f * (xy - wz);
    m(0, 2) = 2.0f * (xz + wy);
    m(1, 0) = 2.0f * (xy + wz);
    m(1, 1) = 1.0f - 2.0f * (xx + zz);
    m(1, 2) = 2.0f * (yz - wx);
    m(2, 0) = 2.0f * (xz - wy);
    m(2, 1) = 2.0f * (yz + wx);
    m(2, 2) = 1.0f - 2.0f * (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 m;
    m(0, 0) = v.x;
    m(1, 1) = v.y;
    m(2, 2) = v.z;
    // The matrix starts as all zeros, so this 1 is needed to keep w, and with it any later
    // translation, intact.
    m(3, 3) = 1.0f;
    return m;
}

// The camera looks down -z. The -1 in the bottom row makes w = -z, and the later divide by w gives
// the perspective: z = -zNear ends at depth -1 and z = -zFar at +1. The planes must differ, and
// aspect and the field of view must not be 0, or a division by zero follows.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDegrees * Mathf::kDeg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 m;
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    m(2, 2) = (zFar + zNear) / depth;
    m(2, 3) = 2.0f * zFar * zNear / depth;
    m(3, 2) = -1.0f;
    return m;
}

// Maps each range linearly onto [-1, 1] and leaves w at 1. With left 0 and right 800, x is scaled
// by 0.0025 and shifted by -1, so 800 lands on 1. Each pair of bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Identity();
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = -2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When from equals to, the forward vector is zero and LookRotation gives the identity, leaving
    // a plain translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Vector4 Matrix4x4::GetColumn(int index) const {
    assert(index >= 0 && index < 4);
    // A column is four adjacent floats, so a pointer is enough. With asserts compiled out, the
    // mask keeps the access inside the array by wrapping: 4 becomes 0 and -1 becomes 3.
    const float* c = values + (index & 3) * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    assert(index >= 0 && index < 4);
    int r = index & 3;
    return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    assert(index >= 0 && index < 4);
    float* c = values + (index & 3) * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    assert(index >= 0 && index < 4);
    int r = index & 3;
    (*this)(r, 0) = row.x;
    (*this)(r, 1) = row.y;
    (*this)(r, 2) = row.z;
    (*this)(r, 3) = row.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // The result needs its own storage, since both operands are still being read while it fills;
    // this also makes a = a * b work.
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += (*this)(row, k) * o(k, col);
            }
            out(row, col) = sum;
        }
    }
    return out;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 out;
    for (int row = 0; row < 4; ++row) {
        out[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
    }
    return out;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int c = 0; c < 4; ++c) {
        // Uses the approximate Vector4 comparison, unlike IsIdentity, which compares the floats
        // exactly.
        if (GetColumn(c) != o.GetColumn(c)) {
            return false;
        }
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // A w of 0 is a point at infinity. Returning x, y, z undivided keeps the direction and avoids
    // infinities.
    if (r.w == 0.0f) {
        return {r.x, r.y, r.z};
    }
    return Vector3(r.x, r.y, r.z) / r.w;
}

// Matches MultiplyPoint when the bottom row is (0, 0, 0, 1), and saves the divide. A Perspective
// matrix needs MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion in double precision, from the 2x2 sub-determinants of rows 0-1 and 2-3.
    double a[4][4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
        }
    }
    // s0 to s5 come from rows 0-1 and c0 to c5 from rows 2-3. Each pairs with the one covering the
    // other two columns, and all twelve are used again in the cofactors below.
    double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero, an infinity or a NaN is rejected, so a nearly singular matrix is still
    // inverted and can give very large elements.
    if (det == 0.0 || !std::isfinite(det)) {
        return Zero();
    }
    double inv = 1.0 / det;
    double b[4][4];
    // Each element is a transposed cofactor divided by the determinant. For Scale(2, 4, 8) the
    // determinant is 64 and this one is 4 * 8 / 64 = 0.5.
    b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * inv;
    b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * inv;
    b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * inv;
    b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * inv;
    b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * inv;
    b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * inv;
    b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * inv;
    b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * inv;
    b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * inv;
    b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * inv;
    b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * inv;
    b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * inv;
    b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * inv;
    b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * inv;
    b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * inv;
    b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * inv;
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out(r, c) = static_cast<float>(b[r][c]);
        }
    }
    return out;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out(c, r) = (*this)(r, c);
        }
    }
    return out;
}

// The same expansion as in Inverse but in float, so for badly scaled matrices the result can
// differ from the one Inverse tests.
float Matrix4x4::Determinant() const {
    const Matrix4x4& a = *this;
    float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool Matrix4x4::IsIdentity() const {
    Matrix4x4 id = Identity();
    for (int i = 0; i < 16; ++i) {
        if (values[i] != id.values[i]) {
            return false;
        }
    }
    return true;
}

// Only columns 1 and 2 are read; LookRotation normalizes the forward column and rebuilds the right
// axis, so positive scales drop out.
Quaternion Matrix4x4::Rotation() const {
    Vector3 forward = Vector3(GetColumn(2));
    Vector3 up = Vector3(GetColumn(1));
    return Quaternion::LookRotation(forward, up);
}

// Lengths carry no sign, so an axis scaled by -2 reads as 2.
Vector3 Matrix4x4::LossyScale() const {
    return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(), Vector3(GetColumn(2)).Magnitude()};
}

std::string Matrix4x4::ToString() const {
    std::string out;
    char buf[128];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(r, 0)),
                      static_cast<double>((*this)(r, 1)), static_cast<double>((*this)(r, 2)),
                      static_cast<double>((*this)(r, 3)));
        out += buf;
    }
    return out;
}

// The leading newline puts the first row on its own line, so the four rows line up.
void PrintTo(const Matrix4x4& m, std::ostream* os) { *os << "\n" << m.ToString(); }
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) { return os << m.ToString(); }

}  // namespace engine
