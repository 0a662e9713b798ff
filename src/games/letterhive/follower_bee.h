#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letterhive/kept_sprite.h"

namespace ZeltorKorvo::Letterhive {

// A bee carrying a letter. It hovers where it was placed until collected; collected bees
// trail in a chain behind the player's bee, in the order they were collected.
class FollowerBee : public engine::Component {
public:
    // The last bee of the chain; the player's bee while the chain is empty. Kept on the
    // heap for the whole run (see MainBee::Instance).
    static engine::Ref<engine::GameObject>& tail() {
        static auto* last = new engine::Ref<engine::GameObject>();
        return *last;
    }

    // The gap a collected bee keeps to the one ahead.
    float offset = 3.0f;
    engine::Ref<engine::GameObject> previousBee;
    bool collected = false;
    engine::Ref<engine::SpriteRenderer> letterSpriteRenderer;
    // Nothing reads it.
    bool harmful = false;
    float flyAwaySpeed = 8.0f;
    // The visible body, which turns toward where the bee goes.
    engine::Ref<engine::GameObject> child;

    const std::string& letter() const { return letter_; }
    bool flying() const { return flyAway_; }

    void Update() override;

    // Keeps the letter and shows its sprite (none when the letter has no sprite).
    void SetLetter(const std::string& letter);
    // Joins the end of the chain, once.
    void Collect();
    // Flies toward `target` and is destroyed after `t` seconds.
    void Fly(const engine::Vector3& target, float t);
    // Fly, hiding the letter.
    void FlyAway(const engine::Vector3& target, float t);
    // Fly, then face left (a bee parked in its slot).
    void Park(const engine::Vector3& target, float t);
    // Removes the collider, then the bee.
    void RewardCompletion();

private:
    void Face(const engine::Vector3& point) const;

    std::string letter_;
    bool flyAway_ = false;
    float startTime_ = 0.0f;
    float journeyLength_ = 1.0f;
    engine::Vector3 flyToPosition_;
    engine::Vector3 viewDirection_;
    // The body's sprite.
    mutable KeptSprite childSprite_;
};

}  // namespace ZeltorKorvo::Letterhive
