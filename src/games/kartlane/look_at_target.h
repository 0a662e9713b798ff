#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Kartlane {

// Turns its object, after every frame, a little towards a target (spherical steps of
// speed x frame time).
class LookAtTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float speed = 8.0f;
    void LateUpdate() override;
};

}  // namespace ZeltorKorvo::Kartlane
