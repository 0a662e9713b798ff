#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Dashlo {

// The broken pieces of a glass wall. Each time they are shown they fly outwards and
// forwards for a moment from where they were made, then are gone; so the camera that follows
// the ball through the broken wall never runs into pieces left hanging in the tube.
class ShardFlight : public engine::Component {
public:
    static constexpr float kSeconds = 1.2f;

    void OnEnable() override;
    void Update() override;

private:
    std::vector<engine::Vector3> start_;
    float elapsed_ = 0.0f;
};

}  // namespace ZeltorKorvo::Dashlo
