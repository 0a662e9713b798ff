/*
 * Builds an indexed triangle mesh and converts it to and from a flat stream with one vertex per
 * corner. Indices refer to positions in the vertex list and are not checked when added; readers
 * check them instead.
 */
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
    vertices_.push_back(UIVertex{position, color, uv0});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the vertices go in, so the indices are offset past existing ones: with 4
    // already there, the triangles are (4, 5, 6) and (6, 7, 4).
    int start = currentVertCount();
    for (const auto& v : quad) vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (index >= 0 && index < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount()) vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) {
        // Shared vertices are repeated, so a quad's 4 vertices become 6.
        if (i >= 0 && i < currentVertCount()) stream.push_back(vertices_[static_cast<std::size_t>(i)]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Empties the mesh first, so the stream must not be this helper's own vertices().
    Clear();
    // Drops an incomplete last triangle: 8 vertices keep 6.
    std::size_t whole = stream.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; ++i) {
        vertices_.push_back(stream[i]);
        indices_.push_back(static_cast<int>(i));
    }
}

}  // namespace engine::ui
