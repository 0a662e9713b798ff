#include "bench/support/drawn_frames.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "bench/bounds/bound_check.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/raster/scene_rasterizer.h"

namespace zkbench {

DrawnFrames::Split DrawnFrames::Time(benchmark::State& state, engine::Player& player, const std::function<void()>& step,
                                     const std::function<void()>& untimed) {
    double draw = 0.0, whole = 0.0;
    for (auto _ : state) {
        if (untimed) {
            state.PauseTiming();
            untimed();
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        step();
        whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        draw += player.lastDrawSeconds();
    }
    const double frames = static_cast<double>(state.iterations());
    Split split;
    if (frames <= 0.0) return split;
    split.wholeMs = whole * 1000.0 / frames;
    split.drawMs = draw * 1000.0 / frames;
    split.updateMs = split.wholeMs - split.drawMs;
    return split;
}

int DrawnFrames::InkedPixels(engine::render::Renderer& renderer) {
    if (!renderer.HasPixels()) return 0;
    const auto frame = renderer.ReadPixels();
    if (!frame) return 0;
    const auto bytes = frame->RawData();
    int inked = 0;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) inked += (bytes[i] | bytes[i + 1] | bytes[i + 2]) != 0 ? 1 : 0;
    return inked;
}

int DrawnFrames::RasterisedTriangles() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !camera->sceneRasterizer()) return 0;
    return camera->sceneRasterizer()->rasterizer().FilledTriangles();
}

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
    return BoundCheck::Below("drawing", split.drawMs, drawBoundMs) + "; " +
           BoundCheck::Below("update (same run)", split.updateMs, updateBoundMs) + "; " + mode;
}

double DrawnFrames::ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

DrawnFrames::ThreadTimes DrawnFrames::TimeOnThread(benchmark::State& state, const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = ThreadCpuSeconds();
    for (auto _ : state) step();
    const double frames = static_cast<double>(state.iterations());
    ThreadTimes times;
    times.cpuMs = (ThreadCpuSeconds() - cpu) * 1000.0 / frames;
    times.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    return times;
}

std::string DrawnFrames::WallNote(double wallMs) {
    char note[64];
    std::snprintf(note, sizeof note, " (wall %.3f ms); ", wallMs);
    return note;
}

}  // namespace zkbench
