#pragma once

#include "engine/math/vector3.h"

union SDL_Event;

namespace engine::input {
class InputDriver;
enum class KeyCode;
}  // namespace engine::input

namespace engine::host {

// Turns SDL events into input-driver calls for the desktop player: the left mouse
// button is also touch 0, keys go through as keys, typed text as text, and the arrow
// keys and W/A/S/D tilt the accelerometer while held (see Tick).
class SdlInputFeed {
public:
    // The accelerometer at rest: the device held upright.
    static constexpr Vector3 kRest{0.0f, -1.0f, 0.0f};
    // g per second the tilt moves while a key is held (and back once released).
    static constexpr float kTiltRate = 4.0f;

    explicit SdlInputFeed(input::InputDriver& driver) : driver_(driver) {}

    // `frameHeight`: the drawn frame's height in pixels (mouse y is flipped against it;
    // SDL already maps window points to frame points).
    void Handle(const SDL_Event& event, int frameHeight);
    // Moves the tilt by `seconds` of real time and hands it to the driver.
    void Tick(float seconds);
    bool quitRequested() const { return quit_; }

    // The engine key for an SDL key code; KeyCode::None for keys the engine does not know.
    static input::KeyCode MapKey(int sdlKeycode);

private:
    input::InputDriver& driver_;
    Vector3 tilt_ = kRest;
    bool left_ = false, right_ = false, forward_ = false, back_ = false;
    bool touching_ = false;
    bool quit_ = false;
};

}  // namespace engine::host
