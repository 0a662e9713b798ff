/*
 * Implements the 2D vector operations that need a root, a tolerance or a time step. Distance tests
 * compare squared lengths, and the root is taken only once a real length or direction is needed.
 * SmoothDamp carries its state in a velocity that the caller keeps and passes back on the next
 * step.
 */
#include "engine/math/vector2.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kEqualSqrDistance = 1e-10f;
}  // namespace

float& Vector2::operator[](int index) {
    assert(index >= 0 && index < 2);
    return index == 1 ? y : x;
}

float Vector2::operator[](int index) const {
    assert(index >= 0 && index < 2);
    return index == 1 ? y : x;
}

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    if (m > kNormalizeEpsilon) {
        return *this / m;
    }
    return Zero();
}

void Vector2::Normalize() { *this = Normalized(); }

// A tolerance makes equality non-transitive: of points at x 0, 0.8e-5 and 1.6e-5, neighbours are
// equal but the two ends are not.
bool Vector2::operator==(const Vector2& o) const { return (*this - o).SqrMagnitude() < kEqualSqrDistance; }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqr = delta.SqrMagnitude();
    // The exact zero test keeps the division below from seeing a zero distance, even when the step
    // is negative. A negative step skips the arrival test and moves away from the target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sqr);
    return current + delta / dist * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio slightly past 1 for parallel vectors, and acos would then return
    // NaN.
    float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::kRad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product: right to up gives 1 and so +90, up to right gives
    // -90. Exactly opposite vectors give 0, which counts as positive, so the result is +180.
    float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 the divisor is 2.715, giving 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector2 goal = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = goal + (change + temp) * decay;
    // Stop at the target instead of passing it.
    if (Dot(target - current, output - target) > 0.0f) {
        // The dot product is positive once output lies beyond target: going from 9 to 10, an
        // output of 10.2 gives 1 * 0.2. The velocity is cleared too, so the next step does not
        // start with leftover motion.
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

std::string Vector2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buf;
}

void PrintTo(const Vector2& v, std::ostream* os) { *os << v.ToString(); }
std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << v.ToString(); }

}  // namespace engine
