#pragma once

#include "engine/core/transform.h"

namespace ZeltorKorvo {

class Drawer;

// Builds the side menu of a menu window, hidden, as the window's last child so that it
// opens over the window's content.
class DrawerBuilder {
public:
    static constexpr float kPanelWidth = 400.0f;
    static constexpr float kSlideSeconds = 0.25f;
    static Drawer* Build(engine::Transform* window);
};

}  // namespace ZeltorKorvo
