#pragma once

#include <ostream>
#include <string>

namespace engine {

// A 2D vector or point in single precision.
// == and != are approximate: equal when the squared distance is below 1e-10
// (a distance of about 1e-5), so values that went through arithmetic still compare equal.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Index 0 is x, 1 is y; any other index is a programming error (asserted) and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction, or zero when the length is below 1e-5.
    Vector2 Normalized() const;
    void Normalize();
    void Set(float xValue, float yValue) { x = xValue; y = yValue; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    bool operator==(const Vector2& o) const;
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // t is clamped to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Reflects direction off the line with the given (unit) normal.
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // See Mathf::SmoothDamp; per component, with the speed limit on the whole vector.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    // "(x, y)" with two decimals.
    std::string ToString() const;
};

constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }

void PrintTo(const Vector2& v, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace engine
