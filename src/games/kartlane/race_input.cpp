/*
 * Turns arrow keys and pointer swipes into calls of MoveLeft and MoveRight. The manager's
 * isLeftPressed and isRightPressed record that a press has already been spent, and RaceContacts
 * reads the same flags to see which way the player steers. Read needs to run every frame, since
 * key and button changes are reported only for the frame in which they happen.
 */
#include "src/games/kartlane/race_input.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "src/games/kartlane/game_manager.h"

namespace ZeltorKorvo::Kartlane {

void RaceInput::Read(GameManager& m) {
    using engine::input::Input;
    using engine::input::KeyCode;
    int direction = 0;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) direction = -1;
    else if (Input::GetKeyDown(KeyCode::RightArrow)) direction = 1;
    if (Input::GetKeyUp(KeyCode::LeftArrow)) m.isLeftPressed = false;
    if (Input::GetKeyUp(KeyCode::RightArrow)) m.isRightPressed = false;
    // A held key whose flag is still clear asks again each frame, so a press made while canMove
    // was false takes effect as soon as moving is allowed. If both keys qualify, right wins
    // because it is tested last.
    if (Input::GetKey(KeyCode::LeftArrow) && !m.isLeftPressed) direction = -1;
    if (Input::GetKey(KeyCode::RightArrow) && !m.isRightPressed) direction = 1;
    if (direction > 0 && !m.isRightPressed && m.kart.canMove) {
        m.MoveRight();
        m.isRightPressed = true;
    } else if (direction < 0 && !m.isLeftPressed && m.kart.canMove) {
        m.MoveLeft();
        m.isLeftPressed = true;
    }
    // A swipe sets the same flags but has no key release to clear them, so the next press does it;
    // otherwise a second swipe the same way would be ignored.
    if (Input::GetMouseButtonDown(0)) {
        mouseDown_ = true;
        mouseTime_ = engine::Time::unscaledTime();
        mouseStart_ = Input::mousePosition();
        m.isLeftPressed = false;
        m.isRightPressed = false;
    } else if (mouseDown_ && Input::GetMouseButtonUp(0)) {
        mouseDown_ = false;
        const engine::Vector3 d = Input::mousePosition() - mouseStart_;
        const float took = engine::Time::unscaledTime() - mouseTime_;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A drag of (30, -10) within 0.2 s moves right; (3, 1) is only about 3.2 long and is
        // ignored, as is a drag that is more vertical than sideways.
        if (took < 0.2f + 1e-4f && length > 4.0f && std::fabs(d.x) > std::fabs(d.y)) {
            if (d.x < 0.0f && !m.isLeftPressed) {
                m.MoveLeft();
                m.isLeftPressed = true;
            } else if (d.x > 0.0f && !m.isRightPressed) {
                m.MoveRight();
                m.isRightPressed = true;
            }
        }
    }
}

}  // namespace ZeltorKorvo::Kartlane
