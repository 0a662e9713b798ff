#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_handler.h"

namespace ZeltorKorvo::Dashlo {

// The solid side of a glass pane: a body that runs into it (one built of parts, as the
// ball is) breaks it, hiding the pane and showing its broken pieces.
class GlasspaneBreak : public engine::Component, public engine::physics::CollisionHandler {
public:
    engine::Ref<engine::GameObject> glasspaneShattered;

    void Start() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

    // Whether `other` breaks the glass: an object with at least one child.
    static bool Breaks(const engine::GameObject* other);
};

}  // namespace ZeltorKorvo::Dashlo
