#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

// The restyling a label gets while its control is selected or on: each aspect whose flag
// is set takes its selected value then, and its default otherwise. Shared by the button
// and toggle text changers; the defaults are read from the label once.
class LabelRestyle {
public:
    bool doesChangeColor = false;
    engine::Color selectedColor = engine::Color::White();
    engine::Color defaultColor;
    bool doesChangeFontStyle = false;
    engine::render::FontStyle selectedFontStyle = engine::render::FontStyle::Bold;
    engine::render::FontStyle defaultFontStyle = engine::render::FontStyle::Normal;
    bool doesChangeFont = false;
    std::string selectedFont;
    std::string defaultFont;

protected:
    // Takes the label's own look as the defaults.
    void ReadDefaults(const engine::ui::Text& text);
    void ApplyLook(engine::ui::Text& text, bool selected) const;
};
