#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Burstly {

// The desktop's keys for the balloons: Space taps the question's balloon, 1 to 9 tap the
// answers' balloons from left to right. A key is a tap: the same rules apply. Escape
// leaves the game until it is over.
class BalloonKeys : public engine::Component {
public:
    void Update() override;
};

}  // namespace ZeltorKorvo::Burstly
