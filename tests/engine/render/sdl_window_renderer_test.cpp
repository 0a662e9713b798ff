// The window renderer against the offscreen one, frame by frame: the same draws give the
// same pixels in memory and in what the window was handed, the window keeps the unchanged
// first part of a frame, hands on only the rows that changed (all of them once it was
// uncovered or resized), and shows nothing for a frame that did not change. SDL's offscreen video driver gives a window without a display.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {
namespace {

constexpr int kW = 64;
constexpr int kH = 48;

class SdlWindowRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* was = std::getenv("SDL_VIDEODRIVER")) savedDriver = was;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        RendererOptions options;
        options.width = kW;
        options.height = kH;
        std::string error;
        window = SdlRenderer::CreateWindowed(options, error);
        ASSERT_TRUE(window) << error;
        // As the desktop host runs it.
        window->SetSkipUnchangedFrames(true);
        offscreen = SdlRenderer::CreateOffscreen(options, error);
        ASSERT_TRUE(offscreen) << error;
    }
    void TearDown() override {
        window.reset();
        if (savedDriver) setenv("SDL_VIDEODRIVER", savedDriver->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    std::optional<std::string> savedDriver;
    std::unique_ptr<SdlRenderer> window;
    std::unique_ptr<SdlRenderer> offscreen;
};

std::shared_ptr<media::Texture2D> Checker() {
    auto t = media::Texture2D::Create(8, 8);
    t->filterMode = media::FilterMode::Point;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            t->SetPixel32(x, y, (x + y) % 2 ? Color32{250, 200, 10, 255} : Color32{20, 40, 220, 128});
        }
    }
    return t;
}

// One frame of a small screen: a backdrop, a translucent panel, a picture, a label, a
// clipped strip and triangles, then what `step` moves: the marker at the end always, the
// backdrop's colour from step 4 on (so the frame differs from its first draw).
void DrawScene(Renderer& r, const std::shared_ptr<media::Texture2D>& picture, int step) {
    r.BeginFrame(kW, kH, Color(0.1f, 0.1f, 0.1f, 1.0f));
    r.FillRect({0, 0, kW, kH}, step >= 4 ? Color(0.2f, 0.5f, 0.3f, 1.0f) : Color(0.3f, 0.2f, 0.6f, 1.0f));
    r.FillRect({4, 4, 30, 20}, Color(1.0f, 1.0f, 1.0f, 0.4f));
    r.DrawTexture({.texture = picture, .destination = {36, 6, 16, 16}});
    r.DrawText({.text = "Hola", .fontSize = 12, .color = Color::White(), .baseline = {4, 30}});
    r.PushClipRect({0, 34, 40, 6});
    r.FillRect({0, 30, 64, 14}, Color(0.9f, 0.1f, 0.1f, 1.0f));
    r.PopClipRect();
    Vertex tri[3];
    tri[0].position = {44, 30};
    tri[1].position = {60, 30};
    tri[2].position = {52, 44};
    for (Vertex& v : tri) v.color = Color(0.1f, 0.8f, 0.9f, 1.0f);
    r.DrawTriangles(tri);
    const float x = static_cast<float>(2 + (step % 3) * 6);
    r.FillRect({x, 42, 5, 4}, Color(1.0f, 0.9f, 0.0f, 1.0f));
    r.EndFrame();
}

// The window's handed-on rows (ARGB words) as RGBA pixels, top row first, as ReadPixels gives.
std::string ShownAsRgba(const SdlRenderer& r) {
    std::string out;
    for (std::uint32_t argb : r.ShownPixels()) {
        out.push_back(static_cast<char>((argb >> 16) & 0xff));
        out.push_back(static_cast<char>((argb >> 8) & 0xff));
        out.push_back(static_cast<char>(argb & 0xff));
        out.push_back(static_cast<char>(argb >> 24));
    }
    return out;
}

std::string Bytes(const media::Texture2D& t) {
    auto raw = t.RawData();
    return std::string(raw.begin(), raw.end());
}

TEST_F(SdlWindowRenderer, ShowsTheOffscreenPixelsFrameByFrame) {
    auto picture = Checker();
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        DrawScene(*window, picture, step);
        DrawScene(*offscreen, picture, step);
        auto inWindow = window->ReadPixels();
        auto drawn = offscreen->ReadPixels();
        ASSERT_TRUE(inWindow);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(Bytes(*inWindow), Bytes(*drawn));
        ASSERT_EQ(window->ShownPixels().size(), static_cast<std::size_t>(kW * kH));
        EXPECT_EQ(ShownAsRgba(*window), Bytes(*drawn));
    }
}

TEST_F(SdlWindowRenderer, KeepsTheUnchangedStartAndHandsOnOnlyTheChangedRows) {
    auto picture = Checker();
    DrawScene(*window, picture, 0);
    EXPECT_EQ(window->LastShownRows(), kH);
    DrawScene(*window, picture, 1);
    DrawScene(*window, picture, 2);
    // Only the marker moved: from the second such frame on everything before it comes from
    // the kept layer, and the rows handed on are the marker's (4 rows at the top).
    EXPECT_GT(window->lastFrameKeptDraws(), 5);
    EXPECT_GE(window->LastShownRows(), 4);
    EXPECT_LE(window->LastShownRows(), 6);
    const int presented = window->presentedFrames();
    DrawScene(*window, picture, 2);
    EXPECT_EQ(window->presentedFrames(), presented) << "an unchanged frame is shown again";
    // A picture changed in place is drawn anew though its draw is the same.
    picture->SetPixel32(0, 0, Color32{0, 255, 0, 255});
    DrawScene(*window, picture, 2);
    EXPECT_EQ(window->presentedFrames(), presented + 1);
    DrawScene(*offscreen, picture, 2);
    EXPECT_EQ(Bytes(*window->ReadPixels()), Bytes(*offscreen->ReadPixels()));
}

// A window uncovered or resized (Invalidate) is handed the whole frame again though none
// of its pixels changed; the frame after it only what changed.
TEST_F(SdlWindowRenderer, AnInvalidatedWindowIsHandedTheWholeFrameAgain) {
    auto picture = Checker();
    DrawScene(*window, picture, 1);
    DrawScene(*window, picture, 2);
    ASSERT_LE(window->LastShownRows(), 6);
    window->Invalidate();
    const int presented = window->presentedFrames();
    DrawScene(*window, picture, 2);
    EXPECT_EQ(window->presentedFrames(), presented + 1);
    EXPECT_EQ(window->LastShownRows(), kH);
    DrawScene(*offscreen, picture, 2);
    EXPECT_EQ(ShownAsRgba(*window), Bytes(*offscreen->ReadPixels()));
    DrawScene(*window, picture, 3);
    EXPECT_GE(window->LastShownRows(), 4);
    EXPECT_LE(window->LastShownRows(), 6);
}

TEST_F(SdlWindowRenderer, AResizedFrameIsHandedOnWhole) {
    auto picture = Checker();
    DrawScene(*window, picture, 0);
    window->BeginFrame(kH, kW, Color::Black());
    window->FillRect({0, 0, 10, 10}, Color::Red());
    window->EndFrame();
    EXPECT_EQ(window->LastShownRows(), kW);
    EXPECT_EQ(window->ShownPixels().size(), static_cast<std::size_t>(kW * kH));
    auto frame = window->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), kH);
    EXPECT_EQ(ShownAsRgba(*window), Bytes(*frame));
}

}  // namespace
}  // namespace engine::render
