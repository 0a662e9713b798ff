/*
 * Funnels left clicks and submits into one gated press, so both raise onClick under the same
 * conditions.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine::ui
