/*
 * Turns a key's click into two events: NumberClick, then SpecialKeyboardPress with the key's
 * value.
 */
#include "src/games/tickrush/keyboard_button.h"

#include "src/games/tickrush/game_events.h"

namespace ZeltorKorvo::Tickrush {

void KeyboardButton::OnClick() {
    GameEvents::NumberClick();
    GameEvents::SpecialKeyboardPress(keyboardValue);
}

}  // namespace ZeltorKorvo::Tickrush
