/*
 * Works directly on the pixel rows of 32-bit surfaces: fills, blends, pastes, copies with tint and
 * mirroring, saves and restores a layer, and converts to a texture. The drawing loops take an area
 * from x0, y0 up to but not including x1, y1 and do not check it against the surface, so callers
 * clip first. Each of them holds a lock for its whole run and reaches rows through it. Where SSE2
 * is present, blending takes four pixels at a time and leaves the rest of a row to a scalar loop.
 */
#include "engine/render/sdl/sdl_surface_rows.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/media/texture2d.h"
#include "engine/render/raster/raster_target.h"
#include "engine/render/sdl/sdl_dirty_rows.h"
#include "engine/render/sdl/sdl_texel.h"

namespace engine::render {
namespace {

// Holds the surface locked, where it needs to be, while its pixels are touched.
class Locked {
public:
    explicit Locked(SDL_Surface* surface) : surface_(surface) {
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    }
    ~Locked() {
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    }
    // A copy would unlock the surface a second time when destroyed.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    std::uint32_t* Row(int y) const {
        // The pitch counts bytes and may exceed four times the width, so the offset is added to a
        // byte pointer before the cast to pixels.
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    }

private:
    SDL_Surface* surface_;
};

inline std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                          std::uint32_t ma) {
    return SdlTexel::Over(s, d, mr, mg, mb, ma);
}

inline std::uint32_t Tinted(std::uint32_t s, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
    return SdlTexel::Tinted(s, mr, mg, mb, ma);
}

#if defined(__SSE2__)
// The same sums on four pixels at a time, one channel per 16-bit lane; a pixel's bytes in
// memory are blue, green, red, alpha.
class FourPixels {
public:
    // The factors are laid out twice because each 128-bit half-result holds two pixels. They run
    // from 0 to 255, where 255 leaves a channel as it is.
    FourPixels(std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma)
        : tint_(_mm_setr_epi16(static_cast<short>(mb), static_cast<short>(mg), static_cast<short>(mr),
                               static_cast<short>(ma), static_cast<short>(mb), static_cast<short>(mg),
                               static_cast<short>(mr), static_cast<short>(ma))) {}
    __m128i Over(__m128i s, __m128i d) const {
        // Widening bytes to 16 bits splits four pixels into two pairs; packing joins them again in
        // the same order.
        return _mm_packus_epi16(OverHalf(_mm_unpacklo_epi8(s, zero_), _mm_unpacklo_epi8(d, zero_)),
                                OverHalf(_mm_unpackhi_epi8(s, zero_), _mm_unpackhi_epi8(d, zero_)));
    }
    __m128i Tinted(__m128i s) const {
        return _mm_packus_epi16(Div(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero_), tint_)),
                                Div(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero_), tint_)));
    }

private:
    // Divides by 255, rounding down, for products up to 255 * 255. The largest, 65025, becomes
    // 65025 + 1 + 254 = 65280, which still fits an unsigned 16-bit lane.
    __m128i Div(__m128i t) const { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one_), _mm_srli_epi16(t, 8)), 8); }
    // Source colours are straight, not premultiplied: the tinted alpha is multiplied in here.
    // Untinted, red 200 at alpha 128 gives 25600 / 255 = 100; over red 100 the kept part is 100 *
    // 127 / 255 = 49, so 149 is stored.
    __m128i OverHalf(__m128i s, __m128i d) const {
        s = Div(_mm_mullo_epi16(s, tint_));
        // Selector 0xff picks lane 3, the alpha, for all four lanes of each pixel.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        // Colour times alpha; alpha stays.
        s = Div(_mm_mullo_epi16(s, _mm_or_si128(_mm_and_si128(a, colour_), alpha_)));
        // No lane can pass 255: the source part is at most a and the kept part at most 255 - a.
        return _mm_add_epi16(s, Div(_mm_mullo_epi16(d, _mm_sub_epi16(full_, a))));
    }
    const __m128i tint_;
    const __m128i zero_ = _mm_setzero_si128();
    const __m128i one_ = _mm_set1_epi16(1);
    const __m128i full_ = _mm_set1_epi16(255);
    // Together these masks put alpha in the colour lanes and 255 in the alpha lane, so alpha is
    // not multiplied by itself.
    const __m128i colour_ = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alpha_ = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
};
#endif

}  // namespace

// Overwrites the area, alpha included. x0 must not exceed x1, since std::fill needs an ordered
// range.
void SdlSurfaceRows::Fill(SDL_Surface* surface, int x0, int y0, int x1, int y1, std::uint32_t argb) {
    const Locked locked(surface);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = locked.Row(y);
        std::fill(row + x0, row + x1, argb);
    }
}

void SdlSurfaceRows::Blend(SDL_Surface* surface, int x0, int y0, int x1, int y1, const SDL_Color& color) {
    const std::uint32_t a = color.a, keep = 255u - a;
    // The colour is multiplied by its alpha once here, so the loops only scale the destination and
    // add. An opaque pixel stays opaque: with a = 128, its alpha becomes 128 + 255 * 127 / 255 =
    // 255.
    const std::uint32_t pr = color.r * a / 255u, pg = color.g * a / 255u, pb = color.b * a / 255u;
    // Red is paired with blue and alpha with green, which leaves 8 empty bits above each channel
    // for its product.
    const std::uint32_t addRb = (pr << 16) | pb, addAg = (a << 16) | pg;
    // Two channels at a time, 16 bits apart; (t + 1 + (t >> 8)) >> 8 is t / 255 cut down
    // for every t up to 255 * 255.
    auto scaled = [keep](std::uint32_t pair) {
        const std::uint32_t t = pair * keep;
        return ((t + 0x00010001u + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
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
    const Locked locked(surface);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = locked.Row(y);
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
            // Alpha and green move down 8 bits to be scaled and back up afterwards. No sum carries
            // into the neighbouring channel, as each is at most a + keep = 255.
            row[x] = (addRb + scaled(d & 0x00ff00ffu)) | ((addAg + scaled((d >> 8) & 0x00ff00ffu)) << 8);
        }
    }
}

void SdlSurfaceRows::Paste(SDL_Surface* surface, int x0, int y0, int x1, int y1, std::span<const std::uint8_t> pixels,
                           int left, int top, int width) {
    const Locked locked(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // `left` and `top` are where the picture's first pixel lies on the surface. x0 and y0 must not
    // come before them, or the unsigned offsets would wrap. With left = 10 and x0 = 14, each row
    // is read from 16 bytes in.
    const std::size_t skip = static_cast<std::size_t>(x0 - left) * 4, bytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        // Bytes are copied unconverted, so the picture must already have the surface's pixel
        // layout.
        std::memcpy(locked.Row(y) + x0, pixels.data() + static_cast<std::size_t>(y - top) * rowBytes + skip, bytes);
    }
}

void SdlSurfaceRows::Copy(SDL_Surface* surface, int x0, int y0, int x1, int y1, SDL_Surface* source,
                          const SDL_Rect& from, int x, int y, const CopyMode& mode) {
    const SDL_Color& tint = mode.tint;
    const bool blend = mode.blend;
    // The part of `from` inside the source, and where it lands inside the area.
    const int fx0 = std::max(from.x, 0), fy0 = std::max(from.y, 0);
    const int fx1 = std::min(from.x + from.w, source->w), fy1 = std::min(from.y + from.h, source->h);
    // Shifting the target by what was cut off keeps the remaining texels in place: from.x = -2
    // with x = 10 starts at texel 0 on pixel 12.
    x += fx0 - from.x;
    y += fy0 - from.y;
    const int dx0 = std::max(x0, x), dy0 = std::max(y0, y);
    const int dx1 = std::min(x1, x + (fx1 - fx0)), dy1 = std::min(y1, y + (fy1 - fy0));
    // Past this point n and the row count are positive, which the loops below count on.
    if (dx1 <= dx0 || dy1 <= dy0) return;
    const std::uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    const bool plain = mr == 255u && mg == 255u && mb == 255u && ma == 255u;
    const Locked to(surface);
    const Locked in(source);
    const int n = dx1 - dx0;
#if defined(__SSE2__)
    const FourPixels four(mr, mg, mb, ma);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i zero = _mm_setzero_si128();
#endif
    // A mirrored row is read into one running left to right first.
    static thread_local std::vector<std::uint32_t> mirrored;
    if (mode.flipX) mirrored.resize(static_cast<std::size_t>(n));
    const int fw = fx1 - fx0, fh = fy1 - fy0;
    for (int row = dy0; row < dy1; ++row) {
        // Vertical mirroring counts from the far end of the used part: with fh = 4, the row at y
        // reads source row fy0 + 3.
        const int sy = fy0 + (mode.flipY ? fh - 1 - (row - y) : row - y);
        const std::uint32_t* s = in.Row(sy) + fx0 + (dx0 - x);
        if (mode.flipX) {
            // Columns the area cuts off on the left are skipped at the source's right end: with fw
            // = 6 and dx0 - x = 2, reading starts at column fx0 + 3 and walks left.
            const std::uint32_t* last = in.Row(sy) + fx0 + (fw - 1 - (dx0 - x));
            for (int i = 0; i < n; ++i) mirrored[static_cast<std::size_t>(i)] = *(last - i);
            s = mirrored.data();
        }
        std::uint32_t* d = to.Row(row) + dx0;
        if (!blend && plain) {
            std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
            continue;
        }
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            if (!blend) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), four.Tinted(sv));
                continue;
            }
            // Both shortcuts below match the full sum: alpha 0 adds nothing and keeps d * 255 /
            // 255, while alpha 255 keeps nothing of d.
            const __m128i a = _mm_and_si128(sv, alphas);
            // Four clear texels leave the pixels; four opaque ones untinted replace them.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
            if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
                continue;
            }
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), four.Over(sv, dv));
        }
#endif
        // Takes the last one to three pixels of a row, or the whole row without SSE2.
        for (; i < n; ++i) d[i] = blend ? Over(s[i], d[i], mr, mg, mb, ma) : Tinted(s[i], mr, mg, mb, ma);
    }
}

void SdlSurfaceRows::Save(SDL_Surface* surface, std::vector<std::uint32_t>& rows) {
    const int w = surface->w, h = surface->h;
    // Rows are packed at w pixels without the surface's pitch padding; Restore relies on this when
    // it looks for row y at y * w.
    rows.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const Locked locked(surface);
    for (int y = 0; y < h; ++y) std::copy_n(locked.Row(y), w, rows.data() + static_cast<std::size_t>(y) * w);
}

// `rows` must come from a surface of the same size, and the spans must lie inside it. Rows with an
// empty span are left alone.
void SdlSurfaceRows::Restore(SDL_Surface* surface, const std::vector<std::uint32_t>& rows, const SdlDirtyRows& spans) {
    const std::size_t w = static_cast<std::size_t>(surface->w);
    const Locked locked(surface);
    for (int y = spans.First(); y < spans.Last(); ++y) {
        const SdlDirtyRows::Span& s = spans.Row(y);
        if (s.x1 <= s.x0) continue;
        std::copy(rows.data() + static_cast<std::size_t>(y) * w + s.x0, rows.data() + static_cast<std::size_t>(y) * w + s.x1,
                  locked.Row(y) + s.x0);
    }
}

SDL_Surface* SdlSurfaceRows::Make(int width, int height, std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0) return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Pixels start as zero. The pitch of width * 4 leaves no gaps between rows, so the spare
    // pixels all lie after the last row.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + RasterTarget::kSparePixels, 0u);
    // The surface borrows this memory: `pixels` must outlive it and must not be reallocated
    // meanwhile, and freeing the surface does not free the vector's storage.
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
}

std::shared_ptr<media::Texture2D> SdlSurfaceRows::ToTexture(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    // Every byte is written by the conversion: the buffer starts uncleared.
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // RGBA32 means bytes in the order red, green, blue, alpha on any endianness. The result is
    // checked only after the unlock, so a failure does not leave the surface locked.
    const int converted = SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch,
                                            SDL_PIXELFORMAT_RGBA32, bytes.get(), w * 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (converted != 0) return nullptr;
    auto texture = media::Texture2D::Create(w, h);
    if (!texture->LoadRawData(std::span<const std::uint8_t>(bytes.get(), size))) return nullptr;
    return texture;
}

}  // namespace engine::render
