#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine::media {
class Texture2D;
}

namespace engine::ui {

// Shows a texture (or the part uvRect of it, in normalised coordinates from the
// bottom-left; a scrolling background moves uvRect.x) over its rectangle, tinted by
// `color`. Without a texture it is a plain colour rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<const media::Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Makes the rectangle the texture's size (times the uvRect size).
    void SetNativeSize();
    void Draw(render::Renderer& renderer, float alpha) override;
};

}  // namespace engine::ui
