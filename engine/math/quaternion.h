#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z imaginary, w real), single precision.
// A default-constructed Quaternion is the identity.
// Euler angles are in degrees and apply z first, then x, then y (roll, pitch, yaw),
// each about the fixed world axis: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// == is approximate and means "the same rotation": |dot| above 1 - 1e-6, so q == -q.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Index 0..3 are x, y, z, w; any other index is a programming error (asserted) and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees);
    // The Euler angles of this rotation, each in [0, 360). Near x = +-90 degrees z is 0.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }

    // Rotation of angleDegrees about axis (need not be unit); identity for a zero axis.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // The rotation whose forward (+z) is `forward` and whose up is as close to `upwards` as it can be.
    // A zero forward gives the identity; a forward parallel to upwards turns the shortest way from +z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    // The shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalized linear interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float n = Dot(q, q);
        if (n < 1e-20f) return Identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Unit length; a (nearly) zero quaternion becomes the identity.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // a * b applies b first, then a. Defined here, as the vector rotation below, so that
    // the loops over many points and poses keep them inline.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    // Rotates a vector.
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 u(x, y, z);
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + w * t + Vector3::Cross(u, t);
    }
    bool operator==(const Quaternion& o) const;
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    // "(x, y, z, w)" with five decimals.
    std::string ToString() const;
};

void PrintTo(const Quaternion& q, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
