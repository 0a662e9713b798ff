#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

// One stretch of text in one style.
struct TextRun {
    std::u32string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 14.0f;
    bool operator==(const TextRun&) const = default;
};
void PrintTo(const TextRun& run, std::ostream* os);

// Splits mark-up into styled runs. Tags: <color=name>, <color=#rrggbb>,
// <color=#rrggbbaa> (also quoted values), <b>, <i>, <size=N> (N units) and <size=N%>
// (percent of the base size), each closed by </color>, </b>, </i>, </size>; tags nest and
// an unclosed tag lasts to the end. Anything that is not a well-formed tag of this set
// (an unknown name, a bad value, a closing tag that does not match the open one) stays in
// the text as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // The text without its mark-up (what is shown).
    static std::string Strip(std::string_view text);
    // A colour by name ("red", "purple", ...) or "#rrggbb" / "#rrggbbaa".
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine::ui
