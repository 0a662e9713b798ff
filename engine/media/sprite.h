#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine::media {

class Texture2D;

// A part of a texture used as a picture: what images show. Shared (std::shared_ptr) like
// the texture it points at.
class Sprite {
public:
    // `rect` in texture pixels from the texture's bottom-left corner; `pivot` normalised in
    // the rect; `border` (left, bottom, right, top, in pixels) for sliced drawing.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const media::Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4());
    // The whole texture, pivot at the centre, 100 pixels per unit.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const media::Texture2D> texture);

    std::string name;
    const std::shared_ptr<const media::Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }
    bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

private:
    std::shared_ptr<const media::Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace engine::media
