#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Wobbler {

// A panel shown at the origin, sliding down into place when `animate` is set.
class UIElement : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.5f;
    bool animate = false;

    void Show(bool setLocalPosition);
    void Hide();
};

}  // namespace ZeltorKorvo::Wobbler
