#pragma once

#include <cstddef>

#include "engine/math/color32.h"
#include "engine/render/raster/raster_setup.h"
#include "engine/render/raster/solid_spans.h"

namespace engine::render {

// Fills a triangle's rows in one band of a picture: each row's span inside its edges is
// depth-tested against the band's depths and shaded where it passes. The loops are built
// twice, for any processor of this kind and for one with eight-wide instructions (the
// band says which, SolidSpans::Widest() tells what this one runs); both give the same pixels.
class TriangleRows {
public:
    struct Band {
        // The band's depths, `width` a row, for rows from `top` on.
        float* depths = nullptr;
        int top = 0;
        int width = 0;
        // The picture's first row, and the distance between rows in pixels.
        Color32* out = nullptr;
        std::size_t stride = 0;
        // The loops to fill with (eight wide only where the processor runs them).
        SolidSpans::Width loops = SolidSpans::Width::Four;
    };
    // The most rows filled in one go (more are filled in pieces of it).
    static constexpr int kMostRows = 32;
    // Fills rows rowFrom..rowTo (inside the band and the triangle's box); returns the
    // pixels inside the triangle on them, hidden ones included.
    static long long Fill(const RasterSetup& setup, const Band& band, int rowFrom, int rowTo);
};

}  // namespace engine::render
