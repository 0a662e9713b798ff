#pragma once

#include <vector>

#include "engine/math/color32.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::ui {

// One vertex of a UI graphic's mesh: position in the graphic's local space (relative to
// its pivot), colour and texture coordinate.
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

// The mesh a graphic builds for drawing: vertices and triangles (three indices each).
// Mesh modifiers (BaseMeshEffect) edit it after the graphic has filled it.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    // Four vertices (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);

    // Out-of-range indices leave `vertex` alone / change nothing.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    // One vertex per triangle corner (what a stream-based effect reads).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces the mesh with the triangle stream (three vertices per triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::ui
