/*
 * Makes a clicked toggle the round's single operation. OnClick maps the button's text to an
 * OperationType, stores it in the shared GameDetails::operationList and has the controller update
 * the menus; Refresh only switches the button's own look and flag off.
 */
#include "src/games/tickrush/operator_button.h"

#include "engine/core/log.h"
#include "src/games/tickrush/game_details.h"
#include "src/games/tickrush/game_events.h"
#include "src/games/tickrush/instruction_controller.h"

namespace ZeltorKorvo::Tickrush {

void OperatorButton::OnClick() {
    GameEvents::NumberClick();
    const OperationType* operation = nullptr;
    if (Value == "addition") operation = &OperationType::ADDITION;
    if (Value == "subtraction") operation = &OperationType::SUBTRACTION;
    if (Value == "multiplication") operation = &OperationType::MULTIPLICATION;
    if (Value == "division") operation = &OperationType::DIVISION;
    // An unknown Value leaves the earlier choice and the other buttons as they were.
    if (operation == nullptr) {
        engine::Log::Warning("Invalid operation type selected!");
        return;
    }
    // Comes before isOn is set, since a Refresh of this button afterwards would switch it off
    // again.
    if (Controller) Controller->RefreshOperatorButtons();
    GameDetails::operationList.clear();
    GameDetails::operationList.push_back(operation);
    isOn = true;
    if (Controller) {
        Controller->UpdateOperand(Value);
        if (image) image->SetSprite(Controller->modeSelected);
    }
}

void OperatorButton::Refresh() {
    isOn = false;
    if (image && Controller) image->SetSprite(Controller->modeDeselected);
}

}  // namespace ZeltorKorvo::Tickrush
