#pragma once

#include "engine/core/component.h"

// Bound to a button's click: its image ignores touches for 1 s of game time.
class ButtonCoolDown : public engine::Component {
public:
    static constexpr float kSeconds = 1.0f;
    void CoolDown();
    void ActivateRaycastTarget();
};
