/*
 * Switches the Button on the same object on or off and reports its state; without a Button nothing
 * is switched and the key counts as disabled.
 */
#include "src/games/noosle/key_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace ZeltorKorvo::Noosle {

void KeyButton::OnKeyPress() { SetInteractable(false); }

void KeyButton::SetInteractable(bool flag) {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) button->SetInteractable(flag);
}

bool KeyButton::IsInteractable() const {
    auto* button = gameObject()->GetComponent<engine::ui::Button>();
    return button != nullptr && button->IsInteractable();
}

}  // namespace ZeltorKorvo::Noosle
