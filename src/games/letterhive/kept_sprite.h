#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Letterhive {

// The sprite renderer GetComponent finds on an object, looked up again only when asked of
// another object or when that renderer is gone or being destroyed: for the bees and
// sparkles that turn or fade their sprite every frame.
class KeptSprite {
public:
    engine::SpriteRenderer* Of(engine::GameObject* object);

private:
    engine::Ref<engine::GameObject> of_;
    engine::Ref<engine::SpriteRenderer> sprite_;
};

}  // namespace ZeltorKorvo::Letterhive
