#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine::media {
class Texture2D;
}

namespace engine::render {

// Coordinates everywhere in this interface are frame pixels with the origin at the
// bottom-left corner of the frame, x to the right and y up (as screen points of the
// input and the UI). Colours are straight (not premultiplied) alpha; every draw blends
// over what is already there.

enum class FontStyle {
    Normal,
    Bold,
    Italic,
    BoldItalic,
};
std::string ToString(FontStyle style);
void PrintTo(FontStyle style, std::ostream* os);
FontStyle CombineFontStyle(bool bold, bool italic);

// What a texture draw asks for.
struct TextureDraw {
    // Shared with its owner; a backend caches its upload by texture identity and version
    // and drops the upload once the texture is gone. A null texture draws nothing.
    std::shared_ptr<const media::Texture2D> texture;
    // The part of the texture used, in texture pixels with the origin at the texture's
    // bottom-left corner. A rectangle with zero width or height means the whole texture.
    Rect source{};
    // Where it lands on the frame.
    Rect destination{};
    // Multiplied with every texel.
    Color tint = Color::White();
    // 9-slice borders in texture pixels: x = left, y = bottom, z = right, w = top. All zero
    // stretches the whole source; otherwise the corners keep their size (times borderScale)
    // and the edges and the centre stretch.
    Vector4 border{};
    // Frame pixels per border pixel (a canvas scale factor or a sprite's pixels per unit ratio).
    float borderScale = 1.0f;
    // When useUvRect is set the source is uvRect in normalised texture coordinates
    // (0..1, origin bottom-left; clamped to the texture), instead of `source`.
    bool useUvRect = false;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    // Degrees counter-clockwise about the destination's centre (plain draws only; a
    // 9-sliced draw ignores it).
    float rotation = 0.0f;
};

// One run of text on one line: one font size, one style, one colour. Line breaking,
// alignment and rich-text mark-up are the caller's (the UI's Text); the backend draws the
// code points as given. Invalid UTF-8 bytes are drawn as U+FFFD.
struct TextDraw {
    std::string_view text;
    // Pixel height of the font (the em size).
    float fontSize = 14.0f;
    FontStyle style = FontStyle::Normal;
    Color color = Color::Black();
    // The left end of the baseline.
    Vector2 baseline{};
};

// The horizontal layout of a run, for wrapping, alignment and underlines.
struct TextMetrics {
    // One advance per code point of the run, in pixels; their sum is the run's width
    // (kerning is not applied, so a run can be split anywhere without changing its width).
    std::vector<float> advances;
    // Distance from one baseline to the next.
    float lineHeight = 0.0f;
    // Above and below the baseline (both positive).
    float ascent = 0.0f;
    float descent = 0.0f;
    float Width() const;
};

// One corner of a flat-shaded triangle, in frame pixels.
struct Vertex {
    Vector2 position{};
    Color color = Color::White();
};

// Operations asked of a renderer since its creation, by kind (tests read these).
struct DrawCounts {
    int frames = 0;
    int fillRects = 0;
    int outlineRects = 0;
    int textures = 0;
    int texts = 0;
    int triangles = 0;  // triangles, not calls
    int triangleCalls = 0;
    int clipPushes = 0;
    int clipPops = 0;
    // Every draw call (rectangles, textures, texts, triangle calls).
    int DrawCalls() const { return fillRects + outlineRects + textures + texts + triangleCalls; }
    bool operator==(const DrawCounts&) const = default;
};
std::string ToString(const DrawCounts& counts);
void PrintTo(const DrawCounts& counts, std::ostream* os);

// The drawing contract every backend implements. The public calls check their
// arguments, keep the counts and the clip stack, and pass on to the backend's
// operations (the protected Do* functions). Draw calls outside BeginFrame/EndFrame are
// ignored (and counted nowhere). One thread; not reentrant.
//
// Operations:
//   BeginFrame / EndFrame   open a frame (size, clear colour) and present or keep it
//   FillRect, OutlineRect   solid and outlined rectangles
//   DrawTexture             a texture part, tinted, optionally 9-sliced or by UV rect
//   DrawText, MeasureText   one UTF-8 run; per code point advances and line metrics
//   PushClipRect/PopClipRect nested clip rectangles (intersected)
//   DrawTriangles           flat-shaded coloured triangles (meshes seen by a camera)
//   ReadPixels, SaveFrame   the frame as a texture or a PNG file, where pixels exist
class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The name the backend was created by ("null", "sdl-window", "sdl-offscreen").
    virtual std::string_view Name() const = 0;
    // False for a renderer that keeps no pixels (the headless null one): work that only
    // makes pixels, such as rasterising the 3D scene, is skipped for it.
    virtual bool KeepsPixels() const { return true; }

    // Starts a frame of width x height pixels (at least 1 each) cleared to `clear`.
    // A frame still open is ended first.
    void BeginFrame(int width, int height, const Color& clear);
    // Starts a frame of the current Screen size, cleared to black (what the player's
    // frame loop calls; cameras then clear their own viewports).
    void BeginFrame();
    // Finishes the frame: the window shows it, the offscreen surface keeps it for reading.
    // Clip rectangles left pushed are dropped.
    void EndFrame();
    bool InFrame() const { return inFrame_; }
    int FrameWidth() const { return width_; }
    int FrameHeight() const { return height_; }
    // Draw calls of the last finished frame.
    int drawCallCount() const { return lastFrameDrawCalls_; }

    // A solid rectangle. Empty or inverted rectangles draw nothing.
    void FillRect(const Rect& rect, const Color& color);
    // The border of a rectangle, `thickness` pixels wide, inside the rectangle.
    void OutlineRect(const Rect& rect, const Color& color, float thickness = 1.0f);
    // A texture (or part of it) stretched to the destination, tinted, optionally 9-sliced.
    void DrawTexture(const TextureDraw& draw);
    // One run of text (see TextDraw).
    void DrawText(const TextDraw& draw);
    // Advances and line metrics of a run without drawing it; works outside a frame too.
    // The null backend answers 0.5 x size per code point, 1.2 x size line height, ascent
    // 0.8 x size and descent 0.2 x size (sizes of 0 or less give zero advances).
    TextMetrics MeasureText(std::string_view text, float fontSize, FontStyle style = FontStyle::Normal);
    // The run drawn in white on a transparent texture just large enough for it (its line
    // height tall, the baseline at the descent); works outside a frame too. nullptr for a
    // run of no width. Backends without fonts (null) give one solid block per code point
    // (its advance wide, from the baseline to the ascent), so layouts still show.
    virtual std::shared_ptr<media::Texture2D> RasterizeText(std::string_view text, float fontSize,
                                                            FontStyle style = FontStyle::Normal);
    // Restricts the following draws to the intersection of `rect` and the current clip.
    void PushClipRect(const Rect& rect);
    // Restores the clip before the matching push; an unmatched pop is ignored.
    void PopClipRect();
    // The clip in force; the whole frame when nothing is pushed.
    Rect CurrentClip() const;
    int ClipDepth() const { return static_cast<int>(clips_.size()); }
    // Every three vertices make one triangle, drawn in order (the caller sorts by depth).
    // A trailing incomplete triangle is ignored.
    void DrawTriangles(std::span<const Vertex> vertices);

    // True when the backend keeps pixels that ReadPixels can return.
    virtual bool HasPixels() const { return false; }
    // The last ended frame (or the frame so far) as a texture (row 0 is the top row, as
    // Texture2D stores it); nullptr where the backend has no pixels or no frame yet.
    virtual std::shared_ptr<media::Texture2D> ReadPixels() { return nullptr; }
    // Writes ReadPixels() as a PNG file; false with the reason in `error` otherwise.
    [[nodiscard]] bool SaveFrame(const std::string& path, std::string* error = nullptr);

    // Textures whose uploads the backend holds now (uploads of dead textures are
    // dropped at EndFrame).
    virtual int LiveTextureCount() const { return 0; }
    // Drops the upload of one texture now (the next draw uploads it again).
    virtual void ReleaseTexture(const media::Texture2D* texture) { (void)texture; }

    const DrawCounts& counts() const { return counts_; }

    // When set, a frame is handed to the backend only when it differs from the last frame
    // handed on (its size, clear colour, draws, clips and the pixels' versions of its
    // textures): an unchanged frame is neither drawn nor presented again. Off by default.
    void SetSkipUnchangedFrames(bool skip);
    bool skipUnchangedFrames() const { return skipUnchanged_; }
    // The next frame is drawn and presented even when unchanged (a window uncovered or resized).
    void Invalidate() {
        invalid_ = true;
        OnInvalidate();
    }
    // Frames handed to the backend (drawn and presented) since creation.
    int presentedFrames() const { return presented_; }

    // When set (the default) and the backend can keep a copy of its pixels (CanKeepLayers),
    // the part of a frame that starts as the last frame started (the same size and clear
    // colour, then the same draws and clips in the same order) is not drawn again: the
    // pixels it left are kept from the last frame and put back, and only the rest is
    // drawn. The picture is the same as drawn in full.
    void SetKeepLayers(bool keep);
    bool keepLayers() const { return keepLayers_; }
    // Draws and clips of the last finished frame whose pixels came from the kept layer.
    int lastFrameKeptDraws() const { return lastKeptDraws_; }

    // While skipping or keeping layers, a frame's operations are compared with the last
    // frame's as they come and handed to the backend from the first one that differs (or
    // at EndFrame, or when the pixels are read): ReadPixels inside a frame sees the frame
    // so far either way.

protected:
    Renderer() = default;

    // Backend operations; called only with a frame open and valid arguments.
    virtual void DoBeginFrame(int width, int height, const Color& clear) = 0;
    virtual void DoEndFrame() = 0;
    virtual void DoFillRect(const Rect& rect, const Color& color) = 0;
    virtual void DoOutlineRect(const Rect& rect, const Color& color, float thickness) = 0;
    virtual void DoDrawTexture(const TextureDraw& draw) = 0;
    virtual void DoDrawText(const TextDraw& draw) = 0;
    virtual TextMetrics DoMeasureText(std::string_view text, float fontSize, FontStyle style) = 0;
    // The clip in force changed (the whole frame when `active` is false).
    virtual void DoSetClip(const Rect& clip, bool active) = 0;
    virtual void DoDrawTriangles(std::span<const Vertex> vertices) = 0;
    // Whether the backend can keep a copy of the frame's pixels (SetKeepLayers).
    virtual bool CanKeepLayers() const { return false; }
    // Keeps a copy of the frame's pixels as drawn so far; false when it cannot.
    virtual bool DoSaveLayer() { return false; }
    // Right after DoBeginFrame: the frame's pixels become the kept copy. `onSurface` says
    // that nothing was drawn since the copy was made or put back, so the pixels are still
    // there. False when there is no copy of this frame's size.
    virtual bool DoRestoreLayer(bool onSurface) {
        (void)onSurface;
        return false;
    }
    // Invalidate was called: a backend that shows only what changed shows all of the next frame.
    virtual void OnInvalidate() {}
    // Backends call it before reading the frame's pixels inside a frame: what the frame
    // has held back is drawn first.
    void DrawHeldBack();
    // Backends call it before they write pixels of their own into the open frame (a
    // camera's picture copied straight in, past the draw calls): what the frame has held
    // back is drawn first, and since such pixels cannot be compared with the last frame's,
    // the frame differs from the last one from here on (nothing after it is kept).
    void WriteStraight();

private:
    // One operation of a kept frame, with what it draws copied.
    struct Command {
        // Straight: pixels the backend wrote itself; never matches, never replayed.
        enum class Kind { Begin, FillRect, OutlineRect, Texture, Text, Clip, Triangles, Straight };
        Kind kind = Kind::Begin;
        Rect rect{};
        Color color{};
        float value = 0.0f;  // thickness, font size
        bool active = false;
        int width = 0, height = 0;
        std::uint64_t textureVersion = 0;
        TextureDraw texture;
        std::string text;
        FontStyle style = FontStyle::Normal;
        Vector2 point{};
        std::size_t first = 0, count = 0;  // vertices
    };
    struct KeptFrame {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        void Clear();
    };
    // Whether the next operation of the frame is the one the last frame had at this place.
    template <class Same>
    bool Matches(Command::Kind kind, Same same) const;
    // The frame differs from the last one from here on: the backend is brought to where the
    // frame is (from the kept layer or from the start), and what follows is kept and drawn.
    void Diverge();
    // A new operation of a diverged frame, to fill in and then Execute.
    Command& Fresh(Command::Kind kind);
    void Execute(const Command& c);
    void SetClip(const Rect& clip, bool active);
    void ForgetKept();

    bool skipUnchanged_ = false;
    bool keepLayers_ = true;
    bool invalid_ = true;
    int presented_ = 0;
    // The frame is compared with the last (skipping or keeping layers).
    bool recording_ = false;
    bool layers_ = false;
    // The last frame's operations; overwritten by this frame's from where it diverged.
    KeptFrame kept_;
    std::size_t matched_ = 0;
    std::size_t matchedVertices_ = 0;
    bool diverged_ = false;
    // The kept layer holds the pixels after the first layerSize_ operations of kept_ (0:
    // none), with the clip in force then.
    std::size_t layerSize_ = 0;
    Rect layerClip_{};
    bool layerClipActive_ = false;
    // Nothing was drawn since the layer was saved or put back.
    bool layerOnSurface_ = false;
    int keptDraws_ = 0;
    int lastKeptDraws_ = 0;

    bool inFrame_ = false;
    int width_ = 0;
    int height_ = 0;
    int frameStartDrawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
    std::vector<Rect> clips_;
    DrawCounts counts_;
};

// Decodes UTF-8 into code points; invalid bytes become U+FFFD, one per byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::render
