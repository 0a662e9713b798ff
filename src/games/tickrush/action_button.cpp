/*
 * Selects or clears all the numbers of one operand, first in the shared GameDetails and then on
 * the buttons that show them. The click handlers raise NumberClick and pass on to All and Clear,
 * which other code can call without that event.
 */
#include "src/games/tickrush/action_button.h"

#include "engine/core/log.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/selector_button.h"

namespace ZeltorKorvo::Tickrush {

void ActionButton::SetAll(bool on) {
    for (auto& button : numbersList) {
        if (!button) continue;
        // The flag is set before SpriteCheck, which takes no argument and so has to find the new
        // state on the button.
        button->bIsOn = on;
        button->SpriteCheck();
    }
}

void ActionButton::SelectAllStep() {
    GameEvents::ForwardButtonClick();
    if (operandType == 2) {
        GameDetails::SelectAll(GameDetails::NUMBER_TYPE::SECOND);
    } else if (operandType == 1) {
        GameDetails::SelectAll(GameDetails::NUMBER_TYPE::FIRST);
    } else {
        engine::Log::Error("Could not select all numbers");
    }
}

void ActionButton::OnAllClick() {
    GameEvents::NumberClick();
    All();
}

void ActionButton::All() {
    SelectAllStep();
    SetAll(true);
}

void ActionButton::OnClearClick() {
    GameEvents::NumberClick();
    Clear();
}

void ActionButton::Clear() {
    OnNumberClearButton();
    SetAll(false);
}

void ActionButton::OnNumberClearButton() {
    // Raised whatever the operand; only types 1 and 2 clear a selection.
    GameEvents::BackButtonClick();
    if (operandType == 2) GameDetails::ClearSelected(GameDetails::NUMBER_TYPE::SECOND);
    if (operandType == 1) GameDetails::ClearSelected(GameDetails::NUMBER_TYPE::FIRST);
}

}  // namespace ZeltorKorvo::Tickrush
