#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Triangles in local space: vertices, and three indices (a, b, c) per triangle wound so
// that Cross(b - a, c - a) points out of the side that is seen. Shared between renderers
// (std::shared_ptr).
//
// The triangles come in sub-meshes, each drawn with its own material (MeshRenderer's
// materials, by index): when `subMeshes` is empty, `triangles` is the only sub-mesh;
// otherwise `subMeshes` holds them all and `triangles` is not drawn.
class Mesh {
public:
    // The points, changed only through SetVertices and AddVertex, so that the box round
    // them is worked out once per change and not on every frame that asks for it.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> points);
    // Adds a point after the others and returns its index.
    int AddVertex(const Vector3& point);

    std::vector<int> triangles;
    std::vector<std::vector<int>> subMeshes;
    // One per vertex, or empty (the renderer's colour then).
    std::vector<Color> colors;
    // Texture coordinates, one per vertex (0..1 across a texture, origin bottom-left,
    // repeating outside), or empty (the texture's bottom-left texel then).
    std::vector<Vector2> uv;

    // A unit cube centred on the origin.
    static std::shared_ptr<Mesh> Cube();
    // A unit square in the x-y plane facing -z, centred on the origin.
    static std::shared_ptr<Mesh> Quad();

    int SubMeshCount() const;
    // The indices of sub-mesh `index` (empty when out of range).
    const std::vector<int>& SubMesh(int index) const;

    // Triangles drawn, over every sub-mesh; indices out of range make a triangle invalid,
    // and only valid ones count.
    int TriangleCount() const;
    Bounds bounds() const;

private:
    std::vector<Vector3> vertices_;
    mutable std::optional<Bounds> bounds_;
};

}  // namespace engine
