/*
 * Turns a string and its settings into a cached layout, then draws it run by run or emits it as
 * one quad per character. The layout is rebuilt lazily: readers go through layout(), which
 * compares the current settings with those last used, so public fields can be changed without a
 * setter call. A second copy in screen pixels is derived from it and dropped whenever the layout
 * is rebuilt. Preferred sizes are measured in temporary generators and leave both caches alone.
 */
#include "engine/ui/text.h"


#include "engine/core/game_object.h"
#include "engine/core/run_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"
#include "engine/ui/ui_pose.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {
// Decides whether the cached layout can be reused, so a setting that affects the layout must be
// compared here too, or changing it would leave the old layout in place.
bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.wrap == b.wrap && a.truncate == b.truncate && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.size.x == b.size.x && a.size.y == b.size.y && a.pivot.x == b.pivot.x &&
           a.pivot.y == b.pivot.y;
}
}  // namespace

Text::Text() { SetColor(Color(0.1960784f, 0.1960784f, 0.1960784f, 1.0f)); }

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    // The text is not part of the compared settings, so only this flag tells layout() that it
    // changed. The font size is compared, which is why SetFontSize sets no flag.
    layoutStale_ = true;
    SetAllDirty();
}

void Text::SetFontSize(int value) {
    if (value == fontSize_) return;
    fontSize_ = value;
    SetAllDirty();
}

TextGenerator::Measure Text::MeasureFunction() {
    return [](std::string_view text, float size, render::FontStyle style) {
        RunHooks* hooks = RunHooks::Current();
        if (hooks && hooks->renderer()) return hooks->renderer()->MeasureText(text, size, style);
        // Without a renderer the metrics are estimated, so layout still works: at size 20 each
        // code point advances 10, and a line is 24 high with ascent 16 and descent 4. An empty
        // string has no advances but still gets its line metrics, which the generator relies on.
        render::TextMetrics m;
        int n = Utf8::CodePointCount(text);
        m.advances.assign(static_cast<std::size_t>(n), size > 0 ? 0.5f * size : 0.0f);
        m.lineHeight = 1.2f * size;
        m.ascent = 0.8f * size;
        m.descent = 0.2f * size;
        return m;
    };
}

TextGenerationSettings Text::Settings(const Vector2& size) const {
    TextGenerationSettings s;
    s.fontSize = static_cast<float>(fontSize_);
    s.fontStyle = fontStyle;
    s.color = color();
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.size = size;
    RectTransform* rt = rectTransform();
    s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    return s;
}

// Logically const: the caches are mutable. The returned reference is to the cache itself, so its
// contents are replaced when a later call finds a change.
const TextGenerator& Text::layout() const {
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->rect().Size() : Vector2(100.0f, 100.0f);
    TextGenerationSettings s = Settings(size);
    if (layoutStale_ || !SameSettings(s, layoutSettings_)) {
        layout_.Populate(text_, s, MeasureFunction());
        layoutSettings_ = s;
        layoutStale_ = false;
        // No real scale is expected to equal -1, so this forces cachedTextGenerator() to copy the
        // new layout.
        pixelsScale_ = -1.0f;
    }
    return layout_;
}

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.0f;
}

const TextGenerator& Text::cachedTextGenerator() const {
    // Must run before the scale is compared, since a rebuild resets pixelsScale_.
    const TextGenerator& l = layout();
    float scale = pixelsPerUnit();
    if (scale != pixelsScale_) {
        // Starts from the unscaled layout each time; scaling the old copy again would compound the
        // factors.
        pixels_ = l;
        for (auto& c : pixels_.characters) {
            c.cursorPos = c.cursorPos * scale;
            c.charWidth *= scale;
        }
        for (auto& line : pixels_.lines) {
            line.height *= scale;
            line.topY *= scale;
        }
        for (auto& r : pixels_.runs) {
            r.baseline = r.baseline * scale;
            r.size *= scale;
        }
        pixels_.width *= scale;
        pixels_.height *= scale;
        pixelsScale_ = scale;
    }
    return pixels_;
}

float Text::preferredWidth() const {
    TextGenerationSettings s = Settings(Vector2(1e6f, 1e6f));
    // Without wrapping, only newlines end a line, so the result is the widest paragraph at the set
    // font size.
    s.wrap = false;
    s.truncate = false;
    s.bestFit = false;
    TextGenerator g;
    g.Populate(text_, s, MeasureFunction());
    return g.width;
}

// Depends on the rectangle's present width, so the width has to be settled first. Wrapping follows
// horizontalOverflow; truncation and best fit are off so that the full height at the set font size
// is counted.
float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 100.0f;
    TextGenerationSettings s = Settings(Vector2(width, 1e6f));
    s.truncate = false;
    s.bestFit = false;
    TextGenerator g;
    g.Populate(text_, s, MeasureFunction());
    return g.height;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // One quad per shown character cell (mesh modifiers colour these).
    const TextGenerator& l = layout();
    Color32 c(color());
    for (std::size_t li = 0; li < l.lines.size(); ++li) {
        const UILineInfo& line = l.lines[li];
        // A line ends where the next begins. The last one ends before the closing zero-width entry
        // that Populate appends after the characters.
        int end = li + 1 < l.lines.size() ? l.lines[li + 1].startCharIdx : l.characterCount() - 1;
        for (int k = line.startCharIdx; k < end; ++k) {
            const UICharInfo& ch = l.characters[static_cast<std::size_t>(k)];
            // Newlines have no width and get no quad.
            if (ch.charWidth <= 0.0f) continue;
            UIVertex q[4];
            // cursorPos is the top left corner of the cell and y points up, so the bottom is one
            // line height lower. The corners run from bottom left through top left.
            float x0 = ch.cursorPos.x, x1 = x0 + ch.charWidth, y1 = ch.cursorPos.y, y0 = y1 - line.height;
            q[0] = UIVertex{Vector3(x0, y0, 0.0f), c, Vector2(0, 0)};
            q[1] = UIVertex{Vector3(x0, y1, 0.0f), c, Vector2(0, 1)};
            q[2] = UIVertex{Vector3(x1, y1, 0.0f), c, Vector2(1, 1)};
            q[3] = UIVertex{Vector3(x1, y0, 0.0f), c, Vector2(1, 0)};
            vh.AddUIVertexQuad(q);
        }
    }
}

// Paints back to front: backdrop, outline copies, then the letters. The tint multiplies each run's
// own colour, while backdrop and outline take only its alpha, so they fade with the text but keep
// their hue.
void Text::Draw(render::Renderer& renderer, float alpha) {
    const TextGenerator& l = layout();
    UiPose pose = UiPose::Of(transform());
    Color multiply = tintColor();
    multiply.a *= alpha;
    if (backdrop.a > 0.0f && !text_.empty()) {
        if (RectTransform* rt = rectTransform()) {
            const auto c = rt->WorldCorners();
            Color fill = backdrop;
            fill.a *= multiply.a;
            const auto at = [&c](int i) { return Vector2(c[static_cast<std::size_t>(i)].x, c[static_cast<std::size_t>(i)].y); };
            // Two triangles that share the diagonal from corner 0 to corner 2.
            const render::Vertex quad[6] = {{at(0), fill}, {at(1), fill}, {at(2), fill},
                                            {at(0), fill}, {at(2), fill}, {at(3), fill}};
            renderer.DrawTriangles(quad);
        }
    }
    const Outline* outline = GetComponent<Outline>();
    if (outline && !outline->isActiveAndEnabled()) outline = nullptr;
    // Draws every run shifted by offset. A non-null only replaces the run colours, so coloured
    // mark-up does not show in the outline.
    auto drawRuns = [&](Vector2 offset, const Color* only) {
        for (const TextDrawRun& run : l.runs) {
            if (run.text.empty()) continue;
            Vector3 p = pose.Point(Vector3(run.baseline.x, run.baseline.y, 0.0f));
            render::TextDraw d;
            d.text = run.text;
            d.fontSize = run.size * pose.scale.y;
            d.style = run.style;
            d.color = only ? *only : run.color * multiply;
            d.baseline = Vector2(p.x + offset.x, p.y + offset.y);
            renderer.DrawText(d);
        }
    };
    if (outline) {
        // The outline colour drawn at the four diagonal offsets, then the text over it.
        Color c = outline->effectColor;
        c.a *= multiply.a;
        // The distance is scaled like the text, so the outline keeps its proportion; a distance of
        // 1 at scale 2 shifts the copies by 2.
        Vector2 e = outline->effectDistance * pose.scale.x;
        const Vector2 offsets[4] = {{e.x, e.y}, {-e.x, e.y}, {e.x, -e.y}, {-e.x, -e.y}};
        for (const Vector2& o : offsets) drawRuns(o, &c);
    }
    drawRuns(Vector2::Zero(), nullptr);
}

std::string ToString(Text::HorizontalWrapMode value) {
    return value == Text::HorizontalWrapMode::Wrap ? "Wrap" : "Overflow";
}
void PrintTo(Text::HorizontalWrapMode value, std::ostream* os) { *os << ToString(value); }
std::string ToString(Text::VerticalWrapMode value) {
    return value == Text::VerticalWrapMode::Truncate ? "Truncate" : "Overflow";
}
void PrintTo(Text::VerticalWrapMode value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
