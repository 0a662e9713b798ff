#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_handler2d.h"

namespace ZeltorKorvo::Tickrush {

// The player's ship at the bottom of the field: turns towards the selected germ (the
// round turns it) and splats without a point any germ that reaches it.
class Ship : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    engine::Ref<engine::anim::Animator> modelAnimator;

    void TargetAnimation();
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
};

}  // namespace ZeltorKorvo::Tickrush
