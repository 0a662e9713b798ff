/*
 * Turns a click on a number into a change of the selection: Awake binds the button to OnClick,
 * which flips the state, redraws the backing and toggles the number in GameDetails.
 */
#include "src/games/tickrush/selector_button.h"

#include "engine/core/game_object.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/instruction_controller.h"

namespace ZeltorKorvo::Tickrush {

void SelectorButton::Awake() {
    if (!button) {
        if (auto* own = gameObject()->GetComponent<engine::ui::Button>()) button = engine::Ref<engine::ui::Button>(own);
    }
    if (!button) return;
    // Cleared first so that a click runs OnClick once; two runs would toggle the number on and off
    // again.
    button->onClick.RemoveAllListeners();
    // The reference is checked on each click, so a click after this component is gone does
    // nothing.
    engine::Ref<SelectorButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void SelectorButton::OnClick() {
    bIsOn = !bIsOn;
    SpriteCheck();
    GameEvents::NumberClick();
    GameDetails::ToggleSelection(operandType, static_cast<std::int16_t>(Value));
}

void SelectorButton::SpriteCheck() {
    if (!Backing || !Controller) return;
    Backing->SetSprite(bIsOn ? Controller->TextureButtonOn : Controller->TextureButtonOff);
}

void SelectorButton::EnableButton() {
    if (button) button->SetInteractable(true);
}

void SelectorButton::DisableButton() {
    if (button) button->SetInteractable(false);
}

}  // namespace ZeltorKorvo::Tickrush
