#pragma once

#include "engine/core/component.h"
#include "engine/physics/trigger_handler2d.h"

namespace ZeltorKorvo::Letterhive {

// On the player's bee: a contact with a letter bee goes to the game controller; once it
// has counted (the bee collected, or sent away as wrong) the physics ignores further
// contacts between the two colliders.
class CollisionChecker : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
};

}  // namespace ZeltorKorvo::Letterhive
