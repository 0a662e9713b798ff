#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector2.h"

namespace engine {

// A 3D vector or point in single precision; +y is up, +z is forward, +x is right.
// == and != are approximate: equal when the squared distance is below 1e-10
// (a distance of about 1e-5), so values that went through arithmetic still compare equal.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
    // A Vector2 widens with z = 0, and a Vector3 narrows to a Vector2 by dropping z.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT: implicit on purpose
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Index 0..2 are x, y, z; any other index is a programming error (asserted) and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction, or zero when the length is below 1e-5.
    Vector3 Normalized() const;
    void Normalize();
    void Set(float xValue, float yValue, float zValue) { x = xValue; y = yValue; z = zValue; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    bool operator==(const Vector3& o) const;
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static float Magnitude(const Vector3& v) { return v.Magnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }
    // t is clamped to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by which side of `axis` the turn from `from` to `to` lies.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Reflects direction off the plane with the given (unit) normal.
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Projection onto the line along onNormal; zero when onNormal is (nearly) zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // See Mathf::SmoothDamp; the speed limit applies to the whole vector.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    // "(x, y, z)" with two decimals.
    std::string ToString() const;
};

constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }

void PrintTo(const Vector3& v, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace engine
