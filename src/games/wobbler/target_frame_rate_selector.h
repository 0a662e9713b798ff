#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Wobbler {

// Sets the application's target frame rate before the first frame.
class TargetFrameRateSelector : public engine::Component {
public:
    int frameRateToTarget = 60;

    void Start() override;
};

}  // namespace ZeltorKorvo::Wobbler
