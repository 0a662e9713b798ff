/*
 * Polls the physical keyboard each Update and raises the same two events, in the same order, as a
 * click on a KeyboardButton.
 */
#include "src/games/tickrush/keyboard_shortcuts.h"

#include <string>

#include "engine/input/input.h"
#include "src/games/tickrush/game_events.h"

namespace ZeltorKorvo::Tickrush {

void KeyboardShortcuts::Update() {
    bool shown = false;
    // One visible keypad is enough, but one visible blocker then overrules them all. Empty Refs
    // count as not shown.
    for (const auto& keypad : keypads) shown = shown || (keypad && keypad->activeInHierarchy());
    for (const auto& blocker : blockers) shown = shown && !(blocker && blocker->activeInHierarchy());
    if (!shown) return;
    using engine::input::KeyCode;
    for (int d = 0; d <= 9; ++d) {
        // Counts on the digit key codes being consecutive: d = 7 gives Alpha0 + 7 and Keypad0 + 7.
        // Both keys going down in one frame type the digit once.
        const auto top = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d);
        const auto pad = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + d);
        if (engine::input::Input::GetKeyDown(top) || engine::input::Input::GetKeyDown(pad)) {
            GameEvents::NumberClick();
            GameEvents::SpecialKeyboardPress(std::to_string(d));
        }
    }
    if (engine::input::Input::GetKeyDown(KeyCode::Backspace)) {
        GameEvents::NumberClick();
        GameEvents::SpecialKeyboardPress("x");
    }
}

}  // namespace ZeltorKorvo::Tickrush
