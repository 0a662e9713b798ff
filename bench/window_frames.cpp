// What a window costs a frame: frames drawn into "sdl-window" as the desktop host draws
// them (unchanged frames skipped, the unchanged start of a frame kept), with a small part
// moving at the end, and with a new camera picture copied in every frame. Without a display
// the window is one of SDL's offscreen video driver (set SDL_VIDEODRIVER to choose).
#include <benchmark/benchmark.h>

#include "bench/bounds/bound_check.h"
#include "bench/support/stopwatch.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::render::SdlRenderer;

constexpr int kW = 540;
constexpr int kH = 960;
// A menu frame with one moving part, and a frame with a new full-screen picture under a HUD.
constexpr double kSmallChangeBoundMs = 1.0;
constexpr double kNewPictureBoundMs = 1.5;

std::unique_ptr<SdlRenderer> Window() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    engine::render::RendererOptions options;
    options.width = kW;
    options.height = kH;
    std::string error;
    auto window = SdlRenderer::CreateWindowed(options, error);
    if (!window) {
        zkbench::BoundCheck::Fail("window frames", "no window: " + error);
        return nullptr;
    }
    window->SetSkipUnchangedFrames(true);
    return window;
}

// A menu: a backdrop, twelve rows of a panel and a label each, then what `step` moves.
void Menu(SdlRenderer& r, int step) {
    r.FillRect({0, 0, kW, kH}, Color(0.15f, 0.3f, 0.55f, 1.0f));
    for (int i = 0; i < 12; ++i) {
        const float y = 60.0f + 70.0f * static_cast<float>(i);
        r.FillRect({30, y, kW - 60, 56}, Color(1.0f, 1.0f, 1.0f, 0.85f));
        r.DrawText({.text = "Row " + std::to_string(i), .fontSize = 22, .color = Color::Black(), .baseline = {50, y + 20}});
    }
    const float x = 20.0f + static_cast<float>(step % 40) * 10.0f;
    r.FillRect({x, 10, 40, 40}, Color(1.0f, 0.8f, 0.1f, 1.0f));
}

// The frame's pixel at frame point (x, y) once read back, origin bottom-left.
engine::Color32 At(SdlRenderer& r, int x, int y) {
    auto frame = r.ReadPixels();
    return frame ? frame->GetPixel32(x, frame->Height() - 1 - y) : engine::Color32{};
}

void BM_WindowMenuWithOneMovingPart(benchmark::State& state) {
    auto window = Window();
    if (!window) return;
    int step = 0;
    const zkbench::Stopwatch start;
    for (auto _ : state) {
        window->BeginFrame(kW, kH, Color::Black());
        Menu(*window, step++);
        window->EndFrame();
    }
    const zkbench::FrameMs ms = start.MsPer(static_cast<double>(state.iterations()));
    // The frame was drawn: the marker where the last step put it, the rows under it.
    const int lastX = 20 + ((step - 1) % 40) * 10 + 20;
    if (At(*window, lastX, 30) != engine::Color32{255, 204, 26, 255}) {
        zkbench::BoundCheck::Fail("a window menu with one moving part", "the moving part was not drawn");
    }
    if (window->LastShownRows() > 41) {
        zkbench::BoundCheck::Fail("a window menu with one moving part",
                                  std::to_string(window->LastShownRows()) + " rows handed to the window");
    }
    state.SetLabel(zkbench::BoundCheck::Below("a window menu with one moving part", ms.cpu, kSmallChangeBoundMs) + ms.WallNote() + ", " +
                   std::to_string(window->lastFrameKeptDraws()) + " draws kept");
}
BENCHMARK(BM_WindowMenuWithOneMovingPart)->Iterations(zkbench::BoundCheck::Iterations(600))->Unit(benchmark::kMillisecond);

void BM_WindowNewPictureEveryFrame(benchmark::State& state) {
    auto window = Window();
    if (!window) return;
    // Two pictures in turn, so each frame brings a new one (as a moving 3D camera does);
    // words 0xAARRGGBB, bytes blue, green, red, alpha.
    std::vector<std::uint8_t> pictures[2];
    for (int p = 0; p < 2; ++p) {
        pictures[p].resize(static_cast<std::size_t>(kW) * kH * 4);
        for (std::size_t i = 0; i < pictures[p].size(); i += 4) {
            pictures[p][i] = 0x40;
            pictures[p][i + 1] = p == 0 ? 0x10 : 0x90;
            pictures[p][i + 2] = 0;
            pictures[p][i + 3] = 0xff;
        }
    }
    auto hud = engine::media::Texture2D::Create(64, 64);
    hud->Fill(engine::Color32{255, 255, 255, 200});
    int step = 0;
    const zkbench::Stopwatch start;
    for (auto _ : state) {
        const std::vector<std::uint8_t>& picture = pictures[step % 2];
        window->BeginFrame(kW, kH, Color::Black());
        if (!window->TakesRaster(Rect(0, 0, kW, kH), kW, kH)) {
            zkbench::BoundCheck::Fail("a window with a new picture every frame", "the picture was not taken straight");
        }
        window->DrawRaster(picture, Rect(0, 0, kW, kH), kW, kH);
        for (int i = 0; i < 6; ++i) {
            window->DrawTexture({.texture = hud, .destination = {20.0f + 80.0f * static_cast<float>(i), kH - 90, 64, 64}});
        }
        window->DrawText({.text = "Score 1200", .fontSize = 24, .color = Color::White(), .baseline = {20, 20}});
        window->EndFrame();
        ++step;
    }
    const zkbench::FrameMs ms = start.MsPer(static_cast<double>(state.iterations()));
    const engine::Color32 seen = At(*window, kW / 2, kH / 2);
    if (seen.g != ((step - 1) % 2 == 0 ? 0x10 : 0x90) || seen.b != 0x40) {
        zkbench::BoundCheck::Fail("a window with a new picture every frame", "the last picture is not in the frame");
    }
    state.SetLabel(zkbench::BoundCheck::Below("a window with a new picture every frame", ms.cpu, kNewPictureBoundMs) + ms.WallNote());
}
BENCHMARK(BM_WindowNewPictureEveryFrame)->Iterations(zkbench::BoundCheck::Iterations(300))->Unit(benchmark::kMillisecond);

}  // namespace

ZKBENCH_MAIN()
