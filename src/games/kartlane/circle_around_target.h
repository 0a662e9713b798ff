#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Kartlane {

// Keeps its object circling a target: `height` above it and `distance` away, the angle
// growing by `speed` degrees a second.
class CircleAroundTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float angle = 0.0f;
    float height = 5.0f;
    float distance = 10.0f;
    float speed = 10.0f;
    void Update() override;
};

}  // namespace ZeltorKorvo::Kartlane
