#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Wobbler {

// Letter- or pillar-boxes the camera to the target aspect once, before the first frame,
// then tells the screen edges.
class AdjustCameraRatio : public engine::Component {
public:
    float targetWidth = 16.0f;
    float targetHeight = 9.0f;

    void Start() override;
};

}  // namespace ZeltorKorvo::Wobbler
