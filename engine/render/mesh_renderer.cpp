#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/world_points.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    Bounds b;
    if (!gameObject()) return b;
    Transform* t = transform();
    if (!mesh || mesh->vertices.empty()) {
        b.center = t->position();
        return b;
    }
    // The local box's corners carried to world space (cheaper than every vertex).
    const Bounds local = mesh->bounds();
    const Vector3 mn = local.Min(), mx = local.Max();
    const std::uint64_t stamp = t->poseStamp();
    const auto same = [](const Vector3& p, const Vector3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
    if (stamp == kept_.poseStamp && same(mn, kept_.localMin) && same(mx, kept_.localMax)) return kept_.world;
    const render::WorldPoints toWorld(*t);
    Vector3 lo = toWorld(mn), hi = lo;
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner = toWorld({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z});
        lo = Vector3::Min(lo, corner);
        hi = Vector3::Max(hi, corner);
    }
    b.SetMinMax(lo, hi);
    kept_ = {stamp, mn, mx, b};
    return b;
}

}  // namespace engine
