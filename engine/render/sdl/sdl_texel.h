#pragma once

#include <SDL2/SDL_pixels.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/color.h"

namespace engine::render {

// Colours as the ARGB8888 frame holds them, and the sums of a texel drawn over one of its
// pixels as SDL's blended copy makes them: the texel times the tint (mr, mg, mb, ma), its colour times its alpha, plus
// the pixel times the rest, each term cut to a whole step of 0..255.
class SdlTexel {
public:
    // A colour of 0..1 channels in whole steps of 0..255.
    static SDL_Color ToSdl(const Color& c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
    static Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    // The colour as a pixel of the ARGB8888 frame.
    static std::uint32_t Argb(const SDL_Color& c) {
        return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
               (static_cast<std::uint32_t>(c.g) << 8) | c.b;
    }
    // t / 255 cut down, for every t up to 255 * 255.
    static std::uint32_t Div255(std::uint32_t t) { return (t + 1u + (t >> 8)) >> 8; }

    static std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                              std::uint32_t ma) {
        const std::uint32_t sa = Div255((s >> 24) * ma);
        if (sa == 0) return d;
        const std::uint32_t sr = Div255(Div255(((s >> 16) & 0xffu) * mr) * sa);
        const std::uint32_t sg = Div255(Div255(((s >> 8) & 0xffu) * mg) * sa);
        const std::uint32_t sb = Div255(Div255((s & 0xffu) * mb) * sa);
        const std::uint32_t k = 255u - sa;
        return ((sa + Div255((d >> 24) * k)) << 24) | ((sr + Div255(((d >> 16) & 0xffu) * k)) << 16) |
               ((sg + Div255(((d >> 8) & 0xffu) * k)) << 8) | (sb + Div255((d & 0xffu) * k));
    }

    // The texel times the tint, written as it is.
    static std::uint32_t Tinted(std::uint32_t s, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                                std::uint32_t ma) {
        return (Div255((s >> 24) * ma) << 24) | (Div255(((s >> 16) & 0xffu) * mr) << 16) |
               (Div255(((s >> 8) & 0xffu) * mg) << 8) | Div255((s & 0xffu) * mb);
    }
};

}  // namespace engine::render
