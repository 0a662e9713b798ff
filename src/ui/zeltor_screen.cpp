/*
 * Runs a screen's opening and closing around its animator. Initialize must come first, as it
 * fetches the animator and attaches the listener that hides the object. Close then plays the exit
 * state and leaves it to CloseWatch to raise exitAnimEvent near the end, while Open cancels that
 * watch.
 */
#include "src/ui/zeltor_screen.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "engine/ui/button.h"
#include "src/ui/back_navigation.h"
#include "src/ui/screen_manager.h"

void ZeltorScreen::Initialize() {
    screenAnimator = gameObject()->GetComponent<engine::anim::Animator>();
    // A fresh event drops earlier listeners, so a repeated Initialize does not attach the hiding
    // twice.
    exitAnimEvent = engine::Event<>();
    engine::Ref<ZeltorScreen> self(this);
    exitAnimEvent.Add([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

bool ZeltorScreen::GoBack() {
    if (ZeltorKorvo::UI::BackNavigation::PressNamed(gameObject(), {"BackButton"})) return true;
    if (!screenManager || screenManager->GetPreviousScreen() == nullptr) return false;
    screenManager->Back();
    return true;
}

bool ZeltorScreen::Submit() { return ZeltorKorvo::UI::BackNavigation::Press(defaultButton.Get()); }

bool ZeltorScreen::PlayState(const char* state) {
    if (!screenAnimator || !screenAnimator->HasState(state)) return false;
    screenAnimator->Play(state, 0);
    return true;
}

void ZeltorScreen::Open() {
    engine::Log::Info("windows open");
    // Stopped before the object is shown, or the old watch would hide the reopened screen.
    StopRoutine(closeWatch_);
    closeWatch_ = engine::RoutineHandle();
    gameObject()->SetActive(true);
    PlayState(kEnterState);
}

void ZeltorScreen::Close() {
    engine::Log::Info("windows closed");
    const bool animated = PlayState(kExitState);
    if (!gameObject()->activeInHierarchy()) return;
    if (!animated) {
        exitAnimEvent.Raise();
        return;
    }
    StopRoutine(closeWatch_);
    closeWatch_ = StartRoutine(CloseWatch());
}

engine::Routine ZeltorScreen::CloseWatch() {
    while (screenAnimator) {
        // normalizedTime also counts finished loops, so the whole part is taken off: 1.93 gives
        // 0.93 and ends the wait, 1.4 gives 0.4 and waits another frame.
        const float t = screenAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (t - std::floor(t) >= kHideAtCycle) break;
        co_await engine::Wait::Frame();
    }
    exitAnimEvent.Raise();
}
