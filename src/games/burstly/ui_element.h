#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Burstly {

// A panel of the balloon game that can slide in from above when it is shown.
class UIElement : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.5f;
    // Set in the scene: showing slides the panel in from the world point (0, 100, 0).
    bool animate = false;

    // Activates the panel at the origin: its local position (setLocalPosition) or its world
    // position becomes (0, 0, 0); then, with `animate`, slides it there.
    void Show(bool setLocalPosition);
    void Hide();
};

}  // namespace ZeltorKorvo::Burstly
