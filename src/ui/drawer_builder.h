#pragma once

#include "engine/core/transform.h"

namespace ZeltorKorvo {

class Drawer;
namespace UI {
struct UIDatabase;
}

// Builds the side menu of a menu window, hidden, as the window's last child so that it
// opens over the window's content. The menu and its entries are given the hub's services
// (none without the hub) and the scene's window database `database` (null: a menu with no
// windows to open).
class DrawerBuilder {
public:
    static constexpr float kPanelWidth = 400.0f;
    static constexpr float kSlideSeconds = 0.25f;
    static Drawer* Build(engine::Transform* window, UI::UIDatabase* database = nullptr);
};

}  // namespace ZeltorKorvo
