/*
 * Steps a canvas group's alpha frame by frame. FadeIn and FadeOut store the rate and start a
 * routine, which sets the starting alpha and then moves it towards the other end; on an object
 * inactive in the hierarchy they set the end value at once instead.
 */
#include "src/games/scriblet/fade_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "engine/ui/canvas_group.h"

namespace ZeltorKorvo::Scriblet {

namespace {
engine::ui::CanvasGroup* GroupOf(const engine::Component& component) {
    auto* group = component.gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) {
        engine::Log::Error("FadeObject on \"" + component.gameObject()->name +
                           "\" has no CanvasGroup to fade; add one to the object");
    }
    return group;
}
}  // namespace

void FadeObject::SetAlpha(float alpha) {
    if (auto* group = GroupOf(*this)) group->alpha = alpha;
}

// Reads 0 when there is no group and, unlike SetAlpha, logs nothing.
float FadeObject::alpha() const {
    auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    return group != nullptr ? group->alpha : 0.0f;
}

void FadeObject::FadeIn(float length) {
    duration = length;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // An inactive parent keeps the object inactive even after SetActive, so the fade jumps to its
    // end.
    if (!gameObject()->activeInHierarchy()) {
        SetAlpha(1.0f);
        return;
    }
    StartRoutine(FadeInRoutine());
}

void FadeObject::FadeOut(float length) {
    duration = length;
    if (!gameObject()->activeInHierarchy()) {
        SetAlpha(0.0f);
        return;
    }
    StartRoutine(FadeOutRoutine());
}

engine::Routine FadeObject::FadeInRoutine() {
    SetAlpha(0.0f);
    // At a rate of 1.5 and 0.02 seconds a frame each pass adds 0.03, so 34 passes reach 1.
    while (alpha() < 1.0f) {
        SetAlpha(alpha() + duration * engine::Time::deltaTime());
        co_await engine::Wait::Frame();
    }
}

engine::Routine FadeObject::FadeOutRoutine() {
    SetAlpha(1.0f);
    while (alpha() > 0.0f) {
        SetAlpha(alpha() - duration * engine::Time::deltaTime());
        co_await engine::Wait::Frame();
    }
}

}  // namespace ZeltorKorvo::Scriblet
