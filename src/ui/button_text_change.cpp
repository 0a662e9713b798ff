#include "src/ui/button_text_change.h"

#include "engine/core/game_object.h"

void ButtonTextChange::Start() { TakeLabel(); }

void ButtonTextChange::OnSelect(engine::ui::BaseEventData&) { ApplyLook(true); }

void ButtonTextChange::OnDeselect(engine::ui::BaseEventData&) { ApplyLook(false); }

void ButtonTextChange::TakeLabel() {
    if (taken_) return;
    taken_ = true;
    auto* text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    theText = text;
    if (text == nullptr) return;
    defaultColor = text->color();
    defaultFontStyle = text->fontStyle;
    defaultFont = text->font;
}

void ButtonTextChange::ApplyLook(bool selected) {
    TakeLabel();
    auto* text = theText.Get();
    if (text == nullptr) return;
    if (doesChangeColor) text->SetColor(selected ? selectedColor : defaultColor);
    if (doesChangeFontStyle) text->fontStyle = selected ? selectedFontStyle : defaultFontStyle;
    if (doesChangeFont) text->font = selected ? selectedFont : defaultFont;
}
