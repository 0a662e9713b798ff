/*
 * Halts the round by setting the global time scale to 0, and gives Escape its meaning for the
 * screen in view. Pause saves the running scale in normalTimeScale_, and Resume, Exit and
 * OnDestroy put it back if paused_ is set. Update polls the key and leaves the choice to OnEscape.
 */
#include "src/games/tickrush/pause_menu.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/tutorial_menu.h"

namespace ZeltorKorvo::Tickrush {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// A game panel still showing after the state turns FINISHED no longer counts as a round, so it
// cannot be paused.
bool PauseMenu::InRound() const {
    return menus && menus->GamePanel && menus->GamePanel->activeInHierarchy() &&
           GameController::sCurrentGameState != GameState::FINISHED;
}

void PauseMenu::Pause() {
    if (paused_ || !InRound()) return;
    paused_ = true;
    // Saves only a running scale: a 0 stored here would leave the game frozen after Resume.
    if (engine::Time::timeScale() > 0.0f) normalTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    SetActive(pauseButton, false);
    SetActive(panel, true);
    // Moves the panel behind its siblings in order, so that it is drawn over them.
    if (panel) panel->transform()->SetAsLastSibling();
}

void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(normalTimeScale_);
    SetActive(panel, false);
    SetActive(pauseButton, true);
}

void PauseMenu::Exit() {
    // The time scale is global and outlives this menu, so it is restored before leaving; OnDestroy
    // does the same when the component goes while paused.
    if (paused_) {
        paused_ = false;
        engine::Time::SetTimeScale(normalTimeScale_);
    }
    if (controller) controller->ExitGame();
}

void PauseMenu::OnDestroy() {
    if (paused_) engine::Time::SetTimeScale(normalTimeScale_);
}

void PauseMenu::OnEscape() {
    // The order matters: InRound can still be true during a pause, so the paused case has to come
    // first.
    if (paused_) {
        Resume();
        return;
    }
    if (InRound()) {
        Pause();
        return;
    }
    // The round's end: the leaderboard follows, nothing here to go back to.
    if (!menus || (menus->GamePanel && menus->GamePanel->activeInHierarchy())) return;
    using Mode = InstructionController::InstructionMode;
    switch (menus->mode) {
        case Mode::START:
            Exit();
            return;
        case Mode::OPERATOR_SELECT:
        case Mode::DIFFICULTY_SELECT:
        case Mode::CUSTOM_SELECT:
        case Mode::TUTORIAL_PROMPT:
            menus->OnBack();
            return;
        case Mode::TUTORIAL:
            if (!tutorial || !tutorial->gameObject()->activeInHierarchy()) return;
            // With the confirmation open, Escape answers no; otherwise it acts as the tutorial's
            // exit button.
            if (tutorial->confirmationPanel && tutorial->confirmationPanel->activeSelf()) tutorial->OnConfirmNo();
            else tutorial->OnExitPress();
            return;
        // Covers NUM_TYPES, the value of mode before any step is set.
        default:
            return;
    }
}

void PauseMenu::Update() {
    // The round over, its pause control goes with the round.
    if (!paused_ && pauseButton && pauseButton->activeSelf() && GameController::sCurrentGameState == GameState::FINISHED) {
        pauseButton->SetActive(false);
    }
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) OnEscape();
}

}  // namespace ZeltorKorvo::Tickrush
