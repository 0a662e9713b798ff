/*
 * Breaks text into lines and places each character and draw run around the pivot. Lay splits the
 * text into styled runs, measures them into a flat glyph list and cuts that list into lines,
 * without knowing any positions. Populate calls it once, or once per candidate size for best fit,
 * then drops lines that do not fit if asked and aligns the rest. Glyphs refer to their run by
 * index, so runs and glyphs have to stay together.
 */
#include "engine/ui/text_generator.h"

#include <algorithm>
#include <map>

#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {
// One code point, newlines included; run is an index into Laid::runs.
struct Glyph {
    char32_t cp;
    int run;
    float advance;
};

struct Line {
    int begin = 0;  // glyph range [begin, end)
    int end = 0;
    float width = 0.0f;   // without trailing spaces
    float height = 0.0f;  // line advance
    float ascent = 0.0f;
};

struct Laid {
    std::vector<TextRun> runs;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float width = 0.0f;
    float height = 0.0f;
    // A word was longer than the line and broken between its characters.
    bool brokeWord = false;
};

// Mark-up can add bold or italic to the base style but cannot take it away.
render::FontStyle StyleOf(const TextRun& r, render::FontStyle base) {
    bool bold = r.bold || base == render::FontStyle::Bold || base == render::FontStyle::BoldItalic;
    bool italic = r.italic || base == render::FontStyle::Italic || base == render::FontStyle::BoldItalic;
    return render::CombineFontStyle(bold, italic);
}

Laid Lay(std::string_view text, const TextGenerationSettings& s, float size, const TextGenerator::Measure& measure) {
    Laid out;
    TextRun base;
    base.color = s.color;
    base.size = size;
    if (s.richText) {
        out.runs = RichText::Parse(text, base);
    } else {
        base.text = Utf8::Decode(text);
        if (!base.text.empty()) out.runs.push_back(base);
    }
    std::map<float, render::TextMetrics> lineMetrics;
    // Caches line metrics per font size. Returning a reference is sound because std::map keeps its
    // elements in place when others are inserted.
    auto metricsOf = [&](float sz) -> const render::TextMetrics& {
        auto it = lineMetrics.find(sz);
        if (it == lineMetrics.end()) it = lineMetrics.emplace(sz, measure("", sz, render::FontStyle::Normal)).first;
        return it->second;
    };
    for (int r = 0; r < static_cast<int>(out.runs.size()); ++r) {
        const TextRun& run = out.runs[static_cast<std::size_t>(r)];
        render::TextMetrics m = measure(Utf8::Encode(run.text), run.size, StyleOf(run, s.fontStyle));
        for (std::size_t k = 0; k < run.text.size(); ++k) {
            // Advances are matched to code points by index; a missing one counts as zero width.
            float adv = k < m.advances.size() ? m.advances[k] : 0.0f;
            if (run.text[k] == U'\n') adv = 0.0f;
            out.glyphs.push_back(Glyph{run.text[k], r, adv});
        }
    }
    float maxWidth = s.wrap ? s.size.x : 1e30f;
    const int n = static_cast<int>(out.glyphs.size());
    auto finish = [&](int begin, int end) {
        Line line;
        line.begin = begin;
        line.end = end;
        int last = end;
        // Trailing spaces and the newline are left out of the width, so they do not shift centred
        // or right-aligned lines.
        while (last > begin && (out.glyphs[static_cast<std::size_t>(last - 1)].cp == U' ' ||
                                out.glyphs[static_cast<std::size_t>(last - 1)].cp == U'\n')) {
            --last;
        }
        for (int k = begin; k < last; ++k) line.width += out.glyphs[static_cast<std::size_t>(k)].advance;
        float lh = 0.0f, asc = 0.0f;
        // The largest run on the line sets its height, trailing blanks included.
        for (int k = begin; k < end; ++k) {
            float sz = out.runs[static_cast<std::size_t>(out.glyphs[static_cast<std::size_t>(k)].run)].size;
            const auto& m = metricsOf(sz);
            lh = std::max(lh, m.lineHeight);
            asc = std::max(asc, m.ascent);
        }
        // A line without glyphs takes the base size, so empty text or the line after a final
        // newline still has height.
        if (begin == end) {
            lh = metricsOf(size).lineHeight;
            asc = metricsOf(size).ascent;
        }
        line.height = lh * s.lineSpacing;
        line.ascent = asc;
        out.lines.push_back(line);
    };
    int lineStart = 0;
    float width = 0.0f;
    int lastSpace = -1;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = out.glyphs[static_cast<std::size_t>(i)];
        if (g.cp == U'\n') {
            finish(lineStart, i + 1);
            lineStart = i + 1;
            width = 0.0f;
            lastSpace = -1;
            continue;
        }
        // Breaks after the last space, or before this glyph if the line has none. With width 50
        // and advances of 10, "abc defg" overflows at "e": the first line keeps "abc " and "d"
        // moves down. A space never forces a break, and i > lineStart leaves at least one glyph on
        // each line, so the loop always advances.
        if (g.cp != U' ' && width + g.advance > maxWidth && i > lineStart) {
            int breakAt = lastSpace >= lineStart ? lastSpace + 1 : i;
            if (lastSpace < lineStart) out.brokeWord = true;
            finish(lineStart, breakAt);
            lineStart = breakAt;
            width = 0.0f;
            // Counts again the start of the word that was carried over to the new line.
            for (int k = lineStart; k < i; ++k) width += out.glyphs[static_cast<std::size_t>(k)].advance;
            lastSpace = -1;
        }
        if (g.cp == U' ') lastSpace = i;
        width += g.advance;
    }
    // Also adds a line for empty text and after a final newline, so there is at least one line.
    if (lineStart < n || n == 0 || (n > 0 && out.glyphs.back().cp == U'\n')) finish(lineStart, n);
    for (const Line& l : out.lines) {
        out.width = std::max(out.width, l.width);
        out.height += l.height;
    }
    return out;
}
}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s, const Measure& measure) {
    characters.clear();
    lines.clear();
    runs.clear();
    float size = s.fontSize;
    Laid laid;
    if (s.bestFit) {
        int lo = std::min(s.minSize, s.maxSize), hi = std::max(s.minSize, s.maxSize);
        bool found = false;
        // Tries whole sizes from the largest down, so the first that fits is the largest that
        // fits. Each try is a full layout, so a wide range costs more. If none fits, the smallest
        // is used and may overflow.
        for (int sz = hi; sz >= lo; --sz) {
            laid = Lay(text, s, static_cast<float>(sz), measure);
            // A size that must break a word in two does not fit either.
            if (laid.height <= s.size.y + 0.001f && laid.width <= s.size.x + 0.001f && !laid.brokeWord) {
                size = static_cast<float>(sz);
                found = true;
                break;
            }
        }
        if (!found) {
            size = static_cast<float>(lo);
            laid = Lay(text, s, size, measure);
        }
    } else {
        laid = Lay(text, s, size, measure);
    }
    fontSizeUsed = size;
    width = laid.width;
    height = laid.height;

    // Lines shown: all of them, or those that fit the height.
    int shown = static_cast<int>(laid.lines.size());
    // Judged on the whole text, before truncation; the width counts only when wrapping. The 0.001
    // absorbs rounding errors.
    fits = laid.height <= s.size.y + 0.001f && (!s.wrap || laid.width <= s.size.x + 0.001f);
    wordsWhole = !laid.brokeWord;
    float shownHeight = laid.height;
    if (s.truncate) {
        float h = 0.0f;
        shown = 0;
        for (const Line& l : laid.lines) {
            if (h + l.height > s.size.y + 0.001f) break;
            h += l.height;
            ++shown;
        }
        shownHeight = h;
    }
    // The pivot is the origin and y points up: a 100 by 40 rectangle with a centred pivot has left
    // -50 and top 20.
    float left = -s.pivot.x * s.size.x;
    float top = (1.0f - s.pivot.y) * s.size.y;
    float alignH = AlignmentOnAxis(s.alignment, 0);
    float alignV = AlignmentOnAxis(s.alignment, 1);
    // Shares out the free height: 24 of text in 40, aligned to the middle, starts 8 below the top.
    // Text that is too tall makes this negative and rises above the top unless aligned to it.
    float y = top - (s.size.y - shownHeight) * alignV;
    float endX = left;
    float endY = y;
    for (int li = 0; li < shown; ++li) {
        const Line& l = laid.lines[static_cast<std::size_t>(li)];
        float x = left + (s.size.x - l.width) * alignH;
        UILineInfo info;
        info.startCharIdx = static_cast<int>(characters.size());
        info.height = l.height;
        info.topY = y;
        lines.push_back(info);
        float baseline = y - l.ascent;
        // Reset per line, so a run that wraps gets a separate draw run with its own baseline on
        // each line.
        int runIndex = -1;
        for (int k = l.begin; k < l.end; ++k) {
            const Glyph& g = laid.glyphs[static_cast<std::size_t>(k)];
            characters.push_back(UICharInfo{Vector2(x, y), g.advance});
            // Newlines stay in characters, keeping its indices in step with the laid-out glyphs,
            // but are not drawn.
            if (g.cp != U'\n') {
                const TextRun& run = laid.runs[static_cast<std::size_t>(g.run)];
                if (g.run != runIndex || runs.empty()) {
                    TextDrawRun dr;
                    dr.baseline = Vector2(x, baseline);
                    dr.size = run.size;
                    dr.style = StyleOf(run, s.fontStyle);
                    dr.color = run.color;
                    runs.push_back(dr);
                    runIndex = g.run;
                }
                runs.back().text += Utf8::Encode(g.cp);
            }
            x += g.advance;
        }
        endX = x;
        endY = y;
        y -= l.height;
    }
    // Closing entry at the end of the last shown line; Text::OnPopulateMesh subtracts it to find
    // where that line ends.
    characters.push_back(UICharInfo{Vector2(endX, endY), 0.0f});
}

}  // namespace engine::ui
