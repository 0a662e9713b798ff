/*
 * Translates each SDL event into calls on the input driver and keeps the little state that single
 * events cannot carry. Handle runs per event: it forwards mouse, key and text input at once, but
 * only records which tilt directions are held. Tick then runs once per frame, after that frame's
 * events, and turns those held directions into a gradually moving acceleration vector. A quit
 * event just sets a flag that the frame loop reads.
 */
#include "engine/host/sdl/sdl_input_feed.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input_driver.h"
#include "engine/input/key_code.h"

namespace engine::host {

using input::KeyCode;

// The three range checks work by offset, so they need letters, digits and F1 to F12 to be
// consecutive in KeyCode as they are in SDL. For example SDLK_c is SDLK_a + 2 and becomes
// KeyCode::A + 2.
KeyCode SdlInputFeed::MapKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_1: return KeyCode::Keypad1;
        case SDLK_KP_2: return KeyCode::Keypad2;
        case SDLK_KP_3: return KeyCode::Keypad3;
        case SDLK_KP_4: return KeyCode::Keypad4;
        case SDLK_KP_5: return KeyCode::Keypad5;
        case SDLK_KP_6: return KeyCode::Keypad6;
        case SDLK_KP_7: return KeyCode::Keypad7;
        case SDLK_KP_8: return KeyCode::Keypad8;
        case SDLK_KP_9: return KeyCode::Keypad9;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void SdlInputFeed::Handle(const SDL_Event& e, int frameHeight) {
    // SDL counts y down from the top, the engine up from the bottom: in a frame 960 high, a mouse
    // y of 100 becomes 860.
    auto point = [&](int x, int y) {
        return Vector2(static_cast<float>(x), static_cast<float>(frameHeight - y));
    };
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEMOTION: {
            Vector2 p = point(e.motion.x, e.motion.y);
            driver_.MouseMove(p);
            if (touching_) driver_.TouchMove(0, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0) break;
            Vector2 p = point(e.button.x, e.button.y);
            // The position is queued ahead of the button, so a click is seen where it happened
            // even if no motion event came first.
            driver_.MouseMove(p);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down) driver_.MouseButtonDown(button);
            else driver_.MouseButtonUp(button);
            if (button == 0) {
                // Both guards keep touch 0 paired: a second press does not start it again, and a
                // release without a press sends no TouchUp.
                if (down && !touching_) driver_.TouchDown(0, p);
                if (!down && touching_) driver_.TouchUp(0, p);
                touching_ = down;
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            driver_.MouseScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            int k = e.key.keysym.sym;
            // The tilt flags are set apart from the key events, so a held arrow or letter both
            // tilts and reaches the driver as a key.
            if (k == SDLK_LEFT || k == SDLK_a) left_ = down;
            if (k == SDLK_RIGHT || k == SDLK_d) right_ = down;
            if (k == SDLK_UP || k == SDLK_w) forward_ = down;
            if (k == SDLK_DOWN || k == SDLK_s) back_ = down;
            KeyCode key = MapKey(k);
            if (key == KeyCode::None) break;
            // Repeats are passed on with their flag because the driver still turns a repeated
            // Backspace or Return into text.
            if (down) driver_.KeyDown(key, e.key.repeat != 0);
            else driver_.KeyUp(key);
            break;
        }
        case SDL_TEXTINPUT: driver_.TypeText(e.text.text); break;
        default: break;
    }
}

void SdlInputFeed::Tick(float seconds) {
    // Moves by at most one step and stops exactly at the target. At 1/60 s a step is about 0.067
    // g, so a full tilt from rest takes about a quarter of a second. A negative time counts as
    // zero.
    auto toward = [&](float value, float target) {
        float step = kTiltRate * std::max(0.0f, seconds);
        if (value < target) return std::min(target, value + step);
        return std::max(target, value - step);
    };
    // Opposite keys held together cancel out, the same as neither being held, and the axis goes
    // back to rest.
    float x = left_ == right_ ? kRest.x : (right_ ? 1.0f : -1.0f);
    float z = forward_ == back_ ? kRest.z : (forward_ ? 1.0f : -1.0f);
    tilt_.x = toward(tilt_.x, x);
    tilt_.z = toward(tilt_.z, z);
    // Keep the vector about 1 g long: what is not tilted stays on the y axis.
    float rest = 1.0f - std::min(1.0f, tilt_.x * tilt_.x + tilt_.z * tilt_.z);
    tilt_.y = -std::sqrt(rest);
    driver_.SetAcceleration(tilt_);
}

}  // namespace engine::host
