#pragma once

#include <memory>

namespace engine::media {
class Texture2D;
}
namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo::Panels {

// A picture as a texture of its own, for storing it offline.
class SpriteTexture {
public:
    // The sprite's texture when the sprite covers all of it (both sides), else a new
    // texture of the sprite's rectangle named after the sprite; null without a sprite or
    // texture.
    static std::shared_ptr<engine::media::Texture2D> TextureFromSprite(const engine::media::Sprite* sprite);
};

}  // namespace ZeltorKorvo::Panels
