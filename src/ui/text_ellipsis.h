#pragma once

#include <string>

namespace engine::ui {
class Text;
}

namespace ZeltorKorvo::UI {

// Puts a text into a label that may be too small for it: what does not fit is cut at a
// word (or, for a single long word, at a letter) and ends in "…".
class TextEllipsis {
public:
    static void Fit(engine::ui::Text* label, const std::string& value);
};

}  // namespace ZeltorKorvo::UI
