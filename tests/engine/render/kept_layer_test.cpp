// A renderer that keeps layers draws again only the part of a frame after the first
// operation that differs from the last frame; the pixels before it come from the kept
// copy. Every picture must equal the same frame drawn in full on a fresh renderer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace engine::render {
namespace {

constexpr int kW = 48;
constexpr int kH = 36;

// A frame of translucent and opaque fills, a clip around a triangle and a texture, a
// text inside the clip and an outline after it: each part changeable.
struct Scene {
    Color clear = Color::Black();
    Color back = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Color veil = Color(1.0f, 1.0f, 1.0f, 0.5f);
    Rect clip{4, 4, 30, 24};
    std::vector<Vertex> triangle{{{0, 0}, Color::Green()}, {{40, 0}, Color::Green()}, {{0, 30}, Color::Green()}};
    std::shared_ptr<media::Texture2D> texture = Texture(Color32{200, 30, 90, 255});
    std::string text = "Hi";
    Color top = Color(0.9f, 0.8f, 0.1f, 0.6f);
    bool withTop = true;
    int width = kW;

    static std::shared_ptr<media::Texture2D> Texture(Color32 c) {
        auto t = media::Texture2D::Create(4, 4);
        t->filterMode = media::FilterMode::Point;
        t->Fill(c);
        return t;
    }

    void Draw(Renderer& r) const {
        r.BeginFrame(width, kH, clear);
        r.FillRect({0, 0, static_cast<float>(width), kH}, back);
        r.FillRect({2, 2, 20, 20}, veil);
        r.PushClipRect(clip);
        r.DrawTriangles(triangle);
        TextureDraw t;
        t.texture = texture;
        t.destination = {10, 10, 12, 8};
        t.tint = Color(1, 1, 1, 0.75f);
        r.DrawTexture(t);
        TextDraw d;
        d.text = text;
        d.fontSize = 12;
        d.color = Color::White();
        d.baseline = {6, 6};
        r.DrawText(d);
        r.PopClipRect();
        r.FillRect({16, 12, 24, 20}, veil);
        if (withTop) r.OutlineRect({1, 1, 40, 30}, top, 2.0f);
        r.EndFrame();
    }
};

std::unique_ptr<SdlRenderer> Offscreen() {
    RendererOptions options;
    options.width = kW;
    options.height = kH;
    std::string error;
    auto r = SdlRenderer::CreateOffscreen(options, error);
    EXPECT_TRUE(r) << error;
    return r;
}

// Pixels that differ between the two frames.
int Differences(const media::Texture2D& a, const media::Texture2D& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height() + 1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) n += a.GetPixel32(x, y) == b.GetPixel32(x, y) ? 0 : 1;
    }
    return n;
}

std::shared_ptr<media::Texture2D> DrawnInFull(const Scene& scene) {
    auto r = Offscreen();
    if (!r) return nullptr;
    r->SetKeepLayers(false);
    scene.Draw(*r);
    return r->ReadPixels();
}

TEST(KeptLayers, TheOffscreenRendererKeepsLayersByDefaultAndTheNullOneCannot) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->keepLayers());
    Scene scene;
    scene.Draw(*r);
    scene.Draw(*r);
    EXPECT_EQ(r->lastFrameKeptDraws(), 0) << "the layer is kept once a frame has been seen twice";
    scene.Draw(*r);
    EXPECT_GT(r->lastFrameKeptDraws(), 0) << "the same frame again comes from the layer";

    NullRenderer null;
    scene.Draw(null);
    scene.Draw(null);
    EXPECT_EQ(null.lastFrameKeptDraws(), 0);
    EXPECT_EQ(null.frameTexts(), std::vector<std::string>{"Hi"}) << "the null backend is asked for every draw";
}

// Each change, at the start, the middle or the end of the frame, draws the same picture
// as the changed frame drawn in full; the frames after it too. The layer moves to where
// the change starts, so the changed frame drawn again takes the part before it from there.
TEST(KeptLayers, EveryChangedFrameLooksAsDrawnInFull) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        bool keepsSome;  // drawn again, part of the changed frame comes from the layer
    };
    const std::vector<Case> cases = {
        {"nothing", [](Scene&) {}, true},
        {"the clear colour", [](Scene& s) { s.clear = Color::Red(); }, false},
        {"the frame size", [](Scene& s) { s.width = kW - 2; }, false},
        {"the first fill", [](Scene& s) { s.back = Color(0.6f, 0.4f, 0.2f, 1.0f); }, false},
        {"a translucent fill", [](Scene& s) { s.veil = Color(0.0f, 0.0f, 1.0f, 0.3f); }, true},
        {"the clip", [](Scene& s) { s.clip = {8, 2, 20, 30}; }, true},
        {"a vertex", [](Scene& s) { s.triangle[1].position.x = 30; }, true},
        {"the texture's pixels", [](Scene& s) { s.texture->Fill(Color32{10, 200, 10, 255}); }, true},
        {"another texture", [](Scene& s) { s.texture = Scene::Texture(Color32{200, 30, 90, 255}); }, true},
        {"the text", [](Scene& s) { s.text = "Ho"; }, true},
        {"the last draw", [](Scene& s) { s.top = Color::Blue(); }, true},
        {"the last draw gone", [](Scene& s) { s.withTop = false; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto r = Offscreen();
        ASSERT_TRUE(r);
        Scene scene;
        for (int i = 0; i < 3; ++i) scene.Draw(*r);
        k.change(scene);
        scene.Draw(*r);
        auto drawn = r->ReadPixels();
        auto full = DrawnInFull(scene);
        ASSERT_TRUE(drawn && full);
        EXPECT_EQ(Differences(*drawn, *full), 0);
        // The frame after the change, unchanged again, and one that changes back.
        scene.Draw(*r);
        if (k.keepsSome) {
            EXPECT_GT(r->lastFrameKeptDraws(), 0);
        } else {
            EXPECT_EQ(r->lastFrameKeptDraws(), 0);
        }
        drawn = r->ReadPixels();
        ASSERT_TRUE(drawn);
        EXPECT_EQ(Differences(*drawn, *full), 0) << "the changed frame again";
        Scene original;
        original.Draw(*r);
        drawn = r->ReadPixels();
        full = DrawnInFull(original);
        ASSERT_TRUE(drawn && full);
        EXPECT_EQ(Differences(*drawn, *full), 0) << "back to the first frame";
    }
}

// Two frames that take turns (a blinking caret) keep drawing the right one each time.
TEST(KeptLayers, FramesThatTakeTurnsEachLookAsDrawnInFull) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    Scene a, b;
    b.text = "H|";
    auto fullA = DrawnInFull(a), fullB = DrawnInFull(b);
    ASSERT_TRUE(fullA && fullB);
    ASSERT_GT(Differences(*fullA, *fullB), 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool even = i % 2 == 0;
        (even ? a : b).Draw(*r);
        auto drawn = r->ReadPixels();
        ASSERT_TRUE(drawn);
        EXPECT_EQ(Differences(*drawn, even ? *fullA : *fullB), 0);
        if (i >= 2) {
            EXPECT_GT(r->lastFrameKeptDraws(), 0);
        }
    }
}

// Reading the pixels inside a frame shows the frame so far, kept part included.
TEST(KeptLayers, PixelsReadInsideAFrameShowTheFrameSoFar) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    auto frame = [&r](const Color& fill) {
        r->BeginFrame(kW, kH, Color::Black());
        r->FillRect({0, 0, 10, 10}, Color::Red());
        r->FillRect({10, 0, 10, 10}, fill);
    };
    frame(Color::Green());
    r->EndFrame();
    frame(Color::Green());
    auto inside = r->ReadPixels();
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->GetPixel32(2, kH - 1 - 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(inside->GetPixel32(12, kH - 1 - 2), Color32(0, 255, 0, 255));
    r->FillRect({20, 0, 10, 10}, Color::Blue());
    r->EndFrame();
    auto after = r->ReadPixels();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->GetPixel32(22, kH - 1 - 2), Color32(0, 0, 255, 255)) << "drawn after the read";
    EXPECT_EQ(after->GetPixel32(2, kH - 1 - 2), Color32(255, 0, 0, 255));
}

// Keeping layers and skipping unchanged frames work together: a still frame is not
// presented, a changed one is drawn over the kept part.
TEST(KeptLayers, SkippedFramesAndKeptLayersGiveTheRightPicture) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    r->SetSkipUnchangedFrames(true);
    Scene scene;
    scene.Draw(*r);
    scene.Draw(*r);
    EXPECT_EQ(r->presentedFrames(), 1);
    scene.text = "Yo";
    scene.Draw(*r);
    scene.text = "Ya";
    scene.Draw(*r);
    EXPECT_EQ(r->presentedFrames(), 3);
    EXPECT_GT(r->lastFrameKeptDraws(), 0) << "the second change at the same place";
    auto drawn = r->ReadPixels();
    auto full = DrawnInFull(scene);
    ASSERT_TRUE(drawn && full);
    EXPECT_EQ(Differences(*drawn, *full), 0);
}

TEST(KeptLayers, SwitchedOffEveryFrameIsDrawnInFull) {
    auto r = Offscreen();
    ASSERT_TRUE(r);
    r->SetKeepLayers(false);
    Scene scene;
    for (int i = 0; i < 3; ++i) scene.Draw(*r);
    EXPECT_EQ(r->lastFrameKeptDraws(), 0);
    r->SetKeepLayers(true);
    scene.Draw(*r);
    scene.Draw(*r);
    EXPECT_EQ(r->lastFrameKeptDraws(), 0) << "switching on starts with nothing kept";
    scene.Draw(*r);
    EXPECT_GT(r->lastFrameKeptDraws(), 0);
}

}  // namespace
}  // namespace engine::render
