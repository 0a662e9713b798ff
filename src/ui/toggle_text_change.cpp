#include "src/ui/toggle_text_change.h"

#include "engine/core/game_object.h"

void ToggleTextChange::Start() {
    TakeLabel();
    if (theToggle && theToggle->isOn()) OnUpdateToggle(true);
}

void ToggleTextChange::OnUpdateToggle(bool isOn) {
    TakeLabel();
    auto* text = theText.Get();
    if (text == nullptr) return;
    if (doesChangeColor) text->SetColor(isOn ? selectedColor : defaultColor);
    if (doesChangeFontStyle) text->fontStyle = isOn ? selectedFontStyle : defaultFontStyle;
    if (doesChangeFont) text->font = isOn ? selectedFont : defaultFont;
}

void ToggleTextChange::TakeLabel() {
    if (taken_) return;
    taken_ = true;
    theToggle = gameObject()->GetComponent<engine::ui::Toggle>();
    auto* text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    theText = text;
    if (text == nullptr) return;
    defaultColor = text->color();
    defaultFontStyle = text->fontStyle;
    defaultFont = text->font;
}
