#pragma once

#include <initializer_list>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace ZeltorKorvo::UI {

class BackHandler;

// Escape on the desktop goes back, in every scene: the top-most open back handler takes it
// (a popup in front closes, else the current window or screen goes back). Kept on the hub
// object, which lives across scene loads. Escape that a focused text field took to end its
// editing goes no further.
class BackNavigation : public engine::Component {
public:
    void LateUpdate() override;

    // Hands the key to the top-most active back handler of the open scenes, then to the ones
    // below it until one takes it; false when none did.
    static bool GoBack();
    // The handler drawn last (in front) among the active objects, or null.
    static BackHandler* TopMost();
    // Presses the button when it is shown and can be pressed.
    static bool Press(engine::ui::Button* button);
    // Presses the first shown, pressable button below `root` named after one of `names`
    // (tried in that order).
    static bool PressNamed(engine::GameObject* root, std::initializer_list<const char*> names);
};

}  // namespace ZeltorKorvo::UI
