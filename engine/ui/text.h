#pragma once

#include <ostream>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_generator.h"

namespace engine::ui {

// A label. The text may carry mark-up (see RichText) unless supportRichText is off.
// Sizes are in canvas units; it is drawn with the renderer's font. Its layout is worked
// out again whenever the text, a setting or the rectangle changed; its preferred width
// is that of the text on one line per paragraph, its preferred height that of the text
// wrapped at the current width.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    render::FontStyle fontStyle = render::FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The font's name (the renderer has one font; kept for code that reads it).
    std::string font = "DejaVuSans";
    // Filled over the whole rectangle behind the letters when not clear (and there is text), so it reads
    // the same on any background (error messages on a coloured window).
    Color backdrop = Color::Clear();

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);

    // The layout in local units (relative to the pivot).
    const TextGenerator& layout() const;
    // The same in screen pixels (local units times the canvas scale), as the underline
    // helper reads it.
    const TextGenerator& cachedTextGenerator() const;
    // Screen pixels per local unit (the root canvas's scale factor).
    float pixelsPerUnit() const;

    void Draw(render::Renderer& renderer, float alpha) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TextGenerationSettings Settings(const Vector2& size) const;
    static TextGenerator::Measure MeasureFunction();

    std::string text_;
    int fontSize_ = 14;
    mutable TextGenerator layout_;
    mutable TextGenerator pixels_;
    // What layout_ was worked out for; it is worked out again when the text or any
    // setting differs.
    mutable TextGenerationSettings layoutSettings_;
    mutable bool layoutStale_ = true;
    mutable float pixelsScale_ = -1.0f;
};

std::string ToString(Text::HorizontalWrapMode value);
void PrintTo(Text::HorizontalWrapMode value, std::ostream* os);
std::string ToString(Text::VerticalWrapMode value);
void PrintTo(Text::VerticalWrapMode value, std::ostream* os);

}  // namespace engine::ui
