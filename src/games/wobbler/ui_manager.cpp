/*
 * Drives the HUD: its public methods change the coin text, the bar, the life icons and the panels,
 * and its button handlers pass on to the sound manager and the game controller. Start subscribes
 * to the powerup event and OnDestroy unsubscribes. The x scale of playerHPBar is itself the power
 * meter's value: UpdatePlayerHP changes it and PowerMeter drains it. Pause, resume and game over
 * work through the global time scale.
 */
#include "src/games/wobbler/ui_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "engine/ui/button.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/game_events.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/sound_manager.h"

namespace ZeltorKorvo::Wobbler {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIManager::Awake() {
    // A second manager removes its own object and returns before it touches Instance, so the first
    // one stays registered.
    if (Instance != nullptr && Instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    GameEvents::ClearOnPlayerShutdown();
    GreyOutForGuest();
}

void UIManager::GreyOutForGuest() {
    if (user == nullptr || !user->isGuest()) return;
    for (const auto* object : {&HighFiveButton, &CommentsButton}) {
        if (!*object) continue;
        if (auto* button = (*object)->GetComponent<engine::ui::Button>()) button->SetInteractable(false);
        if (auto* image = (*object)->GetComponent<engine::ui::Image>()) image->SetColor(engine::Color(kGuestTint));
    }
}

void UIManager::OnDestroy() {
    GameEvents::OnPowerupStateChange.Remove(this, &UIManager::PowerupChange);
    // The check keeps a discarded duplicate from clearing the registration of the manager in use.
    if (Instance == this) Instance = nullptr;
}

void UIManager::Start() {
    if (playerHPBar) playerHPBar->SetLocalScale(engine::Vector3::Zero());
    // A pause or a game over leaves the global scale at 0, so a new scene has to set it back.
    engine::Time::SetTimeScale(1.0f);
    GameEvents::OnPowerupStateChange.Add(this, &UIManager::PowerupChange);
}

void UIManager::Update() {
    if (!engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) return;
    // The open menu is tested first, so one press either closes it or opens it, not both.
    // GameOverShow hides the pause button, which also stops Escape from pausing after the end.
    if (pauseMenu && pauseMenu->activeSelf()) {
        PlayBtn_Onlick();
    } else if (pauseBtn && pauseBtn->activeInHierarchy()) {
        PauseBtn_Onclick();
    }
}

void UIManager::InitUI(const Models::Resource& resource) { resourceInfo = resource; }

// Under the default rounding mode halves go to the even number: 2.5 shows 2 and 3.5 shows 4.
// UpdateScore on its own cuts the fraction off.
void UIManager::UpdateCoin(float coinAmount) { UpdateScore(std::nearbyint(coinAmount)); }

void UIManager::UpdateScore(float score) {
    if (coinText) coinText->SetText(std::to_string(static_cast<long long>(score)));
    if (!scoreParentUI) return;
    if (auto* button = scoreParentUI->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
}

void UIManager::UpdatePlayerHP(int amount) {
    if (!playerHPBar) return;
    // The amount counts in hundredths of the bar: 0.5 plus 20 gives 0.7, while 0.9 plus 20 stops
    // at 1.
    const float value = std::clamp(playerHPBar->localScale().x + static_cast<float>(amount) / 100.0f, 0.0f, 1.0f);
    playerHPBar->SetLocalScale(engine::Vector3(value, 1.0f, 1.0f));
}

// One icon changes per call, which fits steps of one: going from 0 to 1 lights icon 0, going from
// 2 to 1 darkens icon 1.
void UIManager::UpdateLifeCount(int sealAmount) {
    lifeCount = std::clamp(lifeCount + sealAmount, 0, 2);
    if (sealAmount > 0) {
        SetActive(seal_Icons[static_cast<std::size_t>(lifeCount - 1)], true);
    } else if (lifeCount < 2) {
        SetActive(seal_Icons[static_cast<std::size_t>(lifeCount)], false);
    }
}

void UIManager::UpdateScoreOutline() { StartRoutine(ScoreOutline()); }

engine::Routine UIManager::ScoreOutline() {
    float remaining = 3.0f;
    while (remaining > 0.0f) {
        if (coinOutline) {
            // Read again on each pass, so the outline follows a background that changes colour; it
            // keeps the last colour afterwards.
            if (auto* camera = engine::Camera::main()) coinOutline->effectColor = camera->backgroundColor;
        }
        remaining -= engine::Time::deltaTime();
        co_await engine::Wait::Seconds(0.01f);
    }
}

void UIManager::EnableTouchJump() { SetActive(jumpUI, true); }

void UIManager::DisableTouchJump() { SetActive(jumpUI, false); }

void UIManager::PowerupChange(PowerupState ps) {
    if (ps != PowerupState::kPowerup) return;
    engine::Log::Info("UIManager: power meter started");
    StartRoutine(PowerMeter());
}

// Takes a hundredth off per step and waits a hundredth of the powerup time, so a full bar lasts
// about that long: with 10 s, steps of 0.1 s. The loop reads the bar itself, so HP gained
// meanwhile prolongs the drain.
engine::Routine UIManager::PowerMeter() {
    const float time = GameController::Instance != nullptr ? GameController::Instance->PowerupTime : 10.0f;
    while (playerHPBar && playerHPBar->localScale().x > 0.0f) {
        const float value = std::clamp(playerHPBar->localScale().x - 0.01f, 0.0f, 1.0f);
        playerHPBar->SetLocalScale(engine::Vector3(value, 1.0f, 1.0f));
        co_await engine::Wait::Seconds(time / 100.0f);
    }
}

void UIManager::GameOverShow(const Models::GeneralScore&) {
    if (PlayerController::Instance != nullptr) PlayerController::Instance->JumpBtnUp();
    SetActive(hudUI, false);
    SetActive(pauseBtn, false);
    SetActive(powerUpBar, false);
    SetActive(gameOverBG, true);
    SetActive(gameOverFX, true);
    // Within this class only PlayBtn_Onlick and Start set the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
}

void UIManager::PauseBtn_Onclick() {
    SetActive(pauseMenu, true);
    engine::Time::SetTimeScale(0.0f);
    // Chosen anew at each opening, so the icon matches the stored switch; without a store it shows
    // off.
    if (soundBtn) soundBtn->SetSprite(store != nullptr && store->GetSFXVolume() ? soundOn : soundOff);
    SoundManager::Play(Constants::CLICK_SOUND);
}

void UIManager::PlayBtn_Onlick() {
    SetActive(pauseMenu, false);
    engine::Time::SetTimeScale(1.0f);
    SoundManager::Play(Constants::CLICK_SOUND);
}

void UIManager::HelpBtn_Onclick() {
    SetActive(HelpMenu, true);
    SoundManager::Play(Constants::CLICK_SOUND);
}

void UIManager::BackBtn_Onclick() {
    SetActive(HelpMenu, false);
    SoundManager::Play(Constants::CLICK_SOUND);
}

void UIManager::SoundBtn_Onclick() {
    if (store == nullptr) return;
    // The effects switch alone decides, and both are then written alike: music on with effects off
    // becomes both on.
    if (store->GetSFXVolume()) {
        store->SetMusicVolume(false);
        store->SetSFXVolume(false);
        if (soundBtn) soundBtn->SetSprite(soundOff);
        if (SoundManager::Instance != nullptr) SoundManager::Instance->TurnOffSound();
    } else {
        store->SetMusicVolume(true);
        store->SetSFXVolume(true);
        if (soundBtn) soundBtn->SetSprite(soundOn);
        // Comes after the switches are on; the other branch plays no click.
        SoundManager::Play(Constants::CLICK_SOUND);
        if (SoundManager::Instance != nullptr) SoundManager::Instance->TurnOnSound();
    }
}

void UIManager::MenuBtn_OnClick() {
    if (GameController::Instance != nullptr) GameController::Instance->EndGame();
}

void UIManager::RestartBtn_OnClick() {
    if (GameController::Instance != nullptr) GameController::Instance->RestartGame();
}

}  // namespace ZeltorKorvo::Wobbler
