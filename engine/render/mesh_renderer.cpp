/*
 * Works out a mesh's box in world space and reuses the last result while the transform's pose
 * stamp and the mesh's own local box are unchanged.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/world_points.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    Bounds b;
    if (!gameObject()) return b;
    Transform* t = transform();
    // With no vertices to enclose, the box keeps its default size at the transform's position.
    if (!mesh || mesh->vertices().empty()) {
        b.center = t->position();
        return b;
    }
    // The local box carried to world space (cheaper than every vertex).
    const Bounds local = mesh->bounds();
    const Vector3 mn = local.Min(), mx = local.Max();
    const std::uint64_t stamp = t->poseStamp();
    const render::KeptBounds<6>::Local key{mn.x, mn.y, mn.z, mx.x, mx.y, mx.z};
    if (const Bounds* kept = kept_.Find(stamp, key)) return *kept;
    b = render::WorldPoints(*t).Box(mn, mx);
    kept_.Keep(stamp, key, b);
    return b;
}

}  // namespace engine
