/*
 * Checks and counts drawing requests, keeps the clip stack and hands the work to a backend's Do*
 * operations. While recording, each draw or clip is first compared with the command at the same
 * place in the last frame, and nothing reaches the backend as long as they match. The first
 * difference goes through Fresh and Diverge, which bring the backend up to that point from the
 * kept layer or by replaying commands; later draws and clips are then stored and executed at once.
 * EndFrame either drops a wholly unchanged frame or presents it, so kept_ ends up describing the
 * frame just finished. Text decoding, a block-shaped text fallback and PNG saving stand beside
 * this.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/screen.h"
#include "engine/media/texture2d.h"

namespace engine::render {

std::string ToString(FontStyle style) {
    switch (style) {
        case FontStyle::Normal: return "Normal";
        case FontStyle::Bold: return "Bold";
        case FontStyle::Italic: return "Italic";
        case FontStyle::BoldItalic: return "BoldItalic";
    }
    return "FontStyle(?)";
}

void PrintTo(FontStyle style, std::ostream* os) { *os << ToString(style); }

FontStyle CombineFontStyle(bool bold, bool italic) {
    if (bold && italic) return FontStyle::BoldItalic;
    if (bold) return FontStyle::Bold;
    if (italic) return FontStyle::Italic;
    return FontStyle::Normal;
}

float TextMetrics::Width() const {
    float sum = 0.0f;
    for (float a : advances) sum += a;
    return sum;
}

std::string ToString(const DrawCounts& c) {
    std::ostringstream os;
    os << "{frames " << c.frames << ", fillRects " << c.fillRects << ", outlineRects " << c.outlineRects
       << ", textures " << c.textures << ", texts " << c.texts << ", triangles " << c.triangles << " in "
       << c.triangleCalls << " calls, clip pushes " << c.clipPushes << ", pops " << c.clipPops << "}";
    return os.str();
}

void PrintTo(const DrawCounts& counts, std::ostream* os) { *os << ToString(counts); }

namespace {
// Written as negated comparisons so that a NaN size counts as empty too.
bool Empty(const Rect& r) { return !(r.width > 0.0f) || !(r.height > 0.0f); }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet give a zero-sized result instead of a negative one: 0..10 and
    // 20..30 give x0 = 20 and x1 = 10, which is raised to 20.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}
}  // namespace

namespace {
// Comparison is exact here and in the two helpers below. A NaN never equals itself, so such a draw
// counts as changed.
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// Compares the texture by identity only; changed pixels are caught by the version that DrawTexture
// stores beside it.
bool SameTexture(const TextureDraw& a, const TextureDraw& b) {
    return a.texture == b.texture && SameRect(a.source, b.source) && SameRect(a.destination, b.destination) &&
           SameColor(a.tint, b.tint) && a.border.x == b.border.x && a.border.y == b.border.y &&
           a.border.z == b.border.z && a.border.w == b.border.w && a.borderScale == b.borderScale &&
           a.useUvRect == b.useUvRect && SameRect(a.uvRect, b.uvRect) && a.flipX == b.flipX && a.flipY == b.flipY &&
           a.rotation == b.rotation;
}
}  // namespace

Renderer::~Renderer() = default;

void Renderer::BeginFrame(int width, int height, const Color& clear) {
    if (inFrame_) EndFrame();
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    clips_.clear();
    inFrame_ = true;
    ++counts_.frames;
    // EndFrame subtracts this from the running total to get the frame's own draw calls.
    frameStartDrawCalls_ = counts_.DrawCalls();
    // Settled once per frame. The setters end an open frame before changing the modes, so a frame
    // cannot switch between them halfway.
    layers_ = keepLayers_ && CanKeepLayers();
    recording_ = skipUnchanged_ || layers_;
    if (!recording_) {
        DoBeginFrame(width_, height_, clear);
        return;
    }
    matched_ = 0;
    matchedVertices_ = 0;
    diverged_ = false;
    keptDraws_ = 0;
    // Begin is command 0 of a recorded frame, so another size or clear colour makes the whole
    // frame differ from its start.
    if (Matches(Command::Kind::Begin, [&](const Command& k) {
            return k.width == width_ && k.height == height_ && SameColor(k.color, clear);
        })) {
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::Begin);
    c.width = width_;
    c.height = height_;
    c.color = clear;
    Execute(c);
}

void Renderer::BeginFrame() { BeginFrame(Screen::width(), Screen::height(), Color::Black()); }

void Renderer::EndFrame() {
    if (!inFrame_) return;
    if (!clips_.empty()) {
        clips_.clear();
        // Dropping leftover clips goes through SetClip, so the reset is recorded and compared like
        // any other clip change.
        SetClip(CurrentClip(), false);
    }
    if (!recording_) {
        DoEndFrame();
        ++presented_;
    } else {
        // Every old command must have been matched: if the last frame had 10 and this one stops
        // after 8, the frames differ although nothing mismatched.
        const bool same = !diverged_ && matched_ == kept_.commands.size();
        if (!same || invalid_ || !skipUnchanged_) {
            // Does nothing if the frame has already diverged. Otherwise it draws all that was held
            // back and cuts off old commands this frame did not reach.
            Diverge();
            DoEndFrame();
            ++presented_;
            invalid_ = false;
        }
    }
    lastKeptDraws_ = keptDraws_;
    inFrame_ = false;
    // Counts what was asked for, including draws that matched and never reached the backend.
    lastFrameDrawCalls_ = counts_.DrawCalls() - frameStartDrawCalls_;
}

void Renderer::FillRect(const Rect& rect, const Color& color) {
    if (!inFrame_ || Empty(rect)) return;
    // Counted before the comparison, so the counts do not depend on skipping or layers; the other
    // draws do the same.
    ++counts_.fillRects;
    if (!recording_) return DoFillRect(rect, color);
    if (Matches(Command::Kind::FillRect,
                [&](const Command& k) { return SameRect(k.rect, rect) && SameColor(k.color, color); })) {
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::FillRect);
    c.rect = rect;
    c.color = color;
    Execute(c);
}

void Renderer::OutlineRect(const Rect& rect, const Color& color, float thickness) {
    if (!inFrame_ || Empty(rect) || !(thickness > 0.0f)) return;
    ++counts_.outlineRects;
    if (!recording_) return DoOutlineRect(rect, color, thickness);
    if (Matches(Command::Kind::OutlineRect, [&](const Command& k) {
            return SameRect(k.rect, rect) && SameColor(k.color, color) && k.value == thickness;
        })) {
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::OutlineRect);
    c.rect = rect;
    c.color = color;
    c.value = thickness;
    Execute(c);
}

void Renderer::DrawTexture(const TextureDraw& draw) {
    if (!inFrame_ || !draw.texture || Empty(draw.destination)) return;
    ++counts_.textures;
    if (!recording_) return DoDrawTexture(draw);
    const std::uint64_t version = draw.texture->Version();
    if (Matches(Command::Kind::Texture,
                [&](const Command& k) { return k.textureVersion == version && SameTexture(k.texture, draw); })) {
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::Texture);
    // The copy shares ownership of the texture, so its address cannot be reused by another texture
    // while the command is kept, and comparing pointers stays valid.
    c.texture = draw;
    c.textureVersion = version;
    Execute(c);
}

void Renderer::DrawText(const TextDraw& draw) {
    if (!inFrame_ || draw.text.empty() || !(draw.fontSize > 0.0f)) return;
    ++counts_.texts;
    if (!recording_) return DoDrawText(draw);
    if (Matches(Command::Kind::Text, [&](const Command& k) {
            return k.value == draw.fontSize && k.style == draw.style && SameColor(k.color, draw.color) &&
                   k.point.x == draw.baseline.x && k.point.y == draw.baseline.y && k.text == draw.text;
        })) {
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::Text);
    // The caller's view may not outlive the call, so the command keeps its own copy for the next
    // frame's comparison.
    c.text.assign(draw.text);
    c.value = draw.fontSize;
    c.style = draw.style;
    c.color = draw.color;
    c.point = draw.baseline;
    Execute(c);
}

TextMetrics Renderer::MeasureText(std::string_view text, float fontSize, FontStyle style) {
    if (!(fontSize > 0.0f)) {
        TextMetrics none;
        // A size of zero, below or NaN still yields one advance per code point, so callers may
        // index advances by code point.
        none.advances.assign(DecodeUtf8(text).size(), 0.0f);
        return none;
    }
    return DoMeasureText(text, fontSize, style);
}

std::shared_ptr<media::Texture2D> Renderer::RasterizeText(std::string_view text, float fontSize, FontStyle style) {
    TextMetrics m = MeasureText(text, fontSize, style);
    const int width = static_cast<int>(std::ceil(m.Width()));
    const int height = static_cast<int>(std::ceil(m.ascent + m.descent));
    if (width <= 0 || height <= 0) return nullptr;
    auto texture = media::Texture2D::Create(width, height);
    const int baselineRow = static_cast<int>(std::lround(m.ascent));  // rows from the top
    float x = 0.0f;
    const std::vector<char32_t> codePoints = DecodeUtf8(text);
    for (std::size_t i = 0; i < codePoints.size() && i < m.advances.size(); ++i) {
        // One column is left free on each side: advances of 8 fill columns 1 to 6, then 9 to 14.
        // Rounding the running position rather than each advance keeps fractions from adding up,
        // and a glyph about two pixels wide or less draws nothing.
        const int left = static_cast<int>(std::lround(x)) + 1;
        x += m.advances[i];
        const int right = static_cast<int>(std::lround(x)) - 1;
        if (codePoints[i] == U' ') continue;
        for (int row = 0; row < baselineRow; ++row) {
            for (int col = left; col < right; ++col) texture->SetPixel32(col, row, Color32{255, 255, 255, 255});
        }
    }
    return texture;
}

void Renderer::PushClipRect(const Rect& rect) {
    if (!inFrame_) return;
    ++counts_.clipPushes;
    Rect r = Rect::MinMaxRect(rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax());
    // Each entry is already cut to the one below it, so the top alone is the clip in force and a
    // pop needs no recomputation.
    clips_.push_back(Intersect(r, CurrentClip()));
    SetClip(clips_.back(), true);
}

void Renderer::PopClipRect() {
    if (!inFrame_ || clips_.empty()) return;
    ++counts_.clipPops;
    clips_.pop_back();
    SetClip(CurrentClip(), !clips_.empty());
}

Rect Renderer::CurrentClip() const {
    if (clips_.empty()) return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    return clips_.back();
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices) {
    // Integer division drops an incomplete last triangle: 7 vertices become 6.
    std::size_t whole = vertices.size() / 3 * 3;
    if (!inFrame_ || whole == 0) return;
    ++counts_.triangleCalls;
    counts_.triangles += static_cast<int>(whole / 3);
    if (!recording_) return DoDrawTriangles(vertices.first(whole));
    if (Matches(Command::Kind::Triangles, [&](const Command& k) {
            if (k.count != whole) return false;
            for (std::size_t i = 0; i < whole; ++i) {
                const Vertex& a = kept_.vertices[k.first + i];
                const Vertex& b = vertices[i];
                if (a.position.x != b.position.x || a.position.y != b.position.y || !SameColor(a.color, b.color)) {
                    return false;
                }
            }
            return true;
        })) {
        // The end of the matched vertices, to which Diverge later cuts the array. It must be read
        // before matched_ moves on.
        const Command& k = kept_.commands[matched_];
        matchedVertices_ = k.first + k.count;
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::Triangles);
    // Must come after Fresh, which may first shorten kept_.vertices; an offset taken earlier could
    // point past the new data. Offsets are used because the array may move as it grows.
    c.first = kept_.vertices.size();
    c.count = whole;
    kept_.vertices.insert(kept_.vertices.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(whole));
    Execute(c);
}

void Renderer::SetSkipUnchangedFrames(bool skip) {
    if (skip == skipUnchanged_) return;
    // The open frame was begun under the old mode and needs kept_, which is about to be cleared,
    // so it is finished first.
    if (inFrame_) EndFrame();
    skipUnchanged_ = skip;
    ForgetKept();
}

void Renderer::SetKeepLayers(bool keep) {
    if (keep == keepLayers_) return;
    if (inFrame_) EndFrame();
    keepLayers_ = keep;
    ForgetKept();
}

void Renderer::ForgetKept() {
    invalid_ = true;
    kept_.Clear();
    // The layer's size counts commands of kept_, so it means nothing once they are gone.
    layerSize_ = 0;
    layerOnSurface_ = false;
}

void Renderer::DrawHeldBack() {
    // Adds no command, yet the frame counts as diverged afterwards: its later operations are drawn
    // even if they equal the last frame's.
    if (inFrame_ && recording_) Diverge();
}

void Renderer::WriteStraight() {
    // Leaves a marker command that no operation matches, so the next frame can match up to this
    // place at most.
    if (inFrame_ && recording_) Fresh(Command::Kind::Straight);
}

template <class Same>
bool Renderer::Matches(Command::Kind kind, Same same) const {
    // After diverging, kept_ already holds this frame's own commands and there is nothing left to
    // compare with.
    if (diverged_ || matched_ >= kept_.commands.size()) return false;
    const Command& k = kept_.commands[matched_];
    // The kind is tested first, so `same` reads only fields that were filled for that kind.
    return k.kind == kind && same(k);
}

// Runs its work once per frame. With a layer of 40 commands and 55 matched, it puts the layer
// back, replays commands 40 to 54 and saves a new layer at 55; with 30 matched, the layer holds
// too much and is dropped, and 0 to 29 are replayed.
void Renderer::Diverge() {
    if (diverged_) return;
    diverged_ = true;
    const std::size_t m = matched_;
    std::size_t from = 0;
    if (layerSize_ > m) layerSize_ = 0;
    if (layers_ && layerSize_ > 0) {
        const Command& begin = kept_.commands[0];
        DoBeginFrame(begin.width, begin.height, begin.color);
        if (DoRestoreLayer(layerOnSurface_)) {
            // The clip is backend state and not part of the pixels, so it has to be set again.
            if (layerClipActive_) DoSetClip(layerClip_, true);
            from = layerSize_;
            // Less one, as the Begin command is not a draw or a clip.
            keptDraws_ = static_cast<int>(layerSize_) - 1;
        } else {
            layerSize_ = 0;
        }
    }
    for (std::size_t i = from; i < m; ++i) Execute(kept_.commands[i]);
    // True only when the layer was put back and nothing had to be replayed on top of it.
    layerOnSurface_ = from == m && from > 0;
    // The layer moves to where this frame starts to differ, so the next frame that starts
    // as this one finds as much as it can there.
    if (layers_ && m >= 2 && m != layerSize_ && DoSaveLayer()) {
        layerSize_ = m;
        layerClipActive_ = false;
        // Looks backwards from command m - 1 for the latest clip; if there is none, the layer was
        // drawn unclipped.
        for (std::size_t i = m; i-- > 0;) {
            const Command& c = kept_.commands[i];
            if (c.kind != Command::Kind::Clip) continue;
            layerClip_ = c.rect;
            layerClipActive_ = c.active;
            break;
        }
        layerOnSurface_ = true;
    }
    // Only the matched beginning stays; this frame's own commands are appended behind it.
    kept_.commands.resize(m);
    kept_.vertices.resize(matchedVertices_);
}

Renderer::Command& Renderer::Fresh(Command::Kind kind) {
    // Has to precede the append, since Diverge cuts the command list to the matched part and would
    // remove the new entry. The returned reference holds only until the next append.
    Diverge();
    layerOnSurface_ = false;
    Command& c = kept_.commands.emplace_back();
    c.kind = kind;
    return c;
}

void Renderer::SetClip(const Rect& clip, bool active) {
    if (!recording_) return DoSetClip(clip, active);
    if (Matches(Command::Kind::Clip,
                [&](const Command& k) { return k.active == active && SameRect(k.rect, clip); })) {
        ++matched_;
        return;
    }
    Command& c = Fresh(Command::Kind::Clip);
    c.rect = clip;
    c.active = active;
    Execute(c);
}

void Renderer::Execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Begin: DoBeginFrame(c.width, c.height, c.color); break;
        case Command::Kind::FillRect: DoFillRect(c.rect, c.color); break;
        case Command::Kind::OutlineRect: DoOutlineRect(c.rect, c.color, c.value); break;
        case Command::Kind::Texture: DoDrawTexture(c.texture); break;
        case Command::Kind::Text: {
            TextDraw d;
            // A view into the command's own string, which lasts through the call.
            d.text = c.text;
            d.fontSize = c.value;
            d.style = c.style;
            d.color = c.color;
            d.baseline = c.point;
            DoDrawText(d);
            break;
        }
        case Command::Kind::Clip: DoSetClip(c.rect, c.active); break;
        case Command::Kind::Triangles:
            DoDrawTriangles(std::span<const Vertex>(kept_.vertices).subspan(c.first, c.count));
            break;
        // Nothing matches it, so a frame never diverges past it and it is never replayed.
        case Command::Kind::Straight: break;
    }
}

void Renderer::KeptFrame::Clear() {
    commands.clear();
    vertices.clear();
}

bool Renderer::SaveFrame(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!HasPixels()) return fail("SaveFrame: the \"" + std::string(Name()) + "\" renderer keeps no pixels");
    auto pixels = ReadPixels();
    if (!pixels) return fail("SaveFrame: no frame has been drawn yet");
    std::vector<std::uint8_t> png = pixels->EncodeToPNG();
    if (png.empty()) return fail("SaveFrame: the frame could not be encoded as PNG");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail("SaveFrame: cannot write \"" + path + "\"");
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose writes out what is still buffered, so its failure counts as a failed save. It stands
    // on the left of && so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) return fail("SaveFrame: writing \"" + path + "\" failed");
    return true;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so this is always enough room.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        int len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // len is still 0 for a stray continuation byte or a lead byte from 0xF8 up; the second
        // part catches a sequence cut off by the end of the text.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        for (int k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (ok) {
            // Overlong forms, surrogates and values past U+10FFFF are invalid.
            static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            // kMin is indexed by length: C1 81 decodes to 0x41, below the 0x80 that two bytes must
            // reach, and is refused.
            if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Moves on by a single byte, so a good character after a broken sequence is not lost:
            // E2 82 41 gives two U+FFFD and then the letter A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

}  // namespace engine::render
