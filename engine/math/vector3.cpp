/*
 * Provides the 3D vector maths for lengths, stepping, angles, projection and smoothing.
 * SignedAngle takes its size from Angle and its sign from a cross product, and ProjectOnPlane
 * subtracts what Project returns, so both projections share one rule for a near-zero normal.
 * SmoothDamp limits its pull through ClampMagnitude and leaves the new velocity in the caller's
 * variable.
 */
#include "engine/math/vector3.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kEqualSqrDistance = 1e-10f;
}  // namespace

float& Vector3::operator[](int index) {
    assert(index >= 0 && index < 3);
    return index == 2 ? z : (index == 1 ? y : x);
}

float Vector3::operator[](int index) const {
    assert(index >= 0 && index < 3);
    return index == 2 ? z : (index == 1 ? y : x);
}

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    if (m > kNormalizeEpsilon) {
        return *this / m;
    }
    return Zero();
}

void Vector3::Normalize() { *this = Normalized(); }

bool Vector3::operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < kEqualSqrDistance; }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqr = delta.SqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sqr);
    return current + delta / dist * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.SqrMagnitude();
    // A zero vector never passes this test, because the squared limit is at least 0, so the
    // division has a non-zero length. For example, (0, 3, 4) with limit 2 becomes (0, 1.2, 1.6).
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) {
        return 0.0f;
    }
    float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::kRad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product matters, so axis need not be unit length. Right to up has
    // the cross product (0, 0, 1): +90 about forward, -90 about back.
    float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // The normal enters twice, so a length of 2 would scale the correction by 4.
    return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) {
        return Zero();
    }
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 = 1.5 times the normal, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

// With a near-zero normal Project returns zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that a NaN time step also returns here, leaving currentVelocity as
    // it was.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Shortening the offset is what limits the speed: maxSpeed 10 with smoothTime 0.5 lets at most
    // 5 units pull. The goal is then placed at that shortened offset from current.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // The velocity must be updated after temp, which uses the old one. From 0 towards 10 at rest,
    // with smoothTime 1, deltaTime 0.5 and no speed limit reached, temp is -10, the velocity
    // becomes about 7.37 and the output about 2.63.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // Stop at the target instead of passing it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

std::string Vector3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buf;
}

void PrintTo(const Vector3& v, std::ostream* os) { *os << v.ToString(); }
std::ostream& operator<<(std::ostream& os, const Vector3& v) { return os << v.ToString(); }

}  // namespace engine
