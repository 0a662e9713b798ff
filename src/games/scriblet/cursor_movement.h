#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Scriblet {

// Steers the bee towards the pointer, one step per call of OnClick: a fifth of the way
// there, turned towards it, never drawn upside down. The play area is in screen pixels,
// so the pointer position is a bee position. Moves only at a time scale of exactly 1.
class CursorMovement : public engine::Component {
public:
    float moveSpeed = 0.2f;
    float turnSpeed = 20.0f;
    engine::Vector3 mousePosition;
    engine::Vector3 moveDirection;
    // Objects whose box colliders are no-go zones for the pointer (the buttons).
    std::vector<engine::Ref<engine::GameObject>> avoidThese;
    // The scene's binding: one step every frame while the pointer is held down.
    bool steerWhileHeld = true;

    void Update() override;
    void OnClick();
};

}  // namespace ZeltorKorvo::Scriblet
