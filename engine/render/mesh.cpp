/*
 * Stores a mesh's points and answers for its index lists, which callers fill directly and
 * unchecked. Both ways of changing the points drop the kept box, and bounds() works it out again
 * when next asked. TriangleCount reads through SubMesh, so it follows the same choice between the
 * two index lists.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Mesh> Mesh::Cube() { return MeshPrimitives::Box(Vector3::One()); }

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    // Cross((1,1,0), (1,0,0)) for 0, 2, 1 gives z = -1, hence the side facing -z.
    m->triangles = {0, 2, 1, 0, 3, 2};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return m;
}

void Mesh::SetVertices(std::vector<Vector3> points) {
    vertices_ = std::move(points);
    bounds_.reset();
}

int Mesh::AddVertex(const Vector3& point) {
    vertices_.push_back(point);
    bounds_.reset();
    return static_cast<int>(vertices_.size()) - 1;
}

int Mesh::SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }

const std::vector<int>& Mesh::SubMesh(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const std::vector<int> kNone;
    if (subMeshes.empty()) return index == 0 ? triangles : kNone;
    return index >= 0 && index < static_cast<int>(subMeshes.size()) ? subMeshes[static_cast<std::size_t>(index)] : kNone;
}

int Mesh::TriangleCount() const {
    int n = 0;
    const int count = static_cast<int>(vertices_.size());
    for (int s = 0; s < SubMeshCount(); ++s) {
        const std::vector<int>& tris = SubMesh(s);
        // One or two indices left over at the end are ignored: 7 indices make two triangles.
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k) ok = ok && tris[i + k] >= 0 && tris[i + k] < count;
            n += ok ? 1 : 0;
        }
    }
    return n;
}

Bounds Mesh::bounds() const {
    if (bounds_) return *bounds_;
    Bounds b;
    if (!vertices_.empty()) {
        // The corners first, then the box once: growing the box vertex by vertex would turn
        // centre and extents back into corners every time.
        Vector3 lo = vertices_.front(), hi = lo;
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        b.SetMinMax(lo, hi);
    }
    bounds_ = b;
    return b;
}

}  // namespace engine
