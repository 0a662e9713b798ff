#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box given by its centre and its extents (half the size).
// == compares centre and extents approximately, as vectors do.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& centerValue, const Vector3& size) : center(centerValue), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMin(const Vector3& min) { SetMinMax(min, Max()); }
    void SetMax(const Vector3& max) { SetMinMax(Min(), max); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Inside or on the surface.
    bool Contains(const Vector3& point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    // Grows the box to include the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (the extents by half of it).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }

    // "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;
};

void PrintTo(const Bounds& b, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace engine
