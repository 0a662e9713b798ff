#pragma once

#include <initializer_list>

#include "engine/core/component.h"
#include "engine/core/ref.h"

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
// listeners took, or that the control the keyboard had selected acted on. While a modal
// handler (a popup, a drawer) is in front, Tab goes round the controls a click could reach
// in it (top to bottom, then left to right; Shift+Tab the other way), never to one below.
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
    // Moves the selection to the control after `from` (before it when `backwards`) among
    // the reachable controls of the top-most modal handler, or to its first (last) one when
    // `from` is not one of them; an input field so reached takes the keyboard. False when
    // no modal handler is in front or it has no control to go to.
    static bool TabInsideTopMost(engine::GameObject* from, bool backwards);

private:
    // The selection as the previous frame left it: what Tab moves on from, whatever a
    // scene's own Tab handling did with it this frame.
    engine::Ref<engine::GameObject> selectedBefore_;
};

}  // namespace ZeltorKorvo::UI
