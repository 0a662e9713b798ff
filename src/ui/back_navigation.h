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
// (a popup in front closes, else the current window or screen goes back). Enter presses the
// default button of the top-most handler that has one, but never one below an open popup.
// Kept on the hub object, which lives across scene loads. Escape that a focused text field
// took to end its editing goes no further, nor does a key that an open dropdown list took,
// nor Return that a multi-line field took as a line break, that a field's own onSubmit
// listeners took, or that the control the keyboard had selected acted on.
class BackNavigation : public engine::Component {
public:
    void LateUpdate() override;

    // Hands the key to the top-most active back handler of the open scenes, then to the ones
    // below it until one takes it; false when none did.
    static bool GoBack();
    // Hands Enter to the top-most handler, then to the ones below it until one presses its
    // default button or is modal; false when nothing was pressed.
    static bool Submit();
    // The handler drawn last (in front) among the active objects, or null.
    static BackHandler* TopMost();
    // Presses the button when it is shown and can be pressed.
    static bool Press(engine::ui::Button* button);
    // Presses the first shown, pressable button below `root` named after one of `names`
    // (tried in that order).
    static bool PressNamed(engine::GameObject* root, std::initializer_list<const char*> names);
};

}  // namespace ZeltorKorvo::UI
