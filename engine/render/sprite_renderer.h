#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/drawable.h"
#include "engine/render/kept_bounds.h"

namespace engine {

namespace media {
class Sprite;
}

// Draws a sprite in the scene at its transform: sprite pixels / pixels per unit world
// units, around the sprite's pivot, scaled by the world scale and turned by the rotation
// about the view axis. Without a sprite it draws nothing.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<media::Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;

private:
    // The last box, for as long as the pose and the sprite's size and pivot stay the same.
    mutable render::KeptBounds<4> kept_;
};

}  // namespace engine
