#pragma once

#include <ostream>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// A 4x4 transform matrix in single precision, stored column-major: element (row, col)
// is values[col * 4 + row]. Points are column vectors, so a * b applies b first.
// A default-constructed Matrix4x4 is all zeros; use Identity() for the neutral transform.
// == compares column by column approximately, as Vector4 does.
struct Matrix4x4 {
    float values[16] = {};

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();
    // Translation, then rotation, then scale, as one matrix: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Right-handed clip space with depth in [-1, 1]; fovDegrees is the vertical field of view.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // An object-to-world transform placed at `from` whose forward (+z) faces `to` with its up
    // towards `up` (the same as TRS(from, LookRotation(to - from, up), one)); not a view matrix.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    float& operator()(int row, int col) { return values[col * 4 + row]; }
    float operator()(int row, int col) const { return values[col * 4 + row]; }
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // A full projective transform: divides by the resulting w (unless it is 0).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // An affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // A direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The inverse; a singular matrix gives Zero().
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const;

    Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }
    // Rotation of a TRS matrix (assumes no shear; a negative scale shows up in the rotation).
    Quaternion Rotation() const;
    // Length of each of the first three columns.
    Vector3 LossyScale() const;

    // Four rows, each "v00\tv01\tv02\tv03\n" with five decimals.
    std::string ToString() const;
};

void PrintTo(const Matrix4x4& m, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
