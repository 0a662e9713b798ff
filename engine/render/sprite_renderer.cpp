/*
 * Works out the world box of a sprite from its pixel size and pivot, and reuses it until the pose,
 * size or pivot changes.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/media/sprite.h"
#include "engine/render/world_points.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    Bounds b;
    if (!sprite || !gameObject()) {
        b.center = gameObject() ? transform()->position() : Vector3();
        return b;
    }
    // A pixels-per-unit of 0 or less falls back to 100: a 64 by 32 sprite with its pivot at 0.5,
    // 0.5 then spans x -0.32 to 0.32 and y -0.16 to 0.16.
    float ppu = sprite->pixelsPerUnit() > 0.0f ? sprite->pixelsPerUnit() : 100.0f;
    float w = sprite->rect().width / ppu;
    float h = sprite->rect().height / ppu;
    float x0 = -sprite->pivot().x * w, y0 = -sprite->pivot().y * h;
    const std::uint64_t stamp = transform()->poseStamp();
    const render::KeptBounds<4>::Local key{x0, y0, w, h};
    if (const Bounds* kept = kept_.Find(stamp, key)) return *kept;
    b = render::WorldPoints(*transform()).Box({x0, y0, 0.0f}, {x0 + w, y0 + h, 0.0f});
    kept_.Keep(stamp, key, b);
    return b;
}

}  // namespace engine
