#pragma once

#include "engine/core/component.h"
#include "engine/physics/trigger_handler2d.h"

namespace ZeltorKorvo::Scriblet {

// A stone near a letter: each touch of the bee reports a rock hit while the letter is
// being traced (takesScore); the finished letter's stones are harmless.
class StoneFadeOut : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    bool takesScore = true;

    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
};

}  // namespace ZeltorKorvo::Scriblet
