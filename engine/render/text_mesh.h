#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/drawable.h"
#include "engine/render/kept_bounds.h"
#include "engine/render/renderer.h"

namespace engine::media {
class Sprite;
}

namespace engine {

// A line of text in the scene (letters on tokens, a kart's number), centred on its
// transform in the local x-y plane and read from -z (as Mesh::Quad faces). The letters
// come from the current player's TextSpriteCache. Perspective cameras draw it with the
// meshes, hidden by what stands in front of it, from both sides; orthographic (2D)
// cameras draw it with the sprites, by sortingOrder.
class TextMesh : public Drawable {
public:
    std::string text;
    // Pixel size the letters are drawn at (their sharpness).
    float fontSize = 48.0f;
    render::FontStyle style = render::FontStyle::Normal;
    Color color = Color::White();
    // World units per font size (the height of a capital letter is a little less).
    float characterSize = 1.0f;

    // The letters' sprite (nullptr without text or without a player).
    std::shared_ptr<media::Sprite> sprite() const;
    // The drawn rectangle's width and height in local units.
    Vector2 Size() const;
    Bounds bounds() const override;

private:
    // The last box, for as long as the pose and the drawn size stay the same.
    mutable render::KeptBounds<2> kept_;
};

}  // namespace engine
