/*
 * Draws a part of a surface, scaled and turned about the centre of its target rectangle, onto an
 * ARGB frame. Reach gives the upright box the turned rectangle can touch, and Draw narrows the
 * caller's area to it. Each remaining frame pixel is then mapped back through the turn to a point
 * in the source part, so every pixel is visited once and no holes appear. The texel found there,
 * nearest or filtered, is tinted and blended by SdlTexel::Over.
 */
#include "engine/render/sdl/sdl_turned_copy.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/render/sdl/sdl_texel.h"

namespace engine::render {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The pitch counts bytes, so the step is made on a byte pointer before the cast to words.
std::uint32_t* RowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Texel (x, y) of the part, transparent outside it.
std::uint32_t TexelAt(SDL_Surface* source, const SDL_Rect& from, int x, int y) {
    // Coordinates are relative to the part, so texels next to it in the same surface never bleed
    // into a filtered edge.
    if (x < 0 || y < 0 || x >= from.w || y >= from.h) return 0u;
    return RowOf(source, from.y + y)[from.x + x];
}

// The four texels around (u, v) weighed by nearness, channel by channel.
std::uint32_t Filtered(SDL_Surface* source, const SDL_Rect& from, float u, float v) {
    // Texel centres lie at halves: u = 2.5 becomes 2.0 and takes texel 2 alone, while u = 3.0
    // becomes 2.5 and mixes texels 2 and 3 equally.
    u -= 0.5f;
    v -= 0.5f;
    // Floor is needed because a plain cast would round -0.3 to 0 and not to -1.
    const float fu = std::floor(u), fv = std::floor(v);
    const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
    const std::uint32_t wu = static_cast<std::uint32_t>((u - fu) * 256.0f), wv = static_cast<std::uint32_t>((v - fv) * 256.0f);
    const std::uint32_t t00 = TexelAt(source, from, iu, iv), t10 = TexelAt(source, from, iu + 1, iv);
    const std::uint32_t t01 = TexelAt(source, from, iu, iv + 1), t11 = TexelAt(source, from, iu + 1, iv + 1);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [shift](std::uint32_t t) { return (t >> shift) & 0xffu; };
        const std::uint32_t top = c(t00) * (256u - wu) + c(t10) * wu;
        const std::uint32_t bottom = c(t01) * (256u - wu) + c(t11) * wu;
        // Weights run from 0 to 256 on both axes, so a sum is at most 255 * 65536, which fits 32
        // bits, and the shift by 16 takes both scales out again.
        out |= (((top * (256u - wv) + bottom * wv) >> 16) & 0xffu) << shift;
    }
    return out;
}

}  // namespace

SDL_Rect SdlTurnedCopy::Reach(const Turn& turn) {
    const double radians = turn.degrees * kPi / 180.0;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    const double halfW = 0.5 * (turn.to.w * c + turn.to.h * s), halfH = 0.5 * (turn.to.w * s + turn.to.h * c);
    const double cx = turn.to.x + 0.5 * turn.to.w, cy = turn.to.y + 0.5 * turn.to.h;
    // The extra pixel on each side leaves some room for filtered edges, which run past the
    // rectangle. Unturned, a 100 x 40 target at (10, 20) gives the box (9, 19) of 102 x 42.
    const int x0 = static_cast<int>(std::floor(cx - halfW)) - 1, y0 = static_cast<int>(std::floor(cy - halfH)) - 1;
    const int x1 = static_cast<int>(std::ceil(cx + halfW)) + 1, y1 = static_cast<int>(std::ceil(cy + halfH)) + 1;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

void SdlTurnedCopy::Draw(SDL_Surface* frame, int x0, int y0, int x1, int y1, SDL_Surface* source, const Turn& turn) {
    // Empty sizes are turned away first because the target's sides are divisors below.
    if (turn.to.w <= 0 || turn.to.h <= 0 || turn.from.w <= 0 || turn.from.h <= 0) return;
    const SDL_Rect reach = Reach(turn);
    x0 = std::max(x0, reach.x);
    y0 = std::max(y0, reach.y);
    x1 = std::min(x1, reach.x + reach.w);
    y1 = std::min(y1, reach.y + reach.h);
    if (x1 <= x0 || y1 <= y0) return;
    const double radians = turn.degrees * kPi / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    const float cx = static_cast<float>(turn.to.x) + 0.5f * static_cast<float>(turn.to.w);
    const float cy = static_cast<float>(turn.to.y) + 0.5f * static_cast<float>(turn.to.h);
    // Texels per frame pixel along the unturned rectangle's sides.
    const float ku = static_cast<float>(turn.from.w) / static_cast<float>(turn.to.w);
    const float kv = static_cast<float>(turn.from.h) / static_cast<float>(turn.to.h);
    const float fw = static_cast<float>(turn.from.w), fh = static_cast<float>(turn.from.h);
    const std::uint32_t mr = turn.tint.r, mg = turn.tint.g, mb = turn.tint.b, ma = turn.tint.a;
    // Locking comes after the last early return, so each lock meets its unlock, and before RowOf,
    // since a surface that must be locked has usable pixels only then.
    if (SDL_MUSTLOCK(frame)) SDL_LockSurface(frame);
    if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
    for (int py = y0; py < y1; ++py) {
        std::uint32_t* row = RowOf(frame, py);
        const float dy = static_cast<float>(py) + 0.5f - cy;
        // Sampling is done at pixel centres. `dx` advances in the loop header so that the
        // `continue`s below cannot skip the step.
        float dx = static_cast<float>(x0) + 0.5f - cx;
        for (int px = x0; px < x1; ++px, dx += 1.0f) {
            // Back through the turn: the point of the unturned rectangle that lands here.
            float u = (c * dx + s * dy + 0.5f * static_cast<float>(turn.to.w)) * ku;
            float v = (-s * dx + c * dy + 0.5f * static_cast<float>(turn.to.h)) * kv;
            // The flip acts on the part's own axes, so the picture is mirrored first and then
            // turned: in a part 8 wide, 0.5 becomes 7.5.
            if (turn.flipX) u = fw - u;
            if (turn.flipY) v = fh - v;
            std::uint32_t texel = 0;
            if (turn.filtered) {
                // From half a texel outside, all the weight falls on transparent texels. Nearer
                // points are kept and fade out along the edge.
                if (u <= -0.5f || v <= -0.5f || u >= fw + 0.5f || v >= fh + 0.5f) continue;
                texel = Filtered(source, turn.from, u, v);
            } else {
                // Tested before the cast, which cuts toward zero and would let -0.3 pass as texel
                // 0.
                if (u < 0.0f || v < 0.0f || u >= fw || v >= fh) continue;
                texel = TexelAt(source, turn.from, static_cast<int>(u), static_cast<int>(v));
            }
            if ((texel >> 24) == 0) continue;
            row[px] = SdlTexel::Over(texel, row[px], mr, mg, mb, ma);
        }
    }
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
}

}  // namespace engine::render
