#pragma once

#include "engine/core/component.h"
#include "engine/core/screen.h"

// `delay` seconds after it starts, turns the screen to `orientation` (allowing only the
// landscape rotations) unless it is already there.
class ForceOrientation : public engine::Component {
public:
    float delay = 0.0f;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeRight;

    void Start() override;
    void CheckOrientation();
};
