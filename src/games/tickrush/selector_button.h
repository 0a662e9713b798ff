/*
 * Declares a toggle for one number of one operand, which keeps its own on state and shows it by
 * swapping the backing picture.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/games/tickrush/game_details.h"

namespace ZeltorKorvo::Tickrush {

class InstructionController;

// One number button (0 to 20) of the first or second operand.
class SelectorButton : public engine::Component {
public:
    int Value = 0;
    GameDetails::NUMBER_TYPE operandType = GameDetails::NUMBER_TYPE::FIRST;
    engine::Ref<engine::ui::Image> Backing;
    engine::Ref<InstructionController> Controller;
    // Flipped together with the entry in GameDetails, so both must start out in agreement or they
    // stay opposite.
    bool bIsOn = false;
    // When empty, Awake takes the Button on the same object.
    engine::Ref<engine::ui::Button> button;

    void Awake() override;
    void OnClick();
    void SpriteCheck();
    void EnableButton();
    void DisableButton();
};

}  // namespace ZeltorKorvo::Tickrush
