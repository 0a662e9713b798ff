/*
 * Copies a label's colour, font style and font, and later switches between those and the selected
 * values.
 */
#include "src/ui/label_restyle.h"

void LabelRestyle::ReadDefaults(const engine::ui::Text& text) {
    defaultColor = text.color();
    defaultFontStyle = text.fontStyle;
    defaultFont = text.font;
}

void LabelRestyle::ApplyLook(engine::ui::Text& text, bool selected) const {
    // An aspect whose flag is off is left untouched.
    if (doesChangeColor) text.SetColor(selected ? selectedColor : defaultColor);
    if (doesChangeFontStyle) text.fontStyle = selected ? selectedFontStyle : defaultFontStyle;
    if (doesChangeFont) text.font = selected ? selectedFont : defaultFont;
}
