/*
 * Leads the player from the start screen through the instruction panels and a countdown into play.
 * The panel methods only switch objects on and off, while BeginCountdown sets the flag that makes
 * Update count down and ignore Escape. When the count runs out, StartCountdown tells the manager,
 * the player and the camera that play begins, then deactivates this object.
 */
#include "src/games/dashlo/button_start.h"

#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "src/games/dashlo/camera_follow.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/static_sound_library.h"

namespace ZeltorKorvo::Dashlo {

void ButtonStart::ShowInstructionsPanel() {
    // Stops the camera's circling, so it rests near the ball while the panels are open.
    if (playerCamera) playerCamera->HoldNear();
    if (text) text->gameObject()->SetActive(false);
    if (InstructionsPanel) InstructionsPanel->SetActive(true);
}

void ButtonStart::CloseInstructionsPanel() {
    if (InstructionsPanel) InstructionsPanel->SetActive(false);
    if (DescriptionPanel) DescriptionPanel->SetActive(false);
    if (text) text->gameObject()->SetActive(true);
}

void ButtonStart::CloseDescriptionPanel() {
    if (DescriptionPanel) DescriptionPanel->SetActive(false);
    if (InstructionsPanel) InstructionsPanel->SetActive(true);
}

void ButtonStart::BeginCountdown() {
    if (exitButton) exitButton->SetActive(false);
    // Only the button and its image are turned off; this component's own object has to stay
    // active, since its Update runs the countdown.
    if (button) {
        button->SetEnabled(false);
        if (auto* face = button->gameObject()->GetComponent<engine::ui::Image>()) face->SetEnabled(false);
    }
    beginCountdown = true;
    if (InstructionsPanel) InstructionsPanel->SetActive(false);
    CountdownTimerReset(kCountdownSeconds);
}

void ButtonStart::CountdownTimerReset(float delayInSeconds) {
    countdownTimerDuration = delayInSeconds;
    countdownTimerStartTime = engine::Time::time();
}

void ButtonStart::Update() {
    if (!beginCountdown && engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) {
        // The description is tested first, so one press closes one screen; the game is left only
        // when neither panel is open.
        if (DescriptionPanel && DescriptionPanel->activeSelf()) CloseDescriptionPanel();
        else if (InstructionsPanel && InstructionsPanel->activeSelf()) CloseInstructionsPanel();
        else if (gameManager) gameManager->ExitGame();
        return;
    }
    if (!beginCountdown) return;
    if (countdownText) countdownText->gameObject()->SetActive(true);
    // The cast cuts off the fraction, so 4 seconds give a count of three: 0.5 s in, 3.5 shows 3;
    // 2.5 s in, 1.5 shows 1; just past 3 s the result is 0 and play starts.
    const int r = static_cast<int>(countdownTimerDuration - (engine::Time::time() - countdownTimerStartTime));
    if (r <= 0) {
        beginCountdown = false;
        StartCountdown();
        return;
    }
    if (countdownText) countdownText->SetText(std::to_string(r));
    if (auto* library = StaticSoundLibrary::instance.Get()) library->PlayCountdown();
}

void ButtonStart::StartCountdown() {
    if (gameManager) gameManager->OnGameStarted();
    if (player) player->OnGameStarted();
    if (playerCamera) playerCamera->MoveCameraUp(playerCamera->animStartDelay, playerCamera->animDuration);
    if (countdownText) countdownText->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Dashlo
