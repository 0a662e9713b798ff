/*
 * The field hideIn_ holds the seconds left until switch-off: Hide arms it, Update runs it down,
 * and Show or OnEnable puts it back to -1, which means nothing is pending.
 */
#include "src/games/kartlane/sliding_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ZeltorKorvo::Kartlane {

void SlidingPanel::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::anim::Animator>();
}

void SlidingPanel::OnEnable() { hideIn_ = -1.0f; }

void SlidingPanel::Update() {
    if (hideIn_ < 0.0f) return;
    hideIn_ -= engine::Time::deltaTime();
    if (hideIn_ <= 0.0f) {
        hideIn_ = -1.0f;
        gameObject()->SetActive(false);
    }
}

void SlidingPanel::Show(const std::string& state) {
    hideIn_ = -1.0f;
    gameObject()->SetActive(true);
    Play(state);
}

void SlidingPanel::Hide(const std::string& state, float delay) {
    if (!gameObject()->activeSelf()) return;
    Play(state);
    // A countdown from an earlier Hide may still be running, so it is cleared before the panel
    // goes off.
    if (delay <= 0.0f) {
        hideIn_ = -1.0f;
        gameObject()->SetActive(false);
        return;
    }
    hideIn_ = delay;
}

void SlidingPanel::Play(const std::string& state) {
    if (animator && !state.empty()) animator->Play(state);
}

}  // namespace ZeltorKorvo::Kartlane
