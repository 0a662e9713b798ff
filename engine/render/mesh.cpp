#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    // Four corners per face so that every face is flat-shaded on its own.
    const Vector3 n[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    for (const Vector3& normal : n) {
        Vector3 u = std::fabs(normal.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 v = Vector3::Cross(normal, u);
        Vector3 c = normal * h;
        int base = static_cast<int>(m->vertices.size());
        m->vertices.push_back(c - u * h - v * h);
        m->vertices.push_back(c + u * h - v * h);
        m->vertices.push_back(c + u * h + v * h);
        m->vertices.push_back(c - u * h + v * h);
        for (int i : {0, 1, 2, 0, 2, 3}) m->triangles.push_back(base + i);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->triangles = {0, 2, 1, 0, 3, 2};
    return m;
}

int Mesh::TriangleCount() const {
    int n = 0;
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k) ok = ok && triangles[i + k] >= 0 && triangles[i + k] < count;
        n += ok ? 1 : 0;
    }
    return n;
}

Bounds Mesh::bounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    b.center = vertices.front();
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

}  // namespace engine
