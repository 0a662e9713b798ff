#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Letterhive {

// Marks the thing that cost the player a life (a wrong letter bee, a stinging wasp): for
// `duration` seconds of game time its pictures blink red and its parts (the object's
// children) shake about their places, so that a child sees what hit the bee as the heart
// goes.
class HitFlash : public engine::Component {
public:
    float duration = 1.0f;
    // Blinks per second, and how far the body shakes (world units) from its place.
    float blinkRate = 8.0f;
    float shake = 0.12f;
    engine::Color tint{1.0f, 0.15f, 0.1f, 1.0f};

    // Starts the blinking and shaking, from the object's pictures as they are now.
    void Play();
    bool playing() const { return playing_; }
    // The pictures are tinted this frame.
    bool tinted() const { return tinted_; }

    void Update() override;

private:
    struct Picture {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Color colour;
    };
    struct Part {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 rest;
    };
    void Tint(bool on);
    void Offset(const engine::Vector3& by);

    std::vector<Picture> pictures_;
    std::vector<Part> parts_;
    float startedAt_ = 0.0f;
    bool playing_ = false;
    bool tinted_ = false;
};

}  // namespace ZeltorKorvo::Letterhive
