#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster/raster_target.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_dirty_rows.h"
#include "engine/render/sdl/sdl_raster_place.h"
#include "engine/render/sdl/sdl_surface_rows.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::render {

class SdlScaledCopyCache;
class SdlTextCache;
class SdlTextureCache;
class SdlWindowPresenter;

// The SDL2 backend: draws into a surface in memory, which it keeps for ReadPixels/SaveFrame
// and for the kept layer; fills, copies and text go through its own pixel loops
// (SdlSurfaceRows, SdlTurnedCopy), outlines and triangles through SDL's software renderer. "sdl-offscreen" needs no
// display; "sdl-window" also shows each frame in a window (SdlWindowPresenter), handing
// it only the rows that changed since the frame it showed last, so the window and
// offscreen show the same pixels. Text comes from SDL_ttf with the fonts of
// RendererOptions. Offscreen with RendererOptions::draws off, it only measures: texts are
// measured and rasterised as usual, nothing is drawn and there are no pixels to read.
class SdlRenderer final : public Renderer, public RasterTarget {
public:
    // nullptr with the reason in `error` (no display, no font, ...).
    static std::unique_ptr<SdlRenderer> CreateWindowed(const RendererOptions& options, std::string& error);
    static std::unique_ptr<SdlRenderer> CreateOffscreen(const RendererOptions& options, std::string& error);
    ~SdlRenderer() override;

    std::string_view Name() const override { return presenter_ ? "sdl-window" : "sdl-offscreen"; }
    bool KeepsPixels() const override { return draws_; }
    bool HasPixels() const override { return surface_ != nullptr && draws_; }
    std::shared_ptr<media::Texture2D> ReadPixels() override;
    int LiveTextureCount() const override;
    void ReleaseTexture(const media::Texture2D* texture) override;
    std::shared_ptr<media::Texture2D> RasterizeText(std::string_view text, float fontSize, FontStyle style) override;
    // A camera's picture goes straight into the frame's surface.
    bool TakesRaster(const Rect& destination, int width, int height) const override {
        return RasterPlace(destination, width, height).fits;
    }
    void DrawRaster(std::span<const std::uint8_t> pixels, const Rect& destination, int width, int height) override;
    RasterRows OpenRaster(const Rect& destination, int width, int height) override;
    void CloseRaster(const Rect& destination, int width, int height) override;

    // The window (nullptr offscreen); the host resizes it when the orientation turns.
    SDL_Window* window() const;
    // Window pixels per frame pixel are set so the frame fills the window (letterboxed).
    void SetWindowSize(int width, int height);
    // Run textures held by the text cache (tests of the cache).
    int CachedTextRuns() const;
    // Stretched copies held for scaled sprites and nine-slice pieces (tests of the cache).
    int CachedScaledCopies() const;
    // In a window: the frame as last handed to the window (rows from the top, ARGB), and
    // how many rows went to it then; empty offscreen.
    std::vector<std::uint32_t> ShownPixels() const;
    int LastShownRows() const;

protected:
    void DoBeginFrame(int width, int height, const Color& clear) override;
    void DoEndFrame() override;
    void DoFillRect(const Rect& rect, const Color& color) override;
    void DoOutlineRect(const Rect& rect, const Color& color, float thickness) override;
    void DoDrawTexture(const TextureDraw& draw) override;
    void DoDrawText(const TextDraw& draw) override;
    TextMetrics DoMeasureText(std::string_view text, float fontSize, FontStyle style) override;
    void DoSetClip(const Rect& clip, bool active) override;
    void DoDrawTriangles(std::span<const Vertex> vertices) override;
    // The layer is a copy of the surface's pixels. A renderer that draws nothing compares its frames as one that draws does, but keeps
    // no layer (DoSaveLayer fails).
    bool CanKeepLayers() const override { return surface_ != nullptr; }
    bool DoSaveLayer() override;
    bool DoRestoreLayer(bool onSurface) override;
    // The window shows the whole of the next frame.
    void OnInvalidate() override;

private:
    SdlRenderer() = default;
    // Where a camera's picture would land, if this frame takes it as it is.
    SdlRasterPlace RasterPlace(const Rect& destination, int width, int height) const;
    [[nodiscard]] bool StartCaches(const RendererOptions& options, std::string& error);
    [[nodiscard]] bool MakeSurface(int width, int height, std::string& error);
    // Own loops over the offscreen surface's pixels (rows from the top, x1 and y1 past the
    // end), inside the clip: a translucent colour blended over them, an opaque one written.
    void BlendFill(int x0, int y0, int x1, int y1, const SDL_Color& color);
    void SolidFill(int x0, int y0, int x1, int y1, const SDL_Color& color);
    // Copies `from` of `pixels` (ARGB8888) with its top-left at frame pixel (x, y), inside
    // the clip, as `mode` says.
    void CopyPixels(SDL_Surface* pixels, const SDL_Rect& from, int x, int y, const SdlSurfaceRows::CopyMode& mode);
    // Narrows the area to the clip in force; false when nothing is left. Flushes what the
    // renderer queued, so the loop sees it.
    bool ClipForFill(int& x0, int& y0, int& x1, int& y1);
    // A fill of the whole frame (the clear, a camera's background), and the kept layer put
    // back, wait until something draws over only part of the frame: a later whole-frame
    // fill or opaque copy replaces them unwritten. Every other draw, the frame's end and a
    // read write them first.
    bool CoversFrame(int x0, int y0, int x1, int y1) const;
    void WritePendingFill();
    // Before an unturned copy to `at` (frame pixels): an opaque copy over the whole frame
    // makes the pending fill moot.
    void ReplaceOrWritePendingFill(bool opaque, float x, float y, float w, float h);
    // Pixels of the area (frame pixels, rows from the top), `margin` more on every side,
    // may have changed since the kept layer was last whole on the surface.
    void Touch(float x, float y, float w, float h, int margin);
    void Mark(int x0, int y0, int x1, int y1);

    // The kept layer's pixels (offscreen), as the surface's rows.
    std::vector<std::uint32_t> layer_;
    int layerW_ = 0, layerH_ = 0;
    // Where the surface may differ from the kept layer, and from the frame the window
    // showed last.
    SdlDirtyRows dirty_;
    SdlDirtyRows unshown_;

    bool pendingFill_ = false;
    // The kept layer waits to be put back as the fill does.
    bool pendingRestore_ = false;
    std::uint32_t pendingArgb_ = 0;
    bool clipActive_ = false;

    // The window (nullptr offscreen).
    std::unique_ptr<SdlWindowPresenter> presenter_;
    SDL_Surface* surface_ = nullptr;
    // The surface's pixels, with a few spare past the last row so that a picture drawn in
    // place may write four at a time up to its last pixel.
    std::vector<std::uint32_t> surfacePixels_;
    SDL_Renderer* renderer_ = nullptr;
    bool clipEmpty_ = false;
    bool hasFrame_ = false;
    // Off: frames are measured, not drawn (RendererOptions::draws).
    bool draws_ = true;
    RendererOptions options_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlScaledCopyCache> scaled_;
};

}  // namespace engine::render
