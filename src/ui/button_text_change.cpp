/*
 * Swaps a label's look as its object is selected and deselected. Every restyle goes through
 * TakeLabel first, so the defaults are read before the look is ever changed here.
 */
#include "src/ui/button_text_change.h"

#include "engine/core/game_object.h"

void ButtonTextChange::Start() { TakeLabel(); }

void ButtonTextChange::OnSelect(engine::ui::BaseEventData&) { Restyle(true); }

void ButtonTextChange::OnDeselect(engine::ui::BaseEventData&) { Restyle(false); }

void ButtonTextChange::TakeLabel() {
    if (taken_) return;
    // Set even when no label is found: the search is not repeated, and later selections change
    // nothing.
    taken_ = true;
    auto* text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    theText = text;
    if (text != nullptr) ReadDefaults(*text);
}

void ButtonTextChange::Restyle(bool selected) {
    TakeLabel();
    if (auto* text = theText.Get()) ApplyLook(*text, selected);
}
