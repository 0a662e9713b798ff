/*
 * Times frames of a drawing player and checks that they left a picture. Time sums a stopwatch
 * reading and the player's own draw time for each pass and averages them into a Split. Label
 * prints it against the bounds and, through Mode, inspects the renderer's last frame, so it has to
 * follow the run it describes.
 */
#include "bench/support/drawn_frames.h"

#include <cstdint>
#include <cstdio>

#include "bench/bounds/bound_check.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/raster/scene_rasterizer.h"

namespace zkbench {

DrawnFrames::Split DrawnFrames::Time(benchmark::State& state, engine::Player& player, const std::function<void()>& step,
                                     const std::function<void()>& untimed) {
    FrameMs whole, draw;
    for (auto _ : state) {
        if (untimed) {
            // Pausing stops only the library's clock; the split leaves `untimed` out because the
            // stopwatch below starts after it.
            state.PauseTiming();
            untimed();
            state.ResumeTiming();
        }
        const Stopwatch frame;
        step();
        whole += frame.MsPer(1.0);
        // The player's figures are in seconds and cover its latest draw, so they are read after
        // each `step`, before another frame replaces them.
        draw += FrameMs{player.lastDrawCpuSeconds() * 1000.0, player.lastDrawSeconds() * 1000.0};
    }
    const double frames = static_cast<double>(state.iterations());
    Split split;
    if (frames <= 0.0) return split;
    split.whole = whole / frames;
    split.draw = draw / frames;
    // A 2.4 ms frame with 1.0 ms of drawing leaves 1.4 ms, which includes whatever else `step`
    // did.
    split.update = split.whole - split.draw;
    return split;
}

int DrawnFrames::InkedPixels(engine::render::Renderer& renderer) {
    if (!renderer.HasPixels()) return 0;
    const auto frame = renderer.ReadPixels();
    if (!frame) return 0;
    const auto bytes = frame->RawData();
    int inked = 0;
    // The fourth byte is ignored, so (0, 0, 0, 255) counts as blank and (0, 0, 1, 255) as inked.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) inked += (bytes[i] | bytes[i + 1] | bytes[i + 2]) != 0 ? 1 : 0;
    return inked;
}

int DrawnFrames::RasterisedTriangles() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !camera->sceneRasterizer()) return 0;
    return camera->sceneRasterizer()->rasterizer().FilledTriangles();
}

// At least a tenth of the frame must be inked: of 518,400 pixels, 51,840 pass and 51,839 do not.
// `drew` must not be null.
std::string DrawnFrames::Mode(engine::render::Renderer& renderer, bool threeD, bool* drew) {
    const int inked = InkedPixels(renderer);
    const int pixels = renderer.FrameWidth() * renderer.FrameHeight();
    const int triangles = RasterisedTriangles();
    // A drawn menu or game covers most of its frame; a few stray pixels are no picture.
    *drew = renderer.KeepsPixels() && inked * 10 >= pixels && (!threeD || triangles > 0);
    char text[200];
    std::snprintf(text, sizeof text, "%s (%.*s%s): %d of %d pixels inked%s", renderer.KeepsPixels() ? "drawn" : "MEASURED ONLY",
                  static_cast<int>(renderer.Name().size()), renderer.Name().data(),
                  renderer.keepLayers() ? ", layers kept" : ", every frame in full", inked, pixels,
                  threeD ? (", " + std::to_string(triangles) + " 3D triangles").c_str() : "");
    return text;
}

std::string DrawnFrames::Label(benchmark::State& state, engine::render::Renderer& renderer, const Split& split,
                               double updateBoundMs, double drawBoundMs, bool threeD) {
    bool drew = false;
    const std::string mode = Mode(renderer, threeD, &drew);
    if (!drew) state.SkipWithError(("the frames were not drawn: " + mode).c_str());
    return BoundCheck::Below("drawing", split.draw.cpu, drawBoundMs) + split.draw.WallNote() + "; " +
           BoundCheck::Below("update (same run)", split.update.cpu, updateBoundMs) + split.update.WallNote() + "; " +
           mode;
}

FrameMs DrawnFrames::TimeOnThread(benchmark::State& state, const std::function<void()>& step) {
    const Stopwatch start;
    for (auto _ : state) step();
    return start.MsPer(static_cast<double>(state.iterations()));
}

}  // namespace zkbench
