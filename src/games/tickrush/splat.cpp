/*
 * Picks the stain's picture for a germ type, then fades it and destroys its object.
 * ConfigureSettings is called by SplatGenerator on a fresh copy; Start runs the fade on its own.
 */
#include "src/games/tickrush/splat.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "src/games/tickrush/game_ui.h"

namespace ZeltorKorvo::Tickrush {

const char* Splat::SpriteName(GermType type) {
    switch (type) {
        case GermType::MULTIPLY: return "SPRITE_SPLATMULTIPLY";
        case GermType::BACTERIA: return "SPRITE_SPLATBACTERIA";
        case GermType::PANDEMIA: return "SPRITE_SPLATPANDEMIA";
        case GermType::VIRUS: return "SPRITE_SPLATVIRUS";
        default: return nullptr;
    }
}

// SplatGenerator parents the copy first, so this overwrites whatever scale the parenting left.
void Splat::ConfigureSettings(GermType type) {
    transform()->SetLocalScale(engine::Vector3::One());
    const char* name = SpriteName(type);
    if (name == nullptr) {
        engine::Log::Warning("Creating splat with invalid germ type! Defaulting to virus splat!");
        name = "SPRITE_SPLATVIRUS";
    }
    if (splatSprite) splatSprite->SetSprite(GameUI::Sprite(name));
}

void Splat::Start() { StartRoutine(FadeAndDestroy()); }

engine::Routine Splat::FadeAndDestroy() {
    // The tween is not awaited: fade and wait run side by side for the same time, and without an
    // image the object still goes away.
    if (splatSprite) engine::anim::Tweens::Fade(splatSprite.Get(), 0.0f, timeToExplode);
    co_await engine::Wait::Seconds(timeToExplode);
    engine::Object::Destroy(gameObject());
}

}  // namespace ZeltorKorvo::Tickrush
