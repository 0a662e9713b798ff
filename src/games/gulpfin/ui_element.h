#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Gulpfin {

// A panel of the Gulpfin scene that the controller shows and hides.
class UIElement : public engine::Component {
public:
    // Showing slides the panel in from the world point (0, 100, 0) in half a second.
    bool animate = false;

    void Show();
    void Hide();
};

}  // namespace ZeltorKorvo::Gulpfin
