/*
 * Builds rotations from Euler angles, an axis and angle, or directions, blends them, and converts
 * them back to angles. LookRotation makes an orthonormal basis for FromBasis, but hands parallel
 * vectors to FromToRotation, which in turn uses AngleAxis for a half turn. RotateTowards measures
 * with Angle and then steps with SlerpUnclamped. Because q and -q are the same rotation, blending
 * and comparing both allow for a negative dot product.
 */
#include "engine/math/quaternion.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Tolerance on a dot product near 1. Between direction vectors it is about 0.08 degrees; between
// quaternions, whose dot is the cosine of half the angle, about 0.16 degrees.
constexpr float kDotEpsilon = 1e-6f;

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    float m00 = r.x, m10 = r.y, m20 = r.z;
    float m01 = u.x, m11 = u.y, m21 = u.z;
    float m02 = f.x, m12 = f.y, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch computes the component that is safely far from zero as 0.25 * s, then divides by
    // s to get the others. With a positive trace that is w: the identity has trace 3, so s = 4 and
    // w = 1. A half turn about y has trace -1 and takes the m11 branch, giving y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

float WrapDegrees(double degrees) {
    float v = static_cast<float>(std::fmod(degrees, 360.0));
    // fmod keeps the sign of its input, so -90 becomes 270. A tiny negative such as -1e-9 rounds
    // up to exactly 360 when added, which the last line turns into 0 to keep the range half open.
    if (v < 0.0f) {
        v += 360.0f;
    }
    return v >= 360.0f ? 0.0f : v;
}

}  // namespace

float& Quaternion::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: return x;
    }
}

float Quaternion::operator[](int index) const {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: return x;
    }
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // pi / 360 converts to radians and halves in one step, as quaternions use half angles: 90
    // degrees becomes pi / 4.
    double hx = xDegrees * (M_PI / 360.0);
    double hy = yDegrees * (M_PI / 360.0);
    double hz = zDegrees * (M_PI / 360.0);
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz expanded.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Quaternion Quaternion::Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// Normalizes, builds the needed matrix elements and solves them for y * x * z order. cosX is a
// root and so not negative, which limits x to -90..90 before wrapping; Euler(120, 0, 0) reads back
// as (60, 180, 180), the same rotation.
Vector3 Quaternion::EulerAngles() const {
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12) {
        return Vector3::Zero();
    }
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex = std::atan2(-m12, cosX);
    double ey;
    double ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x at +-90 degrees, y and z turn about the same axis and only their combination is
        // known. All of it goes to y: x = 90, y = 30, z = 10 reads as y = 20, z = 0.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    constexpr double kToDeg = 180.0 / M_PI;
    return {WrapDegrees(ex * kToDeg), WrapDegrees(ey * kToDeg), WrapDegrees(ez * kToDeg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    float half = angleDegrees * Mathf::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Rounding can leave w just outside [-1, 1], where acos gives NaN. A negative w gives an angle
    // above 180: -0.5 reads as 240 degrees.
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = 2.0f * std::acos(cw) * Mathf::kRad2Deg;
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
    // With almost no rotation the axis is undefined and the division would blow up, so a fixed
    // unit axis is returned.
    if (s < 1e-6f) {
        axis = Vector3::Right();
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    Vector3 r = Vector3::Cross(upwards, f);
    // upwards is not normalized, so a zero or extremely short one lands here too, not just one
    // parallel to f.
    if (r.SqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::Forward(), f);
    }
    r.Normalize();
    // Already unit length, as f and r are perpendicular unit vectors.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - kDotEpsilon) {
        return Identity();
    }
    // For opposite directions the cross product vanishes and 1 + d nears 0, so the general formula
    // has no axis. Any perpendicular axis will do; Right fails only when a lies along x, and then
    // Up is used.
    if (d <= -1.0f + kDotEpsilon) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle); their ratio is
    // tan(angle / 2), so normalizing yields the half-angle quaternion without trigonometry.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float d = Dot(a, b);
    // Negating b keeps its rotation but puts it on the near side, so the blend takes the shorter
    // arc.
    if (d < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sinTheta nears 0 here and would spoil the weights; over so small an arc the linear blend is
    // nearly the same.
    if (d > 0.9995f) {
        return LerpUnclamped(a, end, t);
    }
    float theta = std::acos(Mathf::Min(d, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float u = 1.0f - t;
    float v = t * sign;
    return Normalize({a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero, and snaps to the target once Angle treats the two as equal.
    // Otherwise 30 degrees allowed out of 90 gives t = 1/3.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // fabs makes q and -q count as equal, and the cap keeps rounding from pushing acos out of
    // range.
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (d > 1.0f - kDotEpsilon) {
        return 0.0f;
    }
    return std::acos(d) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1e-10f) {
        return Identity();
    }
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Meaningful for unit quaternions only, since the dot product also grows with length.
bool Quaternion::operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - kDotEpsilon; }

std::string Quaternion::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

void PrintTo(const Quaternion& q, std::ostream* os) { *os << q.ToString(); }
std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return os << q.ToString(); }

}  // namespace engine
