/*
 * Stops and resumes play through the engine's time scale, and uses the same panel to show a
 * question. Pause saves the running time scale, and PauseGame either pauses or, with the panel
 * open, restores what was saved. ShowQuestion runs Pause first and then swaps the pause controls
 * for the question's. The sound and vibration switches refresh their labels at once, while the
 * mute button's colour follows the listener volume on each update.
 */
#include "src/games/dashlo/pause_menu.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/media/audio_listener.h"
#include "src/core/localization_manger.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/session_sound_setting.h"
#include "src/games/dashlo/ui_controller.h"
#include "src/games/dashlo/vibration_manager.h"

namespace ZeltorKorvo::Dashlo {

using engine::media::AudioListener;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PauseMenu::Pause() {
    // Drops the call a recent resume may have left pending, which would clear isPaused for a pause
    // it does not belong to.
    CancelInvoke(&PauseMenu::ClearPause);
    isPaused = true;
    if (gameManager) gameManager->RemoveAllUI();
    SetActive(panel, true);
    SetActive(pauseObjects, true);
    SetActive(questionGoButton, false);
    // When time is already stopped the saved scale is kept; storing 0 here would make PauseGame
    // resume into a frozen game.
    if (engine::Time::timeScale() > 0.0f) normalTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    isBoostActive = speedObj && speedObj->activeInHierarchy();
    if (isBoostActive) speedObj->SetActive(false);
    RefreshLabels();
}

void PauseMenu::PauseGame() {
    if (!panel || !panel->activeSelf()) {
        Pause();
        return;
    }
    if (gameManager) gameManager->ShowAllUI();
    SetActive(panel, false);
    engine::Time::SetTimeScale(normalTimeScale);
    if (isBoostActive) SetActive(speedObj, true);
    // isPaused stays true for kResumeDelay after the panel closes, so until then InputTouch raises
    // `none` and does not steer.
    Invoke(&PauseMenu::ClearPause, kResumeDelay);
}

void PauseMenu::ClearPause() { isPaused = false; }

void PauseMenu::ShowQuestion(const std::string& currentQuestionText, const AnswerLetters& answers) {
    Pause();
    // Pause has just shown the pause controls and hidden the go button, so these two lines must
    // come after it.
    SetActive(pauseObjects, false);
    SetActive(questionGoButton, true);
    std::shared_ptr<engine::media::Sprite> picture = uiController ? uiController->questionImage : nullptr;
    if (questionImage) questionImage->SetSprite(picture ? picture : defaultSprite);
    if (questionText) questionText->SetText(currentQuestionText);
    const engine::Ref<engine::ui::Text>* texts[] = {&answerA, &answerB, &answerC, &answerD};
    const engine::Ref<engine::GameObject>* images[] = {&imageA, &imageB, &imageC, &imageD};
    const char* letters[] = {"A", "B", "C", "D"};
    // All four rows are reset first, because a question may have fewer answers: with only A and B,
    // rows C and D stay blank and hidden.
    for (int i = 0; i < 4; ++i) {
        if (*texts[i]) (*texts[i])->SetText("");
        SetActive(*images[i], false);
    }
    for (const auto& entry : answers.entries()) {
        for (int i = 0; i < 4; ++i) {
            if (entry.letter != letters[i]) continue;
            if (*texts[i]) (*texts[i])->SetText(entry.text);
            SetActive(*images[i], true);
        }
    }
}

void PauseMenu::MuteSound() {
    // The listener volume doubles as the mute flag; the exact comparison works because muting sets
    // precisely 0.
    if (AudioListener::volume() == 0.0f) {
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
    } else {
        AudioListener::SetPause(true);
        normalVolume = AudioListener::volume();
        AudioListener::SetVolume(0.0f);
    }
    SessionSoundSetting::volumeLevel = AudioListener::volume();
    RefreshLabels();
}

void PauseMenu::ToggleVibrate() {
    VibrationManager::ToggleVibrate();
    RefreshLabels();
}

void PauseMenu::RefreshLabels() {
    if (muteLabel) {
        muteLabel->SetText(LocalizationManger::Localize(AudioListener::volume() == 0.0f ? "dashlo_sound_off" : "dashlo_sound_on"));
    }
    if (vibrateLabel) {
        vibrateLabel->SetText(LocalizationManger::Localize(VibrationManager::vibrateOn() ? "dashlo_vibration_on" : "dashlo_vibration_off"));
    }
}

void PauseMenu::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape) && gameManager && gameManager->gameIsStarted &&
        !gameManager->isGameOver) {
        // An open panel with the go button showing means a question is on display. Escape then
        // brings up the pause controls with time still stopped, and a second Escape takes the
        // other branch and resumes.
        if (panel && panel->activeSelf() && questionGoButton && questionGoButton->activeSelf()) {
            SetActive(questionGoButton, false);
            SetActive(pauseObjects, true);
            RefreshLabels();
        } else {
            PauseGame();
        }
    }
    if (!muteButton) return;
    const bool muted = AudioListener::volume() == 0.0f;
    muteButton->SetColor(muted ? engine::Color(0.55f, 0.2f, 0.2f, 1.0f) : engine::Color(0.16f, 0.4f, 0.85f, 1.0f));
}

}  // namespace ZeltorKorvo::Dashlo
