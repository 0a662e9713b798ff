/*
 * Feeds particles into the cameras' drawing. Once per run a camera source is registered: its begin
 * step gathers the particle systems, and its collect step turns the particles of those a camera
 * may show into deferred square draws. The two steps share the gathered list through a pointer
 * that begin sets anew each time.
 */
#include "engine/anim/particle_pass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/run_hooks.h"
#include "engine/core/hierarchy_kept.h"
#include "engine/render/camera.h"
#include "engine/render/frame_pass.h"
#include "engine/render/renderer.h"

namespace engine::anim {

namespace {

// Particles go after the camera's own sprites and before other modules' layers.
constexpr int kRank = 0;

void AddParticles(std::vector<render::LayeredDraw>& out, render::Renderer& r, const Camera& camera,
                  const ParticleSystem& ps) {
    // The draws run later, so they capture this pointer and copies of the square and colour; the
    // renderer has to outlive them.
    render::Renderer* renderer = &r;
    const Rect pr = camera.pixelRect();
    const Camera::Sight sight = camera.SightNow();
    for (const auto& p : ps.particles()) {
        const Vector3 s = camera.WorldToScreenPoint(p.position, sight);
        const float z = s.z;
        if (z < camera.nearClipPlane || z > camera.farClipPlane) continue;
        Vector2 half = camera.HalfExtentsAt(z);
        // Pixels per world unit at this depth: a height of 1080 with a half extent of 5 gives 108,
        // so a particle of size 0.1 covers 10.8 pixels. Tiny ones are kept at 1 pixel.
        float pixelsPerUnit = half.y > 0.0f ? pr.height / (2.0f * half.y) : 1.0f;
        float size = std::max(1.0f, p.size * pixelsPerUnit);
        Rect square(s.x - size * 0.5f, s.y - size * 0.5f, size, size);
        Color c = p.color;
        out.push_back({ps.sortingOrder, z, [renderer, square, c] { renderer->FillRect(square, c); }, {}});
    }
}

}  // namespace

void ParticlePass::EnsureRegistered() {
    // Only the address counts, as the identity of this pass, so it has to be static.
    static const int key = 0;
    RunHooks::Once(&key, [](RunHooks&) {
        // The systems of this pass, gathered before the cameras draw: walked for again
        // only when the hierarchy has changed since the last walk.
        using Found = HierarchyKept<std::vector<ParticleSystem*>>;
        auto found = std::make_shared<Found>();
        auto systems = std::make_shared<const std::vector<ParticleSystem*>*>(nullptr);
        render::FramePass::CameraSource source;
        source.begin = [systems, found] {
            *systems = nullptr;
            // The null list makes collect return at once.
            if (ParticleSystem::enabledCount() == 0) return;
            *systems = &found->Get([] { return Object::FindObjectsOfType<ParticleSystem>(); });
        };
        source.collect = [systems](const Camera& camera, render::Renderer& r, std::vector<render::LayeredDraw>& out) {
            if (*systems == nullptr) return;
            for (ParticleSystem* ps : **systems) {
                if (ps->isActiveAndEnabled() && camera.DrawsLayerOf(ps->gameObject())) AddParticles(out, r, camera, *ps);
            }
        };
        render::FramePass::AddCameraSource(&key, kRank, std::move(source));
    });
}

}  // namespace engine::anim
