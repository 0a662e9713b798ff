// A renderer that skips unchanged frames hands a frame to its backend only when it
// differs from the last one handed on; a still screen costs no drawing and no present.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color32.h"
#include "engine/media/texture2d.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::render {
namespace {

// Draws one frame: a backdrop, a clipped panel, a texture and a text, each changeable.
struct FrameContent {
    Color fill = Color::Red();
    Rect clip{0, 0, 20, 20};
    std::string text = "hello";
    std::shared_ptr<media::Texture2D> texture = media::Texture2D::Create(2, 2);
    std::vector<Vertex> triangle{{{0, 0}, Color::Green()}, {{10, 0}, Color::Green()}, {{0, 10}, Color::Green()}};
    int width = 40;

    void Draw(Renderer& r) const {
        r.BeginFrame(width, 30, Color::Black());
        r.FillRect({1, 1, 10, 10}, fill);
        r.PushClipRect(clip);
        r.DrawTriangles(triangle);
        TextureDraw t;
        t.texture = texture;
        t.destination = {5, 5, 4, 4};
        r.DrawTexture(t);
        r.PopClipRect();
        TextDraw d;
        d.text = text;
        d.fontSize = 12;
        d.baseline = {22, 5};
        r.DrawText(d);
        r.EndFrame();
    }
};

TEST(UnchangedFrames, EveryFrameIsPresentedUnlessSkippingIsAskedFor) {
    NullRenderer r;
    EXPECT_FALSE(r.skipUnchangedFrames());
    FrameContent content;
    for (int i = 0; i < 3; ++i) content.Draw(r);
    EXPECT_EQ(r.presentedFrames(), 3);
}

// Each change of what a frame shows presents it again; the same frame again does not.
TEST(UnchangedFrames, OnlyAFrameThatDiffersIsPresented) {
    struct Case {
        const char* what;
        std::function<void(FrameContent&)> change;
    };
    const std::vector<Case> cases = {
        {"a fill colour", [](FrameContent& c) { c.fill = Color::Blue(); }},
        {"a clip", [](FrameContent& c) { c.clip = {0, 0, 21, 20}; }},
        {"a text", [](FrameContent& c) { c.text = "hellO"; }},
        {"a texture's pixels", [](FrameContent& c) { c.texture->SetPixel32(0, 0, Color32(1, 2, 3, 255)); }},
        {"another texture", [](FrameContent& c) { c.texture = media::Texture2D::Create(2, 2); }},
        {"a vertex", [](FrameContent& c) { c.triangle[2].position.y = 11; }},
        {"the frame size", [](FrameContent& c) { c.width = 41; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NullRenderer r;
        r.SetSkipUnchangedFrames(true);
        FrameContent content;
        content.Draw(r);
        content.Draw(r);
        content.Draw(r);
        EXPECT_EQ(r.presentedFrames(), 1) << "the first frame only";
        EXPECT_EQ(r.counts().frames, 3) << "every frame is still asked for and counted";
        k.change(content);
        content.Draw(r);
        EXPECT_EQ(r.presentedFrames(), 2);
        EXPECT_EQ(r.frameTexts(), std::vector<std::string>{content.text});
        content.Draw(r);
        EXPECT_EQ(r.presentedFrames(), 2);
    }
}

TEST(UnchangedFrames, AnInvalidatedFrameIsPresentedAgain) {
    NullRenderer r;
    r.SetSkipUnchangedFrames(true);
    FrameContent content;
    content.Draw(r);
    content.Draw(r);
    r.Invalidate();
    content.Draw(r);
    content.Draw(r);
    EXPECT_EQ(r.presentedFrames(), 2);
}

// The kept picture of a skipped frame is the one drawn last, and a changed frame draws
// in full (clips included) when it is handed on.
TEST(UnchangedFrames, TheOffscreenPictureStaysRightAcrossSkippedFrames) {
    RendererOptions options;
    options.width = 40;
    options.height = 30;
    std::string error;
    auto r = SdlRenderer::CreateOffscreen(options, error);
    ASSERT_TRUE(r) << error;
    r->SetSkipUnchangedFrames(true);
    FrameContent content;
    content.texture->SetPixel32(0, 0, Color32(255, 255, 255, 255));
    content.Draw(*r);
    content.Draw(*r);
    EXPECT_EQ(r->presentedFrames(), 1);
    auto f = r->ReadPixels();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetPixel32(3, 30 - 1 - 3), Color32(0, 255, 0, 255)) << "the triangle";
    EXPECT_EQ(f->GetPixel32(10, 30 - 1 - 2), Color32(255, 0, 0, 255)) << "the fill";
    content.fill = Color::Blue();
    content.clip = {0, 0, 2, 2};
    content.Draw(*r);
    f = r->ReadPixels();
    ASSERT_TRUE(f);
    EXPECT_EQ(r->presentedFrames(), 2);
    EXPECT_EQ(f->GetPixel32(10, 30 - 1 - 2), Color32(0, 0, 255, 255)) << "the new fill";
    EXPECT_EQ(f->GetPixel32(1, 30 - 1 - 1), Color32(0, 255, 0, 255)) << "the triangle inside the clip";
    EXPECT_EQ(f->GetPixel32(3, 30 - 1 - 3), Color32(0, 0, 255, 255)) << "the triangle clipped away";
}

// A still UI over a second of frames (the test's clock) presents one frame; a graphic
// whose colour changes every frame presents each of them.
TEST(UnchangedFrames, AStillUiPresentsOnceInASecondAndAMovingOneEveryFrame) {
    testing::Harness h;
    Renderer& r = h.player().renderer();
    r.SetSkipUnchangedFrames(true);
    GameObject* canvasGo = GameObject::Create<ui::RectTransform>("Canvas");
    canvasGo->AddComponent<ui::Canvas>();
    GameObject* box = GameObject::Create<ui::RectTransform>("Box", canvasGo->transform());
    auto* image = box->AddComponent<ui::Image>();
    GameObject* label = GameObject::Create<ui::RectTransform>("Label", canvasGo->transform());
    label->AddComponent<ui::Text>()->SetText("Still");
    h.StepFrames(2);
    const int before = r.presentedFrames();
    h.StepFrames(60);  // one second at 60 frames a second
    EXPECT_EQ(r.presentedFrames() - before, 0) << "nothing changed over the second";

    struct Pulse : Component {
        ui::Image* image = nullptr;
        void Update() override {
            Color c = image->color();
            c.r = c.r > 0.5f ? 0.0f : 1.0f;
            image->SetColor(c);
        }
    };
    box->AddComponent<Pulse>()->image = image;
    const int moving = r.presentedFrames();
    h.StepFrames(60);  // one second at 60 frames a second
    EXPECT_EQ(r.presentedFrames() - moving, 60);
}

}  // namespace
}  // namespace engine::render
