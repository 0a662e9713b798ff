#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color32.h"

namespace engine::render {

// The runs of one triangle of one opaque colour, row by row, faded by fog or not: each
// pixel is depth-tested and written where it passes, several pixels at a time. Eight at
// a time where the processor has the instructions for it, four otherwise; both give the
// same pixels, bit for bit.
class SolidSpans {
public:
    // What every run of the triangle shares.
    struct Shade {
        // The change from one pixel to the next along a row.
        float depthDx = 0.0f, fogDx = 0.0f;
        // The colour's first three channels in the picture's byte order (0..255), and how
        // far the fog colour lies from each.
        float base[3] = {};
        float toFog[3] = {};
        // The colour as the picture keeps it, used where there is no fog.
        std::uint32_t flat = 0;
    };
    // One row's run: its first pixel in the depths and in the picture's row, with
    // kSparePixels writable pixels past its end in both (they are written back as they
    // were), and the depth and fog there. Left unset when made: a triangle gathers a
    // band's worth of them for every band it crosses.
    struct Run {
        float* depths;
        Color32* colours;
        int count;
        float depth, fog;
    };
    enum class Width { Four, Eight };
    static constexpr int kSparePixels = 7;

    // The widest loop this processor runs (found once).
    static Width Widest();
    // Asked for eight at a time on a processor without them, runs four at a time.
    static void Fill(const Shade& shade, std::span<const Run> runs, bool fogged, Width width);
};

}  // namespace engine::render
