#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector3.h"

namespace engine {

// A 4D vector in single precision (homogeneous points, shader-style parameters).
// == and != are approximate: equal when the squared distance is below 1e-10.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Vector2 and Vector3 widen with zeros; a Vector4 narrows by dropping the last components.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit on purpose
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT: implicit on purpose
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 0..3 are x, y, z, w; any other index is a programming error (asserted) and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction, or zero when the length is below 1e-5.
    Vector4 Normalized() const;
    void Normalize();

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector4& o) const;
    bool operator!=(const Vector4& o) const { return !(*this == o); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    // t is clamped to [0, 1].
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(const Vector4& v, const Vector4& onNormal);
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);

    // "(x, y, z, w)" with two decimals.
    std::string ToString() const;
};

constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }

void PrintTo(const Vector4& v, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace engine
