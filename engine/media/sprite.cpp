/*
 * Builds sprites that share ownership of a texture and record which part of it to show and how.
 */
#include "engine/media/sprite.h"

#include "engine/media/texture2d.h"

namespace engine::media {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const media::Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    auto s = std::make_shared<Sprite>();
    // The name is copied before the next line moves the texture pointer away.
    if (texture) s->name = texture->name;
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Zero, negative and NaN values all fail the test and become 100.
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const media::Texture2D> texture) {
    Rect r;
    if (texture) r = Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), r);
}

}  // namespace engine::media
