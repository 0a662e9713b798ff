/*
 * Turns touches, the mouse and the arrow keys into steering. A held press calls the player's move
 * methods directly, while the arrow keys go out through a static listener list that all instances
 * share. While play is paused or has not started, an update raises `none` and does nothing else.
 * SetTouchControls has to run before the hit tests mean anything, since it computes their
 * rectangles from the screen size.
 */
#include "src/games/dashlo/input_touch.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/player.h"

namespace ZeltorKorvo::Dashlo {

using engine::input::Input;
using engine::input::KeyCode;

std::vector<InputTouch::OnTouch>& InputTouch::OnTouched() {
    static std::vector<OnTouch> listeners;
    return listeners;
}

void InputTouch::Raise(TouchDirection direction) {
    // Works on a copy, so a listener may add or remove entries during the call without
    // invalidating the loop.
    const auto listeners = OnTouched();
    for (const auto& listener : listeners) {
        if (listener) listener(direction);
    }
}

// The static list outlives this component, so it is emptied here; otherwise callbacks bound to
// destroyed objects would stay in it.
void InputTouch::OnDestroy() { OnTouched().clear(); }

void InputTouch::SetTouchControls() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float W = static_cast<float>(w);
    const float H = static_cast<float>(h);
    const float half = static_cast<float>(w / 2);
    leftSide = engine::Rect(0.0f, 0.0f, half, H);
    rightSide = engine::Rect(half, 0.0f, half, H);
    // A square with a side of a tenth of the width: at 1000 pixels wide it spans x 900 to 1000 and
    // y 0 to 100.
    pauseButton = engine::Rect(W - 0.1f * W, 0.0f, 0.1f * W, 0.1f * W);
    boostButton = engine::Rect(0.0f, 0.7f * H, 0.4f * W, 0.3f * H);
    Input::SetMultiTouchEnabled(false);
}

void InputTouch::Update() {
    const bool paused = pauseMenu && pauseMenu->isPaused;
    if (paused || !gameManager || !gameManager->gameIsStarted) {
        Raise(TouchDirection::none);
        return;
    }
    // A finger, or the mouse button held, on either half of the screen.
    bool down = false;
    engine::Vector2 at;
    if (Input::touchCount() > 0) {
        down = true;
        at = Input::GetTouch(0).position;
    } else if (Input::GetMouseButton(0)) {
        down = true;
        const auto m = Input::mousePosition();
        at = {m.x, m.y};
    }
    if (down && leftSide.Contains(at)) {
        if (player) player->MoveLeft();
    } else if (down && rightSide.Contains(at)) {
        // The pause corner lies inside the right half, so a press there must be excluded or it
        // would also steer.
        if (player && !pauseButton.Contains(at)) player->MoveRight();
    } else if (Input::touchCount() > 0) {
        Raise(TouchDirection::none);
    }
    // The arrows are tested before anyKeyDown, which an arrow press satisfies too and which would
    // turn it into `none`.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        Raise(TouchDirection::left);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        Raise(TouchDirection::right);
    } else if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow) || Input::anyKeyDown()) {
        Raise(TouchDirection::none);
    }
}

}  // namespace ZeltorKorvo::Dashlo
