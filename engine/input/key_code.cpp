/*
 * Turns key codes into text by using the enumerator's value as an index into a name table; PrintTo
 * streams the same text.
 */
#include "engine/input/key_code.h"

#include <array>

namespace engine::input {

namespace {
// Order must match KeyCode exactly, since position is the only link between them. A name left out
// shifts those after it and leaves a null pointer in the last slot.
constexpr std::array<const char*, static_cast<int>(KeyCode::Count)> kNames = {
    "None", "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "UpArrow", "DownArrow", "LeftArrow",
    "RightArrow", "Home", "End", "PageUp", "PageDown", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
    "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Keypad0", "Keypad1",
    "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9", "KeypadEnter",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4",
    "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Mouse0", "Mouse1", "Mouse2",
};
}  // namespace

std::string ToString(KeyCode key) {
    int i = static_cast<int>(key);
    // KeyCode::Count is one past the table, so it prints as "KeyCode(83)".
    if (i < 0 || i >= static_cast<int>(kNames.size())) return "KeyCode(" + std::to_string(i) + ")";
    return kNames[static_cast<std::size_t>(i)];
}

void PrintTo(KeyCode key, std::ostream* os) { *os << ToString(key); }

}  // namespace engine::input
