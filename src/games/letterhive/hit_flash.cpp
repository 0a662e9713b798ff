/*
 * Saves the colour of every sprite and the resting place of every child when a hit is shown, then
 * on each update writes the tint and offset from those saved values, so the blinking and shaking
 * never add up, and restores both once the duration has passed.
 */
#include "src/games/letterhive/hit_flash.h"

#include <cmath>

#include "engine/core/time.h"

namespace ZeltorKorvo::Letterhive {

void HitFlash::Play() {
    // A call during a running flash is ignored, since saving again would take tinted colours and
    // shaken places for the originals.
    if (playing_) return;
    pictures_.clear();
    for (engine::SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        pictures_.push_back({engine::Ref<engine::SpriteRenderer>(renderer), renderer->color});
    }
    parts_.clear();
    for (engine::Transform* child : transform()->children()) parts_.push_back({engine::Ref<engine::Transform>(child), child->localPosition()});
    startedAt_ = engine::Time::time();
    playing_ = true;
    Tint(true);
}

void HitFlash::Tint(bool on) {
    tinted_ = on;
    for (auto& picture : pictures_) {
        if (picture.renderer) picture.renderer->color = on ? tint : picture.colour;
    }
}

void HitFlash::Offset(const engine::Vector3& by) {
    for (auto& part : parts_) {
        if (part.transform) part.transform->SetLocalPosition(part.rest + by);
    }
}

void HitFlash::Update() {
    if (!playing_) return;
    const float age = engine::Time::time() - startedAt_;
    if (age >= duration) {
        playing_ = false;
        Tint(false);
        Offset(engine::Vector3::Zero());
        return;
    }
    // Red for the first half of every blink.
    Tint(std::fmod(age * blinkRate, 1.0f) < 0.5f);
    // A quick side-to-side shake with a little bounce, fading out toward the end.
    const float fade = 1.0f - age / duration;
    // Halfway through the default one second, fade is 0.5, so the sideways swing reaches at most
    // 0.06.
    Offset(engine::Vector3(std::sin(age * 60.0f) * shake * fade, std::sin(age * 47.0f) * shake * 0.5f * fade, 0.0f));
}

}  // namespace ZeltorKorvo::Letterhive
