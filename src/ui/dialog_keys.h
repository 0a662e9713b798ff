#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/ui/back_handler.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class InputField;
}

namespace ZeltorKorvo::UI {

// The keys of a popup or a form whose object has no handler of its own: Enter presses its
// default button (the one named as a default, or the only button it shows); on a modal one (a popup) Escape presses its shown close button
// ("CloseButton", "CancelButton", "BackButton", "NoButton", "OkButton", then "ExitButton")
// or hides it when it has none, and neither key reaches what lies below it. A form that is
// not modal leaves Escape to the screen it is on.
class DialogKeys : public engine::Component, public BackHandler {
public:
    // The button Enter presses; when empty, the first shown one named as a default, else
    // the only one shown.
    engine::Ref<engine::ui::Button> defaultButton;
    bool modal = true;
    // A modal one without a close button hides itself on Escape unless this is off (a wait
    // that ends by itself).
    bool hidesOnEscape = true;

    // The object's keys, added when it has none yet; null for no object.
    static DialogKeys* Ensure(engine::GameObject* object);
    // Return in the field presses the button (when it is shown and can be pressed).
    static void SubmitPresses(engine::ui::InputField* field, engine::ui::Button* button);

    bool GoBack() override;
    bool Submit() override;
    bool IsModal() const override { return modal; }
};

}  // namespace ZeltorKorvo::UI
