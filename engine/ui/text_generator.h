#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

struct TextGenerationSettings {
    float fontSize = 14.0f;
    render::FontStyle fontStyle = render::FontStyle::Normal;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Break lines at the rectangle's width (else lines run on).
    bool wrap = true;
    // Drop lines that do not fit the rectangle's height (else they run on).
    bool truncate = true;
    // Largest size in [minSize, maxSize] at which the text fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // The rectangle: size and pivot (positions are relative to the pivot).
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

// Where a character starts: the left end of its cell at the top of its line.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
};

// One piece of a line to draw in one style.
struct TextDrawRun {
    std::string text;
    Vector2 baseline;
    float size = 14.0f;
    render::FontStyle style = render::FontStyle::Normal;
    Color color;
};

// Lays out (possibly rich) text in a rectangle: runs measured through `measure`, lines
// broken at spaces (a word longer than the line is broken between characters) and at
// "\n", aligned nine ways. Positions are in the rectangle's local units.
// `characters` holds one entry per shown code point of the stripped text (line breaks
// included) plus one for the end of the text.
class TextGenerator {
public:
    using Measure = std::function<render::TextMetrics(std::string_view, float, render::FontStyle)>;

    void Populate(std::string_view text, const TextGenerationSettings& settings, const Measure& measure);

    std::vector<UICharInfo> characters;
    std::vector<UILineInfo> lines;
    std::vector<TextDrawRun> runs;
    int characterCount() const { return static_cast<int>(characters.size()); }
    int lineCount() const { return static_cast<int>(lines.size()); }
    // Widest line and the height of every line (before truncation).
    float width = 0.0f;
    float height = 0.0f;
    // The size chosen by best fit (the font size otherwise).
    float fontSizeUsed = 0.0f;
    // Every line fits the rectangle.
    bool fits = true;
    // No word was broken between its characters for want of room.
    bool wordsWhole = true;
};

}  // namespace engine::ui
