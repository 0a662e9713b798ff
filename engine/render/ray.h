#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
