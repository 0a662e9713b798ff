/*
 * Sizes a line of text from its cached sprite and boxes it in the world, centred on the transform.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/text_sprite_cache.h"
#include "engine/render/world_points.h"
#include "engine/media/sprite.h"

namespace engine {

std::shared_ptr<media::Sprite> TextMesh::sprite() const {
    render::TextSpriteCache* cache = render::TextSpriteCache::Current();
    return cache ? cache->Get(text, fontSize, style, color) : nullptr;
}

Vector2 TextMesh::Size() const {
    auto s = sprite();
    if (!s || !(fontSize > 0.0f)) return {};
    // Turns sprite pixels into local units: with fontSize 48 and characterSize 1, a 96 by 48 pixel
    // sprite measures 2 by 1.
    const float unit = characterSize / fontSize;
    return {s->rect().width * unit, s->rect().height * unit};
}

Bounds TextMesh::bounds() const {
    // Measured even when the kept box is then returned, because a change of text or font shows up
    // here only through the size.
    const Vector2 size = Size();
    const std::uint64_t stamp = transform()->poseStamp();
    const render::KeptBounds<2>::Local key{size.x, size.y};
    if (const Bounds* kept = kept_.Find(stamp, key)) return *kept;
    const Vector3 half(0.5f * size.x, 0.5f * size.y, 0.0f);
    const Bounds b = render::WorldPoints(*transform()).Box(-half, half);
    kept_.Keep(stamp, key, b);
    return b;
}

}  // namespace engine
