#pragma once

#include "engine/core/component.h"
#include "engine/physics/trigger_handler2d.h"

namespace ZeltorKorvo::Gulpfin {

// An edge of the tank (a 2D trigger): an answer fish that swims into it leaves the tank
// and goes back to the controller's pool.
class OutOfBounds : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
};

}  // namespace ZeltorKorvo::Gulpfin
