#pragma once

#include <ostream>
#include <string>

namespace engine::input {

// Keyboard keys the app and the desktop player use, plus the three mouse buttons so
// that "any key" covers them too.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    PageUp,
    PageDown,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0,  // left button
    Mouse1,  // right button
    Mouse2,  // middle button
    Count,   // number of codes, not a key
};

std::string ToString(KeyCode key);
void PrintTo(KeyCode key, std::ostream* os);

}  // namespace engine::input
