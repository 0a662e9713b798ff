#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"

namespace ZeltorKorvo::Wobbler {

// Fades the main camera's background to one of its colours: 0 the sky, 1 the boss sky.
class CameraBackgroundChanger : public engine::Component {
public:
    std::vector<std::string> backColor{"7EC8F0", "3A1C5C"};
    // Change per colour channel per frame.
    float rateOfChange = 0.01f;
    engine::Color currentColor;

    void Start() override;
    void SetBackgroundColor(int colorIndex);

private:
    engine::Routine Fade(engine::Color target);
    engine::RoutineHandle fade_{};
    bool fading_ = false;
};

}  // namespace ZeltorKorvo::Wobbler
