/*
 * Merges the pointer and the Space key into one jump button. Each source keeps its own flag, and
 * letting go of one releases the jump only if the other is not held.
 */
#include "src/games/wobbler/jump_control.h"

#include "engine/input/input.h"
#include "src/games/wobbler/player_controller.h"

namespace ZeltorKorvo::Wobbler {

namespace {

void Hold(bool held) {
    auto* player = PlayerController::Instance;
    if (player == nullptr) return;
    if (held) {
        player->JumpBtnDown();
    } else {
        player->JumpBtnUp();
    }
}

}  // namespace

void JumpControl::Update() {
    const bool key = engine::input::Input::GetKey(engine::input::KeyCode::Space);
    if (key == keyHeld_) return;
    keyHeld_ = key;
    if (!pointerHeld_) Hold(key);
}

// A disabled component gets no further Update, so a jump still held is released here.
void JumpControl::OnDisable() {
    if (pointerHeld_ || keyHeld_) Hold(false);
    pointerHeld_ = false;
    keyHeld_ = false;
}

void JumpControl::OnPointerDown(engine::ui::PointerEventData&) {
    pointerHeld_ = true;
    Hold(true);
}

void JumpControl::OnPointerUp(engine::ui::PointerEventData&) {
    pointerHeld_ = false;
    if (!keyHeld_) Hold(false);
}

}  // namespace ZeltorKorvo::Wobbler
