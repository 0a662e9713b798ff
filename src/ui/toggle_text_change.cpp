/*
 * Looks up the toggle and label once, whichever of Start and OnUpdateToggle runs first, then
 * passes the state to ApplyLook.
 */
#include "src/ui/toggle_text_change.h"

#include "engine/core/game_object.h"

void ToggleTextChange::Start() {
    TakeLabel();
    if (theToggle && theToggle->isOn()) OnUpdateToggle(true);
}

void ToggleTextChange::OnUpdateToggle(bool isOn) {
    TakeLabel();
    if (auto* text = theText.Get()) ApplyLook(*text, isOn);
}

void ToggleTextChange::TakeLabel() {
    if (taken_) return;
    taken_ = true;
    theToggle = gameObject()->GetComponent<engine::ui::Toggle>();
    auto* text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    theText = text;
    // Must precede any ApplyLook, or the selected look would be read as the default.
    if (text != nullptr) ReadDefaults(*text);
}
