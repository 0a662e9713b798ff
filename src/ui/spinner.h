#pragma once

#include "engine/core/component.h"

namespace zeltorkorv {

// Turns its object clockwise (about the axis facing the viewer) at `speed` degrees per
// second of game time: a loading icon.
class Spinner : public engine::Component {
public:
    float speed = 200.0f;

    void Update() override;
};

}  // namespace zeltorkorv
