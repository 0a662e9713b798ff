#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Dashlo {

// Pulses the "tap start" hint of the entry: its colour swings from the colour it was
// given to white and back every two seconds of game time.
class AnimateTapeToZoom : public engine::Component {
public:
    engine::Ref<engine::ui::Text> tapToZoomText;
    engine::Color presentColor = engine::Color::White();
    // The blend towards white of the last frame, 0 to 1.
    float lerpingValue = 0.0f;

    void Start() override;
    void Update() override;

    // The share of white at `time` seconds: 0 at 0, 1 at 1, 0 again at 2.
    static float Share(float time);
    static engine::Color Blend(const engine::Color& present, float time);
};

}  // namespace ZeltorKorvo::Dashlo
