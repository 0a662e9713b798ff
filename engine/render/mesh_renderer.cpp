#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    Bounds b;
    if (!gameObject()) return b;
    Transform* t = transform();
    b.center = t->position();
    if (!mesh || mesh->vertices.empty()) return b;
    b.center = t->TransformPoint(mesh->vertices.front());
    for (const Vector3& v : mesh->vertices) b.Encapsulate(t->TransformPoint(v));
    return b;
}

}  // namespace engine
