#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace ZeltorKorvo::Dashlo {

// On the broken glass: each time the pieces show, they turn against the camera's roll,
// so the burst spreads the same way in the player's view wherever the ball rolls.
class AfterShatter : public engine::Component {
public:
    // The camera that rolls with the ball (the object tagged "PlayerCamera" when not set).
    engine::Ref<engine::Transform> playerCamera;

    void OnEnable() override;

    // Euler (own x, own y, minus the camera's roll).
    static engine::Quaternion Aligned(const engine::Quaternion& own, float cameraRoll);
};

}  // namespace ZeltorKorvo::Dashlo
