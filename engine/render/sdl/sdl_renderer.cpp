/*
 * Draws frames into a memory surface in two ways: row loops that write its pixels directly, and
 * SDL's software renderer for outlines and triangles. SDL queues its draws, so the queue is
 * flushed before direct access to keep the drawing order. A frame's clear or a layer's return is
 * only noted at first; it is written once a draw leaves part of the frame uncovered, and dropped
 * under an opaque one that covers it. Written areas are recorded twice, to limit what a layer
 * restore copies and what the window is given at the frame's end.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_scaled_copy_cache.h"
#include "engine/render/sdl/sdl_surface_rows.h"
#include "engine/render/sdl/sdl_texel.h"
#include "engine/render/sdl/sdl_text_cache.h"
#include "engine/render/sdl/sdl_texture_cache.h"
#include "engine/render/sdl/sdl_texture_pieces.h"
#include "engine/render/sdl/sdl_turned_copy.h"
#include "engine/render/sdl/sdl_window_presenter.h"

namespace engine::render {
namespace {
// Added before a size is cut to whole pixels: 99.999 becomes 100, while 99.5 stays 99.
constexpr float kSizeSlack = 1.0f / 512.0f;
SDL_Color ToSdl(const Color& c) { return SdlTexel::ToSdl(c); }
std::uint32_t Argb(const SDL_Color& c) { return SdlTexel::Argb(c); }
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const RendererOptions& options, std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->options_ = options;
    // The presenter comes first, and a failure here or in MakeSurface returns null with the reason
    // in error. The half-built renderer is then destroyed, which is why the destructor tests its
    // handles.
    r->presenter_ = SdlWindowPresenter::Open(options.title, options.width, options.height, error);
    if (!r->presenter_) return nullptr;
    // Frames are drawn in memory as offscreen, so both show the same pixels and a
    // window keeps layers too; the window gets the rows that changed.
    if (!r->MakeSurface(std::max(1, options.width), std::max(1, options.height), error)) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(const RendererOptions& options, std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->options_ = options;
    r->draws_ = options.draws;
    // A renderer that draws nothing keeps a surface of one pixel for its caches' sake.
    const int width = r->draws_ ? std::max(1, options.width) : 1;
    const int height = r->draws_ ? std::max(1, options.height) : 1;
    if (!r->MakeSurface(width, height, error)) return nullptr;
    return r;
}

// The caches go first, then the SDL renderer, and the surface after it, because a software
// renderer draws into the surface it was created with.
SdlRenderer::~SdlRenderer() {
    scaled_.reset();
    texts_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    presenter_.reset();
}

// Needs renderer_ to exist already. The blend mode set here lets translucent outlines mix with
// what is below them. Fonts that don't open make MakeSurface fail too, and with it the creation of
// the renderer.
bool SdlRenderer::StartCaches(const RendererOptions& options, std::string& error) {
    textures_ = std::make_unique<SdlTextureCache>();
    scaled_ = std::make_unique<SdlScaledCopyCache>();
    texts_ = std::make_unique<SdlTextCache>(std::array<std::string, 4>{
        options.fontPath, options.boldFontPath, options.italicFontPath, options.boldItalicFontPath});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return texts_->Open(error);
}

// Replaces the surface, the SDL renderer and the caches together, both at creation and when
// DoBeginFrame meets a new frame size. If the surface or the SDL renderer can't be made, renderer_
// stays null and the drawing methods return at once.
bool SdlRenderer::MakeSurface(int width, int height, std::string& error) {
    scaled_.reset();
    texts_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    hasFrame_ = false;
    pendingRestore_ = false;
    // Makes DoRestoreLayer refuse a layer saved from the old surface until DoSaveLayer has run
    // again.
    layerW_ = layerH_ = 0;
    // The software blitters' fast paths (tinted, blended and scaled copies) are for this
    // layout; ReadPixels converts to RGBA.
    surface_ = SdlSurfaceRows::Make(width, height, surfacePixels_);
    if (!surface_) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " surface: " + SDL_GetError();
        return false;
    }
    dirty_.Reset(width, height);
    unshown_.Reset(width, height);
    // None of the new surface has been shown yet, so the next show must take in every row.
    unshown_.MarkAll();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("cannot create a software renderer: ") + SDL_GetError();
        return false;
    }
    return StartCaches(options_, error);
}

SDL_Window* SdlRenderer::window() const { return presenter_ ? presenter_->window() : nullptr; }

void SdlRenderer::SetWindowSize(int width, int height) {
    // Only the window changes here; the surface follows when a frame of another size begins.
    if (presenter_) SDL_SetWindowSize(presenter_->window(), std::max(1, width), std::max(1, height));
}

std::vector<std::uint32_t> SdlRenderer::ShownPixels() const {
    return presenter_ ? presenter_->ShownPixels() : std::vector<std::uint32_t>();
}

int SdlRenderer::LastShownRows() const { return presenter_ ? presenter_->LastShownRows() : 0; }

void SdlRenderer::OnInvalidate() {
    if (presenter_) presenter_->ShowWholeNext();
}

int SdlRenderer::CachedTextRuns() const { return texts_ ? texts_->RunCount() : 0; }

std::shared_ptr<media::Texture2D> SdlRenderer::RasterizeText(std::string_view text, float fontSize, FontStyle style) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!texts_ || !(fontSize > 0.0f)) return nullptr;
    return texts_->Rasterize(text, fontSize, style);
}
int SdlRenderer::CachedScaledCopies() const { return scaled_ ? scaled_->Count() : 0; }

int SdlRenderer::LiveTextureCount() const { return textures_ ? textures_->LiveCount() : 0; }

void SdlRenderer::ReleaseTexture(const media::Texture2D* texture) {
    if (textures_) textures_->Release(texture);
}

// Starts a frame without touching a pixel: the clear colour is kept in pendingArgb_ and written by
// the first draw that needs it, or by DoEndFrame if there was none. A renderer that doesn't draw
// returns first, so its one-pixel surface isn't resized to the frame.
void SdlRenderer::DoBeginFrame(int width, int height, const Color& clear) {
    if (!draws_) return;
    if (surface_ && (surface_->w != width || surface_->h != height)) {
        std::string error;
        if (!MakeSurface(width, height, error)) {
            Log::Error("SdlRenderer: " + error);
            return;
        }
    }
    if (!renderer_) return;
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipActive_ = false;
    pendingFill_ = true;
    pendingRestore_ = false;
    pendingArgb_ = Argb(ToSdl(clear));
}

// Tells whether a draw to columns [x0, x1) and rows [y0, y1) reaches every pixel of the surface.
// On a 540x960 surface, (0, 0, 540, 960) does, but not under an active clip 900 rows high.
bool SdlRenderer::CoversFrame(int x0, int y0, int x1, int y1) const {
    if (!surface_ || x0 > 0 || y0 > 0 || x1 < surface_->w || y1 < surface_->h) return false;
    // A clip as large as the frame (a camera's full viewport) cuts nothing.
    SDL_Rect clip{};
    if (clipActive_) SDL_RenderGetClipRect(renderer_, &clip);
    return !clipActive_ || (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= surface_->w && clip.y + clip.h >= surface_->h);
}

// Brings the surface up to date before a draw that needs what lies below it. At most one of the
// two is pending, as setting either flag clears the other.
void SdlRenderer::WritePendingFill() {
    if (pendingRestore_) {
        pendingRestore_ = false;
        SDL_RenderFlush(renderer_);
        // Only what was written since the layer was last whole on the surface differs from it.
        SdlSurfaceRows::Restore(surface_, layer_, dirty_);
        // The restored pixels differ from the frame last shown, so they must be added to unshown_
        // before dirty_ is cleared; otherwise the presenter would not be told of them.
        unshown_.Add(dirty_);
        dirty_.Clear();
    }
    if (!pendingFill_) return;
    pendingFill_ = false;
    // The clip in force now was not when the fill was asked for.
    SDL_RenderFlush(renderer_);
    SdlSurfaceRows::Fill(surface_, 0, 0, surface_->w, surface_->h, pendingArgb_);
    Mark(0, 0, surface_->w, surface_->h);
}

// Direct writes and SDL draws both have to be recorded here or through Touch. The two records are
// cleared at different times: dirty_ when the surface matches the layer again, unshown_ at the end
// of a drawn frame.
void SdlRenderer::Mark(int x0, int y0, int x1, int y1) {
    dirty_.Mark(x0, y0, x1, y1);
    unshown_.Mark(x0, y0, x1, y1);
}

// Rounds outwards and adds a margin, for shapes whose exact pixels SDL decides. With x = 10.4, w =
// 5.2 and a margin of 1, columns [9, 17) are marked. Marking too much only costs extra copying,
// while marking too little would leave stale pixels behind.
void SdlRenderer::Touch(float x, float y, float w, float h, int margin) {
    Mark(static_cast<int>(std::floor(x)) - margin, static_cast<int>(std::floor(y)) - margin,
                 static_cast<int>(std::ceil(x + w)) + margin, static_cast<int>(std::ceil(y + h)) + margin);
}

// To be called just before the draw it describes. When it drops the pending write, the caller must
// go on to write the whole frame, or pixels of an earlier frame would remain. A fractional
// position or size counts as not covering.
void SdlRenderer::ReplaceOrWritePendingFill(bool opaque, float x, float y, float w, float h) {
    if (!pendingFill_ && !pendingRestore_) return;
    const bool whole = x == std::floor(x) && y == std::floor(y) && w == std::floor(w) && h == std::floor(h);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (opaque && whole && CoversFrame(ix, iy, ix + static_cast<int>(w), iy + static_cast<int>(h))) {
        pendingFill_ = false;
        pendingRestore_ = false;
    } else {
        WritePendingFill();
    }
}

void SdlRenderer::DoEndFrame() {
    if (!renderer_) return;
    if (draws_) {
        // A frame in which nothing was drawn still gets its clear colour or its layer.
        WritePendingFill();
        SDL_RenderFlush(renderer_);
        if (presenter_) presenter_->Show(surface_, unshown_);
        unshown_.Clear();
        hasFrame_ = true;
    }
    // The caches end their frame even when nothing is drawn, since measuring text uses them as
    // well.
    if (textures_) textures_->Sweep();
    if (texts_) texts_->EndFrame();
    if (scaled_) scaled_->EndFrame();
}

void SdlRenderer::DoFillRect(const Rect& rect, const Color& color) {
    if (!draws_ || !renderer_ || clipEmpty_) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Each edge falls to the pixel boundary at or before it (frame rows counted from the
    // top), as the same rectangle drawn as two triangles covers it; cutting x and width
    // apart would lose or add a column wherever both have fractions.
    const float frameH = static_cast<float>(FrameHeight());
    // For example, x from 10.6 to 16.2 fills columns 10 to 15. A rectangle from 10.2 to 10.6
    // crosses no boundary and fills none, while one from 10.8 to 11.2 fills column 10.
    const float x0 = std::floor(rect.XMin()), x1 = std::floor(rect.XMax());
    const float y0 = std::floor(frameH - rect.YMax()), y1 = std::floor(frameH - rect.YMin());
    if (!(x1 > x0) || !(y1 > y0) || !surface_) return;
    const int ix0 = static_cast<int>(x0), iy0 = static_cast<int>(y0), ix1 = static_cast<int>(x1),
              iy1 = static_cast<int>(y1);
    // An opaque fill of the whole frame becomes the new pending clear, so several in a row cost
    // one write. Draws still queued in SDL are flushed before that write and so end up beneath it.
    if (c.a == 255 && CoversFrame(ix0, iy0, ix1, iy1)) {
        pendingFill_ = true;
        pendingRestore_ = false;
        pendingArgb_ = Argb(c);
        return;
    }
    WritePendingFill();
    if (c.a < 255) BlendFill(ix0, iy0, ix1, iy1, c);
    else SolidFill(ix0, iy0, ix1, iy1, c);
}

// Narrows the bounds in place to the surface and the clip, so the row loops stay inside the pixel
// memory. On false nothing is left to draw, and the bounds may be partly changed. Needs a surface
// and a renderer.
bool SdlRenderer::ClipForFill(int& x0, int& y0, int& x1, int& y1) {
    // What the renderer queued so far lands first, so the loop sees it.
    SDL_RenderFlush(renderer_);
    SDL_Rect clip{0, 0, surface_->w, surface_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect set{};
        SDL_RenderGetClipRect(renderer_, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return false;
    }
    x0 = std::max(x0, clip.x);
    y0 = std::max(y0, clip.y);
    x1 = std::min(x1, clip.x + clip.w);
    y1 = std::min(y1, clip.y + clip.h);
    return x1 > x0 && y1 > y0;
}

void SdlRenderer::SolidFill(int x0, int y0, int x1, int y1, const SDL_Color& color) {
    if (!ClipForFill(x0, y0, x1, y1)) return;
    SdlSurfaceRows::Fill(surface_, x0, y0, x1, y1, Argb(color));
    // ClipForFill has already cut the bounds, so no more than the filled pixels is marked.
    Mark(x0, y0, x1, y1);
}

void SdlRenderer::BlendFill(int x0, int y0, int x1, int y1, const SDL_Color& color) {
    if (!ClipForFill(x0, y0, x1, y1)) return;
    SdlSurfaceRows::Blend(surface_, x0, y0, x1, y1, color);
    Mark(x0, y0, x1, y1);
}

void SdlRenderer::CopyPixels(SDL_Surface* pixels, const SDL_Rect& from, int x, int y,
                             const SdlSurfaceRows::CopyMode& mode) {
    int x0 = x, y0 = y, x1 = x + from.w, y1 = y + from.h;
    if (!ClipForFill(x0, y0, x1, y1)) return;
    // The uncut x and y go along with the cut bounds: a picture placed at x = -5 has x0 = 0, and
    // the difference says that its first five columns on screen are missing.
    SdlSurfaceRows::Copy(surface_, x0, y0, x1, y1, pixels, from, x, y, mode);
    Mark(x0, y0, x1, y1);
}

void SdlRenderer::DoOutlineRect(const Rect& rect, const Color& color, float thickness) {
    // Half the size is the limit, so opposite sides meet but don't cross: a rectangle 6 wide with
    // thickness 4 gets sides 3 wide.
    float tx = std::min(thickness, rect.width * 0.5f);
    float ty = std::min(thickness, rect.height * 0.5f);
    float top = static_cast<float>(FrameHeight()) - rect.YMax();
    // The upper and lower sides take the full width and the other two fit between them.
    // Overlapping corners would be blended twice and show darker or denser in a translucent
    // colour.
    SDL_FRect sides[4] = {
        {rect.x, top, rect.width, ty},
        {rect.x, top + rect.height - ty, rect.width, ty},
        {rect.x, top + ty, tx, rect.height - 2.0f * ty},
        {rect.x + rect.width - tx, top + ty, tx, rect.height - 2.0f * ty},
    };
    if (!draws_ || !renderer_ || clipEmpty_) return;
    if (surface_) WritePendingFill();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    for (const auto& s : sides) {
        if (s.w > 0.0f && s.h > 0.0f) SDL_RenderFillRectF(renderer_, &s);
    }
    Touch(rect.x, top, rect.width, rect.height, 1);
}

// Draws the picture as one piece or as several slices, each through the piece lambda below. The
// lambda captures by reference, so the angle and flips settled after its definition still apply
// when it is called.
void SdlRenderer::DoDrawTexture(const TextureDraw& draw) {
    if (!draws_ || !renderer_ || clipEmpty_ || !textures_) return;
    const SdlTextureCache::Source source = textures_->Get(draw.texture);
    if (!source.pixels) return;
    const float tw = static_cast<float>(draw.texture->Width());
    const float th = static_cast<float>(draw.texture->Height());
    const Rect src = SdlTexturePieces::Source(draw, tw, th);
    if (!(src.width > 0.0f) || !(src.height > 0.0f)) return;

    const SDL_Color tint = ToSdl(draw.tint);
    // Opaque texels drawn at full alpha replace what is below: written, not blended.
    const bool blend = !source.opaque || tint.a != 255;
    const Rect& dst = draw.destination;
    const float frameH = static_cast<float>(FrameHeight());
    bool flipX = draw.flipX, flipY = draw.flipY;
    double angle = 0.0;

    // Each piece lands on the whole pixels SDL's renderer would cut its rectangle to.
    // Unturned, mirrored or not, it is copied from the texels one for one or from a copy
    // stretched once to its pixel size; turned, each pixel takes its texel.
    auto piece = [&](Rect s, Rect d) {
        if (!(s.width > 0.0f) || !(s.height > 0.0f) || !(d.width > 0.0f) || !(d.height > 0.0f)) return;
        // Mirroring also swaps the places of the slices. In a destination from x = 100 to 160, a
        // slice at 100 that is 10 wide moves to 150; its own texels are mirrored later by the
        // copy.
        if (draw.flipX) d.x = dst.x + (dst.XMax() - (d.x + d.width));
        if (draw.flipY) d.y = dst.y + (dst.YMax() - (d.y + d.height));
        // Both edges are rounded, rather than one edge and the size, so neighbouring slices share
        // their border texel line. Source y runs up and texel rows run down: in a texture 64 high,
        // y from 0 to 16 is rows 48 to 63.
        int sx0 = static_cast<int>(std::lround(s.x)), sx1 = static_cast<int>(std::lround(s.x + s.width));
        int sy0 = static_cast<int>(std::lround(th - (s.y + s.height))), sy1 = static_cast<int>(std::lround(th - s.y));
        SDL_Rect sr{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
        const float top = frameH - (d.y + d.height);
        const int x = static_cast<int>(d.x), y = static_cast<int>(top);
        // A size a hair short of a whole pixel (float noise of a moving layout) counts as
        // the whole one, so its stretched copy is found again on the next frame.
        const int dw = static_cast<int>(d.width + kSizeSlack), dh = static_cast<int>(d.height + kSizeSlack);
        if (dw < 1 || dh < 1) return;
        if (angle != 0.0) {
            const SdlTurnedCopy::Turn turn{sr, SDL_Rect{x, y, dw, dh}, angle, flipX, flipY, source.filtered, tint};
            // A turned picture is taken as leaving some of the frame uncovered, so the pending
            // clear or layer is written and not dropped.
            WritePendingFill();
            const SDL_Rect reach = SdlTurnedCopy::Reach(turn);
            int x0 = reach.x, y0 = reach.y, x1 = reach.x + reach.w, y1 = reach.y + reach.h;
            if (!ClipForFill(x0, y0, x1, y1)) return;
            SdlTurnedCopy::Draw(surface_, x0, y0, x1, y1, source.pixels, turn);
            Mark(x0, y0, x1, y1);
            return;
        }
        SDL_Surface* pixels = source.pixels;
        SDL_Rect from = sr;
        // The cached copy already has the target size, so the source rectangle becomes the whole
        // of it. If there is no copy, the return comes before the pending clear could be dropped
        // for a picture that isn't drawn.
        if (dw != sr.w || dh != sr.h) {
            pixels = scaled_->Get(source.pixels, source.serial, sr, dw, dh, source.filtered);
            from = SDL_Rect{0, 0, dw, dh};
            if (!pixels) return;
        }
        ReplaceOrWritePendingFill(!blend, static_cast<float>(x), static_cast<float>(y), static_cast<float>(dw),
                                  static_cast<float>(dh));
        CopyPixels(pixels, from, x, y, SdlSurfaceRows::CopyMode{tint, blend, flipX, flipY});
    };

    // A sliced picture skips this branch, so its angle stays 0 and draw.rotation has no effect on
    // it.
    if (!SdlTexturePieces::Sliced(draw)) {
        // The frame's y runs down, so a counter-clockwise turn is a negative angle there.
        angle = -static_cast<double>(draw.rotation);
        // Half a turn is the picture mirrored both ways.
        const double turned = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
        // The doubled remainder brings the angle into [0, 360), so -90 becomes 270 and -180
        // becomes 180. At 180 each flip is toggled, which means a picture already mirrored in x
        // ends up mirrored in y alone.
        if (turned == 0.0 || turned == 180.0) {
            angle = 0.0;
            flipX = flipX != (turned == 180.0);
            flipY = flipY != (turned == 180.0);
        }
        piece(src, dst);
        return;
    }
    for (const SdlTexturePieces::Piece& p : SdlTexturePieces::Slices(draw, src)) piece(p.source, p.destination);
}

SdlRasterPlace SdlRenderer::RasterPlace(const Rect& destination, int width, int height) const {
    // The empty result has fits set to false, so callers have a single test for both a bad state
    // and a bad position.
    if (!draws_ || !surface_ || !renderer_ || !InFrame() || clipEmpty_) return {};
    return SdlRasterPlace::Of(destination, width, height, FrameWidth(), FrameHeight());
}

void SdlRenderer::DrawRaster(std::span<const std::uint8_t> pixels, const Rect& destination, int width, int height) {
    const SdlRasterPlace place = RasterPlace(destination, width, height);
    // The place is tested first, which guarantees a width and height of at least 1 before they are
    // converted to unsigned. Each pixel takes four bytes.
    if (!place.fits || pixels.size() < static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height)) return;
    // The frame's draws so far reach the surface first, or they would land over the picture.
    WriteStraight();
    if (clipEmpty_) return;
    // Opaque: a picture over the whole frame makes the pending clear moot.
    ReplaceOrWritePendingFill(true, static_cast<float>(place.x0), static_cast<float>(place.y0),
                              static_cast<float>(width), static_cast<float>(height));
    int cx0 = place.x0, cy0 = place.y0, cx1 = place.x1, cy1 = place.y1;
    if (!ClipForFill(cx0, cy0, cx1, cy1)) return;
    SdlSurfaceRows::Paste(surface_, cx0, cy0, cx1, cy1, pixels, place.x0, place.y0, width);
    Mark(cx0, cy0, cx1, cy1);
}

// Lends out the surface's own memory so that a picture can be made in place without a copy. The
// caller fills the whole rectangle and then calls CloseRaster with the same arguments. An empty
// result means that this can't be done here, for instance under a clip that cuts the picture,
// which DrawRaster can handle.
SdlRenderer::RasterRows SdlRenderer::OpenRaster(const Rect& destination, int width, int height) {
    const SdlRasterPlace place = RasterPlace(destination, width, height);
    // No lock is taken around the caller's writes, so a surface that needs one is refused.
    if (!place.fits || SDL_MUSTLOCK(surface_)) return {};
    int cx0 = place.x0, cy0 = place.y0, cx1 = place.x1, cy1 = place.y1;
    // The caller writes through a bare pointer that knows no clip, so a picture cut on any side is
    // refused.
    if (!ClipForFill(cx0, cy0, cx1, cy1) || cx0 != place.x0 || cy0 != place.y0 || cx1 != place.x1 || cy1 != place.y1) {
        return {};
    }
    // As DrawRaster: what was drawn so far goes first, and the picture replaces the clear.
    WriteStraight();
    if (clipEmpty_) return {};
    ReplaceOrWritePendingFill(true, static_cast<float>(place.x0), static_cast<float>(place.y0),
                              static_cast<float>(width), static_cast<float>(height));
    SDL_RenderFlush(renderer_);
    const std::size_t stride = static_cast<std::size_t>(surface_->pitch) / 4;
    auto* pixels = static_cast<std::uint32_t*>(surface_->pixels);
    // The stride counts 32-bit pixels, not bytes. With a stride of 540, a picture at column 10 of
    // row 2 starts at pixel 1090.
    return {pixels + static_cast<std::size_t>(place.y0) * stride + static_cast<std::size_t>(place.x0), stride};
}

void SdlRenderer::CloseRaster(const Rect& destination, int width, int height) {
    const SdlRasterPlace place = SdlRasterPlace::Of(destination, width, height, FrameWidth(), FrameHeight());
    // The writes went past the usual Mark calls, so without this step neither a layer restore nor
    // the window would learn of them.
    if (place.fits) Mark(place.x0, place.y0, place.x1, place.y1);
}

void SdlRenderer::DoDrawText(const TextDraw& draw) {
    if (!draws_ || !renderer_ || clipEmpty_ || !texts_) return;
    SDL_Color c = ToSdl(draw.color);
    if (c.a == 0) return;
    if (surface_) WritePendingFill();
    // Alpha is left out of the colour given to the cache and applied by the copy's tint instead,
    // so text that fades asks for the same run on each frame.
    const std::uint32_t rgb = (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
    SdlTextCache::Run run = texts_->Get(draw.text, draw.fontSize, draw.style, rgb);
    if (!run.pixels) return;
    // The baseline counts upwards from the bottom: in a frame 960 high, a baseline at 100 with an
    // ascent of 20 puts the top at row 840.
    const float top = static_cast<float>(FrameHeight()) - (draw.baseline.y + static_cast<float>(run.ascent));
    CopyPixels(run.pixels, SDL_Rect{0, 0, run.width, run.height}, static_cast<int>(std::round(draw.baseline.x)),
               static_cast<int>(std::round(top)), SdlSurfaceRows::CopyMode{SDL_Color{255, 255, 255, c.a}});
}

TextMetrics SdlRenderer::DoMeasureText(std::string_view text, float fontSize, FontStyle style) {
    if (texts_) return texts_->Measure(text, fontSize, style);
    TextMetrics none;
    // Without a text cache there is still one advance, of zero, for each decoded character, so
    // callers can index the list as usual.
    none.advances.assign(DecodeUtf8(text).size(), 0.0f);
    return none;
}

void SdlRenderer::DoSetClip(const Rect& clip, bool active) {
    if (!draws_ || !renderer_) return;
    clipEmpty_ = false;
    clipActive_ = active;
    if (!active) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outwards, so a pixel that the clip covers in part can still be drawn: x from 10.4 to
    // 20.2 gives columns 10 to 20.
    int x0 = static_cast<int>(std::floor(clip.XMin()));
    int x1 = static_cast<int>(std::ceil(clip.XMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(FrameHeight()) - clip.YMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(FrameHeight()) - clip.YMin()));
    if (x1 <= x0 || y1 <= y0) {
        // SDL keeps its previous clip in this case, so the draw methods have to test clipEmpty_
        // before they draw.
        clipEmpty_ = true;
        return;
    }
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DoDrawTriangles(std::span<const Vertex> vertices) {
    if (!draws_ || !renderer_ || clipEmpty_) return;
    if (surface_) WritePendingFill();
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    const float frameH = static_cast<float>(FrameHeight());
    // The bounds start inside out so that the first vertex sets all four. With no vertices they
    // stay that way, and the test before Touch keeps them from being converted to int.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const Vertex& v : vertices) {
        const SDL_FPoint at{v.position.x, frameH - v.position.y};
        out.push_back(SDL_Vertex{at, ToSdl(v.color), SDL_FPoint{0, 0}});
        x0 = std::min(x0, at.x);
        y0 = std::min(y0, at.y);
        x1 = std::max(x1, at.x);
        y1 = std::max(y1, at.y);
    }
    // Without an index list, each three vertices in turn form one triangle.
    SDL_RenderGeometry(renderer_, nullptr, out.data(), static_cast<int>(out.size()), nullptr, 0);
    if (!out.empty()) Touch(x0, y0, x1 - x0, y1 - y0, 1);
}

bool SdlRenderer::DoSaveLayer() {
    if (!draws_ || !surface_ || !renderer_) return false;
    // The pending clear and SDL's queue must land before the copy, or the layer would lack them.
    // Afterwards surface and layer are equal, so dirty_ starts again from nothing.
    WritePendingFill();
    SDL_RenderFlush(renderer_);
    SdlSurfaceRows::Save(surface_, layer_);
    dirty_.Clear();
    layerW_ = surface_->w;
    layerH_ = surface_->h;
    return true;
}

// Copies nothing itself: it leaves the work to WritePendingFill, which puts back just the spans in
// dirty_. It returns false, with the pending state unchanged, if no layer of the surface's size is
// kept.
bool SdlRenderer::DoRestoreLayer(bool onSurface) {
    if (!draws_ || !surface_ || !renderer_ || layerW_ != surface_->w || layerH_ != surface_->h || layer_.empty()) {
        return false;
    }
    // The frame's clear is not wanted: the layer covers the whole frame.
    pendingFill_ = false;
    // Put back when something draws over part of the frame; not at all under a picture
    // that covers it.
    pendingRestore_ = !onSurface;
    return true;
}

std::shared_ptr<media::Texture2D> SdlRenderer::ReadPixels() {
    if (!draws_ || !surface_ || !renderer_ || (!hasFrame_ && !InFrame())) return nullptr;
    DrawHeldBack();
    // Between frames nothing is pending, because DoEndFrame has written it; during one, the clear
    // or layer must land before the pixels are read.
    if (InFrame()) WritePendingFill();
    SDL_RenderFlush(renderer_);
    auto texture = SdlSurfaceRows::ToTexture(surface_);
    if (texture) texture->name = "frame";
    return texture;
}

}  // namespace engine::render

