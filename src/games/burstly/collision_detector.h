#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_handler2d.h"

namespace ZeltorKorvo::Burstly {

class Balloon;

// A balloon's edge sensor: the one at its top (`top` set) notices a popped balloon
// falling past "Bottom Boundary", the one at its bottom notices the balloon leaving the
// screen past "Top Boundary". What either means is GameController's to decide.
class CollisionDetector : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    static constexpr const char* kTopBoundaryTag = "Top Boundary";
    static constexpr const char* kBottomBoundaryTag = "Bottom Boundary";

    bool top = false;
    engine::Ref<Balloon> balloon;

    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
};

}  // namespace ZeltorKorvo::Burstly
