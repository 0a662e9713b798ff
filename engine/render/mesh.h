#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

// Triangles in local space: vertices, and three indices (a, b, c) per triangle wound so
// that Cross(b - a, c - a) points out of the side that is seen. Shared between renderers
// (std::shared_ptr).
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // One per vertex, or empty (the renderer's colour then).
    std::vector<Color> colors;

    // A unit cube centred on the origin.
    static std::shared_ptr<Mesh> Cube();
    // A unit square in the x-y plane facing -z, centred on the origin.
    static std::shared_ptr<Mesh> Quad();

    // Indices out of range make a triangle invalid; valid ones only.
    int TriangleCount() const;
    Bounds bounds() const;
};

}  // namespace engine
