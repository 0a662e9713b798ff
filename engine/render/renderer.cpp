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
bool Empty(const Rect& r) { return !(r.width > 0.0f) || !(r.height > 0.0f); }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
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
    frameStartDrawCalls_ = counts_.DrawCalls();
    if (!skipUnchanged_) {
        DoBeginFrame(width_, height_, clear);
        return;
    }
    current_.Clear();
    Command& c = Keep(Command::Kind::Begin);
    c.width = width_;
    c.height = height_;
    c.color = clear;
}

void Renderer::BeginFrame() { BeginFrame(Screen::width(), Screen::height(), Color::Black()); }

void Renderer::EndFrame() {
    if (!inFrame_) return;
    if (!clips_.empty()) {
        clips_.clear();
        SetClip(CurrentClip(), false);
    }
    if (!skipUnchanged_) {
        DoEndFrame();
        ++presented_;
    } else if (invalid_ || !current_.Same(last_)) {
        Replay(current_);
        std::swap(current_, last_);
        invalid_ = false;
    }
    current_.Clear();
    inFrame_ = false;
    lastFrameDrawCalls_ = counts_.DrawCalls() - frameStartDrawCalls_;
}

void Renderer::FillRect(const Rect& rect, const Color& color) {
    if (!inFrame_ || Empty(rect)) return;
    ++counts_.fillRects;
    if (!skipUnchanged_) return DoFillRect(rect, color);
    Command& c = Keep(Command::Kind::FillRect);
    c.rect = rect;
    c.color = color;
}

void Renderer::OutlineRect(const Rect& rect, const Color& color, float thickness) {
    if (!inFrame_ || Empty(rect) || !(thickness > 0.0f)) return;
    ++counts_.outlineRects;
    if (!skipUnchanged_) return DoOutlineRect(rect, color, thickness);
    Command& c = Keep(Command::Kind::OutlineRect);
    c.rect = rect;
    c.color = color;
    c.value = thickness;
}

void Renderer::DrawTexture(const TextureDraw& draw) {
    if (!inFrame_ || !draw.texture || Empty(draw.destination)) return;
    ++counts_.textures;
    if (!skipUnchanged_) return DoDrawTexture(draw);
    Command& c = Keep(Command::Kind::Texture);
    c.texture = draw;
    c.textureVersion = draw.texture->Version();
}

void Renderer::DrawText(const TextDraw& draw) {
    if (!inFrame_ || draw.text.empty() || !(draw.fontSize > 0.0f)) return;
    ++counts_.texts;
    if (!skipUnchanged_) return DoDrawText(draw);
    Command& c = Keep(Command::Kind::Text);
    c.text.assign(draw.text);
    c.value = draw.fontSize;
    c.style = draw.style;
    c.color = draw.color;
    c.point = draw.baseline;
}

TextMetrics Renderer::MeasureText(std::string_view text, float fontSize, FontStyle style) {
    if (!(fontSize > 0.0f)) {
        TextMetrics none;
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
    std::size_t whole = vertices.size() / 3 * 3;
    if (!inFrame_ || whole == 0) return;
    ++counts_.triangleCalls;
    counts_.triangles += static_cast<int>(whole / 3);
    if (!skipUnchanged_) return DoDrawTriangles(vertices.first(whole));
    Command& c = Keep(Command::Kind::Triangles);
    c.first = current_.vertices.size();
    c.count = whole;
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(whole));
}

void Renderer::SetSkipUnchangedFrames(bool skip) {
    if (skip == skipUnchanged_) return;
    if (inFrame_) EndFrame();
    skipUnchanged_ = skip;
    invalid_ = true;
    current_.Clear();
    last_.Clear();
}

Renderer::Command& Renderer::Keep(Command::Kind kind) {
    Command& c = current_.commands.emplace_back();
    c.kind = kind;
    return c;
}

void Renderer::SetClip(const Rect& clip, bool active) {
    if (!skipUnchanged_) return DoSetClip(clip, active);
    Command& c = Keep(Command::Kind::Clip);
    c.rect = clip;
    c.active = active;
}

void Renderer::Replay(const KeptFrame& frame) {
    for (const Command& c : frame.commands) {
        switch (c.kind) {
            case Command::Kind::Begin: DoBeginFrame(c.width, c.height, c.color); break;
            case Command::Kind::FillRect: DoFillRect(c.rect, c.color); break;
            case Command::Kind::OutlineRect: DoOutlineRect(c.rect, c.color, c.value); break;
            case Command::Kind::Texture: DoDrawTexture(c.texture); break;
            case Command::Kind::Text: {
                TextDraw d;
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
                DoDrawTriangles(std::span<const Vertex>(frame.vertices).subspan(c.first, c.count));
                break;
        }
    }
    DoEndFrame();
    ++presented_;
}

namespace {
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameTexture(const TextureDraw& a, const TextureDraw& b) {
    return a.texture == b.texture && SameRect(a.source, b.source) && SameRect(a.destination, b.destination) &&
           SameColor(a.tint, b.tint) && a.border.x == b.border.x && a.border.y == b.border.y &&
           a.border.z == b.border.z && a.border.w == b.border.w && a.borderScale == b.borderScale &&
           a.useUvRect == b.useUvRect && SameRect(a.uvRect, b.uvRect) && a.flipX == b.flipX && a.flipY == b.flipY &&
           a.rotation == b.rotation;
}
}  // namespace

bool Renderer::Command::Same(const Command& o, const std::vector<Vertex>& mine,
                             const std::vector<Vertex>& theirs) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Begin: return width == o.width && height == o.height && SameColor(color, o.color);
        case Kind::FillRect: return SameRect(rect, o.rect) && SameColor(color, o.color);
        case Kind::OutlineRect: return SameRect(rect, o.rect) && SameColor(color, o.color) && value == o.value;
        case Kind::Texture: return textureVersion == o.textureVersion && SameTexture(texture, o.texture);
        case Kind::Text:
            return text == o.text && value == o.value && style == o.style && SameColor(color, o.color) &&
                   point.x == o.point.x && point.y == o.point.y;
        case Kind::Clip: return active == o.active && SameRect(rect, o.rect);
        case Kind::Triangles:
            if (count != o.count) return false;
            for (std::size_t i = 0; i < count; ++i) {
                const Vertex& a = mine[first + i];
                const Vertex& b = theirs[o.first + i];
                if (a.position.x != b.position.x || a.position.y != b.position.y || !SameColor(a.color, b.color)) {
                    return false;
                }
            }
            return true;
    }
    return false;
}

bool Renderer::KeptFrame::Same(const KeptFrame& o) const {
    if (commands.size() != o.commands.size()) return false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!commands[i].Same(o.commands[i], vertices, o.vertices)) return false;
    }
    return true;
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
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) return fail("SaveFrame: writing \"" + path + "\" failed");
    return true;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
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
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (ok) {
            // Overlong forms, surrogates and values past U+10FFFF are invalid.
            static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

}  // namespace engine::render
