/*
 * Slides the top child of a layered button between a released and a pressed position. Awake
 * records the released position; RefreshButton then derives the pressed one from the base and
 * places the top without animation. Pointer events start the moves between the two, and each move
 * replaces the one still running.
 */
#include "src/ui/animated_button.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

void AnimatedButton::Awake() {
    if (transform()->childCount() > 1) {
        top = transform()->GetChild(1);
        // Has to be read before the first RefreshButton, which may put the top down; read later,
        // the pressed place could be taken for the released one.
        releasedPosition = top->localPosition();
    }
}

void AnimatedButton::OnEnable() { RefreshButton(); }

void AnimatedButton::Start() { RefreshButton(); }

void AnimatedButton::RefreshButton() {
    button = gameObject()->GetComponent<engine::ui::Button>();
    const bool interactable = IsButtonInteractable();

    auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = interactable ? 1.0f : kDisabledAlpha;

    if (transform()->childCount() > 0) botton = transform()->GetChild(0);

    // This runs on every enabling and again from Start; without the flag each run would add
    // another pair of listeners.
    if (!hooked_) {
        auto* trigger = gameObject()->GetComponent<engine::ui::EventTrigger>();
        if (trigger == nullptr) trigger = gameObject()->AddComponent<engine::ui::EventTrigger>();
        eventTrigger = trigger;
        // The listeners hold a Ref and check it, so an event that arrives after the component is
        // gone does nothing.
        engine::Ref<AnimatedButton> self(this);
        trigger->Add(engine::ui::EventTriggerType::PointerDown).callback.AddListener([self](engine::ui::BaseEventData& e) {
            if (auto* b = self.Get()) b->PressButton(&e);
        });
        trigger->Add(engine::ui::EventTriggerType::PointerUp).callback.AddListener([self](engine::ui::BaseEventData& e) {
            if (auto* b = self.Get()) b->ReleaseButton(&e);
        });
        hooked_ = true;
    }

    // Measured from the base on each refresh, so a base that has moved is followed: with the base
    // at y 10 the pressed top rests at y 15.
    if (botton) pressedPosition = botton->localPosition() + engine::Vector3(0.0f, kPressedLift, 0.0f);

    if (auto* t = top.Get()) {
        // A move still running would carry the top away from the place set next.
        engine::anim::Tweens::Kill(t);
        t->SetLocalPosition(interactable ? releasedPosition : pressedPosition);
    }
}

void AnimatedButton::PressButton(engine::ui::BaseEventData*) {
    if (IsButtonInteractable()) MoveTop(pressedPosition, kPressSeconds);
}

void AnimatedButton::ReleaseButton(engine::ui::BaseEventData*) {
    if (IsButtonInteractable()) MoveTop(releasedPosition, kReleaseSeconds);
}

bool AnimatedButton::IsButtonInteractable() const {
    // Without a button there is nothing to disable: the top follows the pointer.
    const auto* b = button.Get();
    return b == nullptr || b->interactable();
}

void AnimatedButton::MoveTop(const engine::Vector3& target, float seconds) {
    auto* t = top.Get();
    if (t == nullptr) return;
    // A release during the press (or the reverse) takes over from where the top is.
    engine::anim::Tweens::Kill(t);
    engine::anim::Tweens::LocalMove(t, target, seconds);
}
