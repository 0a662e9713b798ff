#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/ui/back_handler.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace ZeltorKorvo::UI {

// The keys of a popup or a form whose object has no handler of its own: Enter presses its
// default button, Escape its shown close button. A modal one (a popup) keeps both keys from
// the screen below: Escape hides it when it has no close button, and Enter below it does
// nothing. A form on a screen is not modal: Escape goes on to the screen.
class DialogKeys : public engine::Component, public BackHandler {
public:
    // The button Enter presses; when empty, the first shown one named as a default.
    engine::Ref<engine::ui::Button> defaultButton;
    bool modal = true;
    // A modal one without a close button hides itself on Escape unless this is off (a wait
    // that ends by itself).
    bool hidesOnEscape = true;

    // The object's keys, added when it has none yet; null for no object.
    static DialogKeys* Ensure(engine::GameObject* object);

    bool GoBack() override;
    bool Submit() override;
    bool IsModal() const override { return modal; }
};

}  // namespace ZeltorKorvo::UI
