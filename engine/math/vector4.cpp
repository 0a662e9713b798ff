/*
 * Implements four-component vector maths in which w counts exactly like x, y and z, so no
 * homogeneous divide takes place and w adds to lengths, distances and equality. Normalized,
 * MoveTowards and Project each handle a zero or near-zero length before they divide.
 */
#include "engine/math/vector4.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kEqualSqrDistance = 1e-10f;
}  // namespace

float& Vector4::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return y;
        case 2: return z;
        case 3: return w;
        // Index 0 lands here, and so does an out-of-range index when asserts are compiled out, so
        // the returned reference is bound to a real component.
        default: return x;
    }
}

float Vector4::operator[](int index) const {
    assert(index >= 0 && index < 4);
    switch (index) {
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: return x;
    }
}

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Normalized() const {
    float m = Magnitude();
    // A NaN length fails this comparison as well, so such a vector normalizes to zero.
    if (m > kNormalizeEpsilon) {
        return *this / m;
    }
    return Zero();
}

void Vector4::Normalize() { *this = Normalized(); }

bool Vector4::operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < kEqualSqrDistance; }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float sqr = delta.SqrMagnitude();
    // Landing on target itself, not on a computed point, avoids rounding drift at the end of a
    // move. A step equal to the remaining distance counts as arrival.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    // Each component is chosen on its own, so the result may equal neither input: (1, 5, 0, 0) and
    // (2, 3, 0, 0) give (1, 3, 0, 0).
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

std::string Vector4::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

void PrintTo(const Vector4& v, std::ostream* os) { *os << v.ToString(); }
std::ostream& operator<<(std::ostream& os, const Vector4& v) { return os << v.ToString(); }

}  // namespace engine
