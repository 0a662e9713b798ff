#include "engine/render/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_scaled_copy_cache.h"
#include "engine/render/sdl/sdl_text_cache.h"
#include "engine/render/sdl/sdl_texture_cache.h"

namespace engine::render {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The colour as a pixel of the ARGB8888 frame.
std::uint32_t Argb(const SDL_Color& c) {
    return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
           (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const RendererOptions& options, std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->options_ = options;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    r->videoInit_ = true;
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height),
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!r->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The window only copies finished frames: SDL's software renderer does that with one
    // blit, where a GL driver without a graphics card spends several threads on it.
    // The window's own pixels, not a texture of a GL renderer made to stand in for them.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    r->shower_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->shower_) r->shower_ = SDL_CreateRenderer(r->window_, -1, 0);
    if (!r->shower_) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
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

SdlRenderer::~SdlRenderer() {
    scaled_.reset();
    texts_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (shown_) SDL_DestroyTexture(shown_);
    if (shower_) SDL_DestroyRenderer(shower_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRenderer::StartCaches(const RendererOptions& options, std::string& error) {
    textures_ = std::make_unique<SdlTextureCache>(renderer_);
    scaled_ = std::make_unique<SdlScaledCopyCache>(renderer_);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    texts_ = std::make_unique<SdlTextCache>(
        renderer_, std::array<std::string, 4>{options.fontPath, options.boldFontPath, options.italicFontPath,
                                              options.boldItalicFontPath});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return texts_->Open(error);
}

bool SdlRenderer::MakeSurface(int width, int height, std::string& error) {
    scaled_.reset();
    texts_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    hasFrame_ = false;
    layerW_ = layerH_ = 0;
    // The software blitters' fast paths (tinted, blended and scaled copies) are for this
    // layout; ReadPixels converts to RGBA.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " surface: " + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("cannot create a software renderer: ") + SDL_GetError();
        return false;
    }
    return StartCaches(options_, error);
}

void SdlRenderer::SetWindowSize(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

int SdlRenderer::CachedTextRuns() const { return texts_ ? texts_->RunCount() : 0; }

std::shared_ptr<media::Texture2D> SdlRenderer::RasterizeText(std::string_view text, float fontSize, FontStyle style) {
    if (!texts_ || !(fontSize > 0.0f)) return nullptr;
    return texts_->Rasterize(text, fontSize, style);
}
int SdlRenderer::CachedScaledCopies() const { return scaled_ ? scaled_->Count() : 0; }

int SdlRenderer::LiveTextureCount() const { return textures_ ? textures_->LiveCount() : 0; }

void SdlRenderer::ReleaseTexture(const media::Texture2D* texture) {
    if (textures_) textures_->Release(texture);
}

void SdlRenderer::SetColor(const Color& color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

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
    pendingArgb_ = Argb(ToSdl(clear));
}

bool SdlRenderer::CoversFrame(int x0, int y0, int x1, int y1) const {
    return surface_ && !clipActive_ && x0 <= 0 && y0 <= 0 && x1 >= surface_->w && y1 >= surface_->h;
}

void SdlRenderer::WritePendingFill() {
    if (!pendingFill_) return;
    pendingFill_ = false;
    // The clip in force now was not when the fill was asked for.
    SDL_RenderFlush(renderer_);
    WriteRows(0, 0, surface_->w, surface_->h, pendingArgb_);
}

void SdlRenderer::ReplaceOrWritePendingFill(bool opaque, float x, float y, float w, float h) {
    if (!pendingFill_) return;
    const bool whole = x == std::floor(x) && y == std::floor(y) && w == std::floor(w) && h == std::floor(h);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (opaque && whole && CoversFrame(ix, iy, ix + static_cast<int>(w), iy + static_cast<int>(h))) {
        pendingFill_ = false;
    } else {
        WritePendingFill();
    }
}

void SdlRenderer::DoEndFrame() {
    if (!renderer_) return;
    if (draws_) {
        WritePendingFill();
        SDL_RenderFlush(renderer_);
        if (window_) Show();
        hasFrame_ = true;
    }
    if (textures_) textures_->Sweep();
    if (texts_) texts_->EndFrame();
    if (scaled_) scaled_->EndFrame();
}

void SdlRenderer::Show() {
    const int w = surface_->w, h = surface_->h;
    if (shown_ && (shownW_ != w || shownH_ != h)) {
        SDL_DestroyTexture(shown_);
        shown_ = nullptr;
    }
    bool whole = false;
    if (!shown_) {
        shown_ = SDL_CreateTexture(shower_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!shown_) {
            Log::Error(std::string("SdlRenderer: cannot show the frame in the window: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
        // Window pixels per frame pixel follow the window's size (letterboxed); mouse
        // events come back in frame pixels.
        SDL_RenderSetLogicalSize(shower_, w, h);
        shownW_ = w;
        shownH_ = h;
        shownRows_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
        whole = true;
    }
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const auto* base = static_cast<const std::uint8_t*>(surface_->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    auto row = [&](int y) { return base + static_cast<std::ptrdiff_t>(y) * surface_->pitch; };
    auto shownRow = [&](int y) { return shownRows_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w); };
    int first = 0, last = h;
    if (!whole) {
        while (first < h && std::memcmp(row(first), shownRow(first), rowBytes) == 0) ++first;
        while (last > first && std::memcmp(row(last - 1), shownRow(last - 1), rowBytes) == 0) --last;
    }
    for (int y = first; y < last; ++y) std::memcpy(shownRow(y), row(y), rowBytes);
    if (last > first) {
        const SDL_Rect band{0, first, w, last - first};
        SDL_UpdateTexture(shown_, &band, row(first), surface_->pitch);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    lastShownRows_ = last - first;
    SDL_SetRenderDrawColor(shower_, 0, 0, 0, 255);
    SDL_RenderClear(shower_);
    SDL_RenderCopy(shower_, shown_, nullptr, nullptr);
    SDL_RenderPresent(shower_);
}

void SdlRenderer::DoFillRect(const Rect& rect, const Color& color) {
    if (!draws_ || !renderer_ || clipEmpty_) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Each edge falls to the pixel boundary at or before it (frame rows counted from the
    // top), as the same rectangle drawn as two triangles covers it; cutting x and width
    // apart would lose or add a column wherever both have fractions.
    const float frameH = static_cast<float>(FrameHeight());
    const float x0 = std::floor(rect.XMin()), x1 = std::floor(rect.XMax());
    const float y0 = std::floor(frameH - rect.YMax()), y1 = std::floor(frameH - rect.YMin());
    if (!(x1 > x0) || !(y1 > y0)) return;
    if (surface_) {
        const int ix0 = static_cast<int>(x0), iy0 = static_cast<int>(y0), ix1 = static_cast<int>(x1),
                  iy1 = static_cast<int>(y1);
        if (c.a == 255 && CoversFrame(ix0, iy0, ix1, iy1)) {
            pendingFill_ = true;
            pendingArgb_ = Argb(c);
            return;
        }
        WritePendingFill();
        if (c.a < 255) BlendFill(ix0, iy0, ix1, iy1, c);
        else SolidFill(ix0, iy0, ix1, iy1, c);
        return;
    }
    SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque fill replaces what is below: a plain fill gives the same pixels, faster.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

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
    WriteRows(x0, y0, x1, y1, Argb(color));
}

void SdlRenderer::WriteRows(int x0, int y0, int x1, int y1, std::uint32_t argb) {
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    auto* base = static_cast<std::uint8_t*>(surface_->pixels);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        std::fill(row + x0, row + x1, argb);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlRenderer::BlendFill(int x0, int y0, int x1, int y1, const SDL_Color& color) {
    if (!ClipForFill(x0, y0, x1, y1)) return;
    // dst = src * a + dst * (1 - a) for colour and alpha alike, each term cut to a whole
    // step of 0..255 as the renderer's own blended fill does.
    const std::uint32_t a = color.a, keep = 255u - a;
    const std::uint32_t pr = color.r * a / 255u, pg = color.g * a / 255u, pb = color.b * a / 255u;
    const std::uint32_t addRb = (pr << 16) | pb, addAg = (a << 16) | pg;
    // Two channels at a time, 16 bits apart; (t + 1 + (t >> 8)) >> 8 is t / 255 cut down
    // for every t up to 255 * 255.
    auto scaled = [keep](std::uint32_t pair) {
        const std::uint32_t t = pair * keep;
        return ((t + 0x00010001u + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    auto* base = static_cast<std::uint8_t*>(surface_->pixels);
#if defined(__SSE2__)
    // The same sums on four pixels at a time, one channel per 16-bit lane.
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i one16 = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    // A pixel's bytes in memory are blue, green, red, alpha.
    const __m128i add16 = _mm_setr_epi16(static_cast<short>(pb), static_cast<short>(pg), static_cast<short>(pr),
                                         static_cast<short>(a), static_cast<short>(pb), static_cast<short>(pg),
                                         static_cast<short>(pr), static_cast<short>(a));
    auto scaled4 = [&](__m128i channels) {
        const __m128i t = _mm_mullo_epi16(channels, keep16);
        return _mm_add_epi16(add16, _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one16), _mm_srli_epi16(t, 8)), 8));
    };
#endif
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        int x = x0;
#if defined(__SSE2__)
        for (; x + 4 <= x1; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = scaled4(_mm_unpacklo_epi8(d, zero)), hi = scaled4(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < x1; ++x) {
            const std::uint32_t d = row[x];
            row[x] = (addRb + scaled(d & 0x00ff00ffu)) | ((addAg + scaled((d >> 8) & 0x00ff00ffu)) << 8);
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlRenderer::DoOutlineRect(const Rect& rect, const Color& color, float thickness) {
    float tx = std::min(thickness, rect.width * 0.5f);
    float ty = std::min(thickness, rect.height * 0.5f);
    float top = static_cast<float>(FrameHeight()) - rect.YMax();
    SDL_FRect sides[4] = {
        {rect.x, top, rect.width, ty},
        {rect.x, top + rect.height - ty, rect.width, ty},
        {rect.x, top + ty, tx, rect.height - 2.0f * ty},
        {rect.x + rect.width - tx, top + ty, tx, rect.height - 2.0f * ty},
    };
    if (!draws_ || !renderer_ || clipEmpty_) return;
    if (surface_) WritePendingFill();
    SetColor(color);
    for (const auto& s : sides) {
        if (s.w > 0.0f && s.h > 0.0f) SDL_RenderFillRectF(renderer_, &s);
    }
}

void SdlRenderer::DoDrawTexture(const TextureDraw& draw) {
    if (!draws_ || !renderer_ || clipEmpty_ || !textures_) return;
    SDL_Texture* tex = textures_->Get(draw.texture);
    if (!tex) return;
    const float tw = static_cast<float>(draw.texture->Width());
    const float th = static_cast<float>(draw.texture->Height());
    Rect src;
    if (draw.useUvRect) {
        float u0 = std::clamp(draw.uvRect.XMin(), 0.0f, 1.0f), u1 = std::clamp(draw.uvRect.XMax(), 0.0f, 1.0f);
        float v0 = std::clamp(draw.uvRect.YMin(), 0.0f, 1.0f), v1 = std::clamp(draw.uvRect.YMax(), 0.0f, 1.0f);
        src = Rect::MinMaxRect(u0 * tw, v0 * th, u1 * tw, v1 * th);
    } else if (draw.source.width == 0.0f || draw.source.height == 0.0f) {
        src = Rect(0.0f, 0.0f, tw, th);
    } else {
        src = Rect::MinMaxRect(std::clamp(draw.source.XMin(), 0.0f, tw), std::clamp(draw.source.YMin(), 0.0f, th),
                               std::clamp(draw.source.XMax(), 0.0f, tw), std::clamp(draw.source.YMax(), 0.0f, th));
    }
    if (!(src.width > 0.0f) || !(src.height > 0.0f)) return;

    SDL_Color tint = ToSdl(draw.tint);
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const SdlTextureCache::Source source = textures_->SourceOf(draw.texture.get());
    // Opaque texels drawn at full alpha replace what is below: a plain copy gives the same
    // pixels without blending each one.
    const SDL_BlendMode blend = source.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(tex, blend);
    const Rect& dst = draw.destination;
    const float frameH = static_cast<float>(FrameHeight());
    int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    double angle = 0.0;

    auto piece = [&](Rect s, Rect d) {
        if (!(s.width > 0.0f) || !(s.height > 0.0f) || !(d.width > 0.0f) || !(d.height > 0.0f)) return;
        if (draw.flipX) d.x = dst.x + (dst.XMax() - (d.x + d.width));
        if (draw.flipY) d.y = dst.y + (dst.YMax() - (d.y + d.height));
        int sx0 = static_cast<int>(std::lround(s.x)), sx1 = static_cast<int>(std::lround(s.x + s.width));
        int sy0 = static_cast<int>(std::lround(th - (s.y + s.height))), sy1 = static_cast<int>(std::lround(th - s.y));
        SDL_Rect sr{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
        SDL_FRect dr{d.x, frameH - (d.y + d.height), d.width, d.height};
        // A plain copy takes the blitter's direct path; turns and flips need the general one.
        // Drawn in software, a scaled copy is a plain one of a copy stretched once to the
        // pixel size the renderer would stretch it to.
        const int dw = static_cast<int>(dr.w), dh = static_cast<int>(dr.h);
        if (angle == 0.0 && flip == 0 && software_ && dw >= 1 && dh >= 1 && (dw != sr.w || dh != sr.h)) {
            SDL_ScaleMode mode = SDL_ScaleModeNearest;
            SDL_GetTextureScaleMode(tex, &mode);
            if (SDL_Texture* copy = scaled_->Get(source.pixels, source.serial, sr, dw, dh, mode != SDL_ScaleModeNearest)) {
                SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(copy, tint.a);
                SDL_SetTextureBlendMode(copy, blend);
                const SDL_FRect at{static_cast<float>(static_cast<int>(dr.x)), static_cast<float>(static_cast<int>(dr.y)),
                                   static_cast<float>(dw), static_cast<float>(dh)};
                ReplaceOrWritePendingFill(blend == SDL_BLENDMODE_NONE, at.x, at.y, at.w, at.h);
                SDL_RenderCopyF(renderer_, copy, nullptr, &at);
                return;
            }
        }
        if (angle == 0.0 && flip == 0) {
            ReplaceOrWritePendingFill(blend == SDL_BLENDMODE_NONE, dr.x, dr.y, dr.w, dr.h);
            SDL_RenderCopyF(renderer_, tex, &sr, &dr);
        } else {
            if (surface_) WritePendingFill();
            SDL_RenderCopyExF(renderer_, tex, &sr, &dr, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    };

    const Vector4& b = draw.border;
    if (b.x <= 0.0f && b.y <= 0.0f && b.z <= 0.0f && b.w <= 0.0f) {
        // The frame's y runs down, so a counter-clockwise turn is a negative angle there.
        angle = -static_cast<double>(draw.rotation);
        piece(src, dst);
        return;
    }
    float l = std::max(0.0f, b.x), bo = std::max(0.0f, b.y), r = std::max(0.0f, b.z), t = std::max(0.0f, b.w);
    float dl = l * draw.borderScale, dr = r * draw.borderScale, db = bo * draw.borderScale, dt = t * draw.borderScale;
    // Corners shrink together when the destination is smaller than both borders.
    if (dl + dr > dst.width && dl + dr > 0.0f) {
        float k = dst.width / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (db + dt > dst.height && db + dt > 0.0f) {
        float k = dst.height / (db + dt);
        db *= k;
        dt *= k;
    }
    const float sx[4] = {src.x, src.x + l, src.XMax() - r, src.XMax()};
    const float sy[4] = {src.y, src.y + bo, src.YMax() - t, src.YMax()};
    const float dx[4] = {dst.x, dst.x + dl, dst.XMax() - dr, dst.XMax()};
    const float dy[4] = {dst.y, dst.y + db, dst.YMax() - dt, dst.YMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            piece(Rect::MinMaxRect(sx[i], sy[j], sx[i + 1], sy[j + 1]),
                  Rect::MinMaxRect(dx[i], dy[j], dx[i + 1], dy[j + 1]));
        }
    }
}

bool SdlRenderer::TakesRaster(const Rect& destination, int width, int height) const {
    if (!draws_ || !surface_ || !renderer_ || !InFrame() || clipEmpty_ || width < 1 ||
        height < 1) {
        return false;
    }
    // Whole pixels, one for one, inside the frame.
    const float x = destination.x, top = static_cast<float>(FrameHeight()) - destination.YMax();
    if (x != std::floor(x) || top != std::floor(top) || destination.width != static_cast<float>(width) ||
        destination.height != static_cast<float>(height)) {
        return false;
    }
    return x >= 0.0f && top >= 0.0f && x + destination.width <= static_cast<float>(FrameWidth()) &&
           top + destination.height <= static_cast<float>(FrameHeight());
}

void SdlRenderer::DrawRaster(std::span<const std::uint8_t> pixels, const Rect& destination, int width, int height) {
    if (!TakesRaster(destination, width, height)) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (pixels.size() < rowBytes * static_cast<std::size_t>(height)) return;
    // The frame's draws so far reach the surface first, or they would land over the picture.
    WriteStraight();
    if (clipEmpty_) return;
    const int x0 = static_cast<int>(destination.x);
    const int y0 = static_cast<int>(static_cast<float>(FrameHeight()) - destination.YMax());
    // Opaque: a picture over the whole frame makes the pending clear moot.
    ReplaceOrWritePendingFill(true, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(width),
                              static_cast<float>(height));
    int cx0 = x0, cy0 = y0, cx1 = x0 + width, cy1 = y0 + height;
    if (!ClipForFill(cx0, cy0, cx1, cy1)) return;
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    auto* base = static_cast<std::uint8_t*>(surface_->pixels);
    const std::size_t skip = static_cast<std::size_t>(cx0 - x0) * 4, bytes = static_cast<std::size_t>(cx1 - cx0) * 4;
    for (int y = cy0; y < cy1; ++y) {
        std::memcpy(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch + static_cast<std::ptrdiff_t>(cx0) * 4,
                    pixels.data() + static_cast<std::size_t>(y - y0) * rowBytes + skip, bytes);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlRenderer::DoDrawText(const TextDraw& draw) {
    if (!draws_ || !renderer_ || clipEmpty_ || !texts_) return;
    SDL_Color c = ToSdl(draw.color);
    if (c.a == 0) return;
    if (surface_) WritePendingFill();
    const std::uint32_t rgb = (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
    SdlTextCache::Run run = texts_->Get(draw.text, draw.fontSize, draw.style, rgb);
    if (!run.texture) return;
    SDL_SetTextureAlphaMod(run.texture, c.a);
    float top = static_cast<float>(FrameHeight()) - (draw.baseline.y + static_cast<float>(run.ascent));
    SDL_FRect dst{std::round(draw.baseline.x), std::round(top), static_cast<float>(run.width),
                  static_cast<float>(run.height)};
    SDL_RenderCopyF(renderer_, run.texture, nullptr, &dst);
}

TextMetrics SdlRenderer::DoMeasureText(std::string_view text, float fontSize, FontStyle style) {
    if (!texts_) {
        TextMetrics none;
        none.advances.assign(DecodeUtf8(text).size(), 0.0f);
        return none;
    }
    return texts_->Measure(text, fontSize, style);
}

void SdlRenderer::DoSetClip(const Rect& clip, bool active) {
    if (!draws_ || !renderer_) return;
    clipEmpty_ = false;
    clipActive_ = active;
    if (!active) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(clip.XMin()));
    int x1 = static_cast<int>(std::ceil(clip.XMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(FrameHeight()) - clip.YMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(FrameHeight()) - clip.YMin()));
    if (x1 <= x0 || y1 <= y0) {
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
    for (const Vertex& v : vertices) {
        out.push_back(SDL_Vertex{SDL_FPoint{v.position.x, frameH - v.position.y}, ToSdl(v.color), SDL_FPoint{0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

bool SdlRenderer::DoSaveLayer() {
    if (!draws_ || !surface_ || !renderer_) return false;
    WritePendingFill();
    SDL_RenderFlush(renderer_);
    const int w = surface_->w, h = surface_->h;
    layer_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const auto* base = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row = base + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        std::copy_n(reinterpret_cast<const std::uint32_t*>(row), w, layer_.data() + static_cast<std::size_t>(y) * w);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    layerW_ = w;
    layerH_ = h;
    return true;
}

bool SdlRenderer::DoRestoreLayer(bool onSurface) {
    if (!draws_ || !surface_ || !renderer_ || layerW_ != surface_->w || layerH_ != surface_->h || layer_.empty()) {
        return false;
    }
    // The frame's clear is not wanted: the layer covers the whole frame.
    pendingFill_ = false;
    if (onSurface) return true;
    SDL_RenderFlush(renderer_);
    const int w = surface_->w, h = surface_->h;
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    auto* base = static_cast<std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < h; ++y) {
        auto* row = base + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        std::copy_n(layer_.data() + static_cast<std::size_t>(y) * w, w, reinterpret_cast<std::uint32_t*>(row));
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return true;
}

std::shared_ptr<media::Texture2D> SdlRenderer::ReadPixels() {
    if (!draws_ || !surface_ || !renderer_ || (!hasFrame_ && !InFrame())) return nullptr;
    DrawHeldBack();
    if (InFrame()) WritePendingFill();
    SDL_RenderFlush(renderer_);
    const int w = surface_->w, h = surface_->h;
    // Every byte is written by the conversion: the buffer starts uncleared.
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const int converted = SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                                            SDL_PIXELFORMAT_RGBA32, bytes.get(), w * 4);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (converted != 0) return nullptr;
    auto texture = media::Texture2D::Create(w, h);
    if (!texture->LoadRawData(std::span<const std::uint8_t>(bytes.get(), size))) return nullptr;
    texture->name = "frame";
    return texture;
}

}  // namespace engine::render

