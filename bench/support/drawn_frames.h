#pragma once

// Frames of a player whose renderer draws (pixels written, 3D scenes rasterised), timed so
// that a frame's drawing and its update come from the same run, and checked for having
// drawn at all.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/support/stopwatch.h"
#include "engine/host/player.h"
#include "engine/render/renderer.h"

namespace zkbench {

class DrawnFrames {
public:
    struct Split {
        FrameMs whole;   // a whole frame
        FrameMs draw;    // of it, the drawing (the player's step 10)
        FrameMs update;  // the rest
    };
    // The benchmark's loop, each pass running `step` (one player frame, and what the
    // benchmark does between frames), after `untimed` when given (left out of the figures).
    static Split Time(benchmark::State& state, engine::Player& player, const std::function<void()>& step,
                      const std::function<void()>& untimed = {});

    // The figures of a run beside their bounds (drawing, and the update of the same run),
    // with the renderer's mode and what its last frame holds. The benchmark fails when the
    // renderer keeps no pixels, its last frame is nearly all black, or (`threeD`) the main
    // camera rasterised no triangle.
    static std::string Label(benchmark::State& state, engine::render::Renderer& renderer, const Split& split,
                             double updateBoundMs, double drawBoundMs, bool threeD);

    // How the renderer ran, and whether it drew: "drawn (sdl-offscreen, layers kept):
    // 123456 of 518400 pixels inked, 2345 3D triangles"; `drew` false when it did not.
    static std::string Mode(engine::render::Renderer& renderer, bool threeD, bool* drew);

    // Pixels of the renderer's last frame that are not black; 0 when it has no pixels.
    static int InkedPixels(engine::render::Renderer& renderer);
    // Triangles the main camera filled into its last picture; 0 without one.
    static int RasterisedTriangles();

    // The benchmark's loop, each pass running `step`, timed on this thread's processor
    // clock, with the wall time beside it.
    static FrameMs TimeOnThread(benchmark::State& state, const std::function<void()>& step);
};

}  // namespace zkbench
