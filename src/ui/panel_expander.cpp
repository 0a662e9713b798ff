/*
 * Animates a panel's height between two values with one routine at a time. Each toggle flips the
 * state, stops the running fold and starts a new one from the height measured at that moment.
 */
#include "src/ui/panel_expander.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/routine/wait.h"

void PanelExpander::Awake() { rectTransform = engine::ui::RectTransform::Cast(transform()); }

void PanelExpander::Start() { Invoke(&PanelExpander::ExpandColapse, kFirstFoldDelay); }

void PanelExpander::ExpandColapse() {
    if (!rectTransform) return;
    Colapsed = !Colapsed;
    if (fold_.valid()) StopRoutine(fold_);
    const float target = Colapsed ? ColapsedHeight : ExpandedHeight;
    const float speed = firstAnimation ? kFirstSpeed : kLaterSpeed;
    firstAnimation = false;
    // Set before the routine starts, so that a fold that ends at once can still clear it.
    folding_ = true;
    fold_ = StartRoutine(Fold(target, speed));
}

// Lerping from the last height with a growing t makes the ease: from 300 to 100 with t growing by
// 0.1 the height goes to 280, then to 244.
float PanelExpander::Step(float value, float target, float& t, float dt, float speed) {
    t += dt * speed;
    return engine::Mathf::Lerp(value, target, t);
}

engine::Routine PanelExpander::Fold(float target, float speed) {
    float value = rectTransform->rect().height;
    float t = 0.0f;
    while (t < 1.0f) {
        value = Step(value, target, t, engine::Time::deltaTime(), speed);
        // The rectangle may have died during the wait of the previous round.
        if (!rectTransform) break;
        rectTransform->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, value);
        co_await engine::Wait::Frame();
    }
    folding_ = false;
}
