/*
 * Holds one object and its renderer at a time; an empty result counts as stale, so an object
 * without a renderer is searched on every call.
 */
#include "src/games/letterhive/kept_sprite.h"

namespace ZeltorKorvo::Letterhive {

engine::SpriteRenderer* KeptSprite::Of(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (of_.Get() != object || !sprite_ || sprite_->destroyPending()) {
        of_ = engine::Ref<engine::GameObject>(object);
        sprite_ = engine::Ref<engine::SpriteRenderer>(object->GetComponent<engine::SpriteRenderer>());
    }
    return sprite_.Get();
}

}  // namespace ZeltorKorvo::Letterhive
