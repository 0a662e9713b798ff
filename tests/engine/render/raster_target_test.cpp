// A camera's picture taken straight into the SDL offscreen frame: the same pixels as the
// picture drawn as a texture (what a renderer that keeps its frames for later gets), and
// only where it can be copied one for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/frame_pass.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/raster/raster_target.h"
#include "engine/render/renderer_factory.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using engine::testing::Harness;

std::unique_ptr<render::Renderer> Offscreen() {
    render::RegisterSdlRenderers();
    render::RendererOptions options;
    options.width = Screen::width();
    options.height = Screen::height();
    auto made = render::CreateRenderer("sdl-offscreen", options);
    EXPECT_TRUE(made) << made.error;
    return std::move(made.renderer);
}

class RasterTarget : public ::testing::Test {
protected:
    RasterTarget() {
        h.LoadScene("Scene", [this](Scene&) {
            GameObject* go = GameObject::Create("Main Camera");
            go->tag = Camera::kMainCameraTag;
            camera = go->AddComponent<Camera>();
            camera->backgroundColor = Color(0.2f, 0.3f, 0.5f, 1);
            camera->fog = true;
            camera->fogColor = Color(0.9f, 0.85f, 0.7f, 1);
            camera->fogStart = 4.0f;
            camera->fogEnd = 30.0f;
            camera->transform()->SetPosition({0, 1.5f, -6});
            camera->transform()->SetRotation(Quaternion::Euler(8, 0, 0));
        });
        // A checked floor, lit boxes in a row into the fog, and a see-through box.
        checks = media::Texture2D::Create(2, 2);
        checks->SetPixel32(0, 0, {240, 240, 240, 255});
        checks->SetPixel32(1, 1, {240, 240, 240, 255});
        checks->SetPixel32(1, 0, {40, 120, 40, 255});
        checks->SetPixel32(0, 1, {40, 120, 40, 255});
        MeshRenderer* floor = Add(MeshPrimitives::PlaneGrid(30, 60, 6, 12), Color::White(), {0, 0, 20});
        floor->materials = {Material::Textured(checks)};
        for (int i = 0; i < 8; ++i) {
            Add(MeshPrimitives::Box({1, 1, 1}), Color(0.9f, 0.2f + 0.1f * static_cast<float>(i), 0.1f, 1),
                {static_cast<float>(i % 3) - 1.0f, 0.5f, static_cast<float>(i) * 3.0f});
        }
        Add(MeshPrimitives::Box({2, 2, 2}), Color(0.1f, 0.4f, 1.0f, 0.5f), {0.5f, 1, 1});
    }
    MeshRenderer* Add(std::shared_ptr<Mesh> mesh, const Color& color, const Vector3& at) {
        GameObject* go = GameObject::Create("Part");
        go->transform()->SetPosition(at);
        auto* m = go->AddComponent<MeshRenderer>();
        m->mesh = std::move(mesh);
        m->color = color;
        return m;
    }
    // One frame of the scene; `kept` frames are handed on at their end, so the camera's
    // picture goes as a texture.
    std::shared_ptr<media::Texture2D> Frame(render::Renderer& r, bool kept) {
        r.SetSkipUnchangedFrames(kept);
        r.BeginFrame(Screen::width(), Screen::height(), Color::Black());
        render::FramePass::DrawAll(r);
        r.EndFrame();
        return r.ReadPixels();
    }
    Harness h;
    Camera* camera = nullptr;
    std::shared_ptr<media::Texture2D> checks;
};

std::string Pixels(const media::Texture2D& frame) {
    std::span<const std::uint8_t> raw = frame.RawData();
    return std::string(raw.begin(), raw.end());
}

// While frames are handed on at their end (a window), the scene seen again as it was is
// neither filled nor loaded into the picture again, so the frame counts as unchanged; a
// moved camera or a floor texture changed in place gives a new picture, as drawn in full.
TEST_F(RasterTarget, ASceneSeenAsBeforeIsShownAgainWithoutANewPicture) {
    auto kept = Offscreen();
    ASSERT_TRUE(kept);
    auto first = Frame(*kept, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(kept->counts().textures, 0) << "a new picture goes straight";
    // Seen again, the picture goes as the texture once; from then on the frame is unchanged.
    auto again = Frame(*kept, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(Pixels(*again), Pixels(*first));
    const int presented = kept->presentedFrames();
    Frame(*kept, true);
    EXPECT_EQ(kept->presentedFrames(), presented) << "the unchanged scene was drawn again";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the camera moved", [&] { camera->transform()->SetPosition({0.3f, 1.5f, -6}); }},
        {"the floor's texture changed in place", [&] { checks->SetPixel32(0, 0, {200, 30, 30, 255}); }},
        {"the camera moved back", [&] { camera->transform()->SetPosition({0, 1.5f, -6}); }},
    };
    for (const Change& c : changes) {
        c.apply();
        const int before = kept->presentedFrames();
        auto changed = Frame(*kept, true);
        auto full = Offscreen();
        ASSERT_TRUE(changed && full) << c.what;
        EXPECT_EQ(kept->presentedFrames(), before + 1) << c.what;
        auto drawnInFull = Frame(*full, false);
        ASSERT_TRUE(drawnInFull) << c.what;
        EXPECT_EQ(Pixels(*changed), Pixels(*drawnInFull)) << c.what;
        EXPECT_NE(Pixels(*changed), Pixels(*first)) << c.what;
    }
}

TEST_F(RasterTarget, ThePictureCopiedStraightEqualsThePictureDrawnAsATexture) {
    struct Case {
        const char* name;
        Rect viewport;
    };
    const Case cases[] = {
        {"whole screen", {0, 0, 1, 1}},
        {"a part of the screen", {0.25f, 0.2f, 0.5f, 0.5f}},
        {"a part with a fractional edge", {0.1f, 0.1f, 0.333f, 0.5f}},
    };
    for (const Case& c : cases) {
        camera->rect = c.viewport;
        auto straightRenderer = Offscreen(), texturedRenderer = Offscreen();
        ASSERT_TRUE(straightRenderer && texturedRenderer);
        auto straight = Frame(*straightRenderer, false);
        // The scene seen again, by a renderer whose frames are handed on at their end:
        // the picture goes as the texture.
        auto textured = Frame(*texturedRenderer, true);
        ASSERT_TRUE(straight && textured) << c.name;
        ASSERT_EQ(straight->Width(), textured->Width());
        std::span<const std::uint8_t> a = straight->RawData(), b = textured->RawData();
        ASSERT_EQ(a.size(), b.size());
        std::size_t different = 0;
        for (std::size_t i = 0; i < a.size(); ++i) different += a[i] == b[i] ? 0 : 1;
        EXPECT_EQ(different, 0u) << c.name;
        // The kept frame uploaded the picture; the straight copy needed no texture, where
        // the viewport lies on whole pixels.
        EXPECT_EQ(texturedRenderer->counts().textures, 1) << c.name;
        const bool whole = c.viewport.x == 0.0f || c.viewport.x == 0.25f;
        EXPECT_EQ(straightRenderer->counts().textures, whole ? 0 : 1) << c.name;
        // The sky at the viewport's top, the frame's clear beside a part of the screen.
        const Rect pr = camera->pixelRect();
        const int midX = static_cast<int>(pr.x + pr.width / 2), topRow = Screen::height() - static_cast<int>(pr.YMax()) + 2;
        EXPECT_EQ(straight->GetPixel32(midX, topRow), Color32(camera->backgroundColor)) << c.name;
        if (c.viewport.x > 0.0f) {
            EXPECT_EQ(straight->GetPixel32(2, 2), (Color32{0, 0, 0, 255})) << c.name;
        }
        // The fogged floor and the boxes make a picture of many colours.
        std::vector<std::uint32_t> seen;
        for (std::size_t i = 0; i < a.size() && seen.size() < 64; i += 4 * 97) {
            const std::uint32_t word = static_cast<std::uint32_t>(a[i]) | (static_cast<std::uint32_t>(a[i + 1]) << 8) |
                                       (static_cast<std::uint32_t>(a[i + 2]) << 16);
            if (std::find(seen.begin(), seen.end(), word) == seen.end()) seen.push_back(word);
        }
        EXPECT_GE(seen.size(), 20u) << c.name;
    }
}

// A picture that changed is drawn straight into the frame's own pixels and not kept; the
// same scene seen again is filled once more and then shown from what was kept. Every one
// of those frames equals the scene drawn afresh as a texture.
TEST_F(RasterTarget, PicturesDrawnInPlaceAndShownAgainLookAsDrawnAfresh) {
    auto straight = Offscreen();
    ASSERT_TRUE(straight);
    struct Step {
        const char* what;
        Vector3 cameraAt;
    };
    const Step steps[] = {
        {"the first frame", {0, 1.5f, -6}},      {"seen again", {0, 1.5f, -6}},
        {"seen a third time", {0, 1.5f, -6}},    {"the camera moved", {0.4f, 1.5f, -5}},
        {"moved once more", {-0.4f, 1.7f, -5}},  {"seen again after moving", {-0.4f, 1.7f, -5}},
        {"back where it began", {0, 1.5f, -6}},
    };
    std::string last;
    const Step* previous = nullptr;
    for (const Step& step : steps) {
        camera->transform()->SetPosition(step.cameraAt);
        auto frame = Frame(*straight, false);
        auto fresh = Offscreen();
        ASSERT_TRUE(frame && fresh) << step.what;
        // The scene seen again, by a renderer whose frames are handed on: as the texture.
        auto textured = Frame(*fresh, true);
        ASSERT_TRUE(textured) << step.what;
        EXPECT_EQ(fresh->counts().textures, 1) << step.what << ": the fresh renderer drew the picture as a texture";
        EXPECT_EQ(Pixels(*frame), Pixels(*textured)) << step.what;
        if (previous != nullptr) {
            const bool moved = previous->cameraAt.x != step.cameraAt.x || previous->cameraAt.y != step.cameraAt.y;
            if (moved) EXPECT_NE(Pixels(*frame), last) << step.what;
            else EXPECT_EQ(Pixels(*frame), last) << step.what;
        }
        last = Pixels(*frame);
        previous = &step;
    }
    EXPECT_EQ(straight->counts().textures, 0) << "every picture went straight to the frame";
}

TEST_F(RasterTarget, OnlyWholePixelPicturesInsideTheOpenFrameAreTaken) {
    auto made = Offscreen();
    ASSERT_TRUE(made);
    auto& r = dynamic_cast<render::SdlRenderer&>(*made);
    EXPECT_FALSE(r.TakesRaster(Rect(0, 0, 540, 960), 540, 960)) << "no frame is open";
    r.BeginFrame(540, 960, Color::Black());
    struct Case {
        Rect destination;
        int width, height;
        bool taken;
    };
    const Case cases[] = {
        {{0, 0, 540, 960}, 540, 960, true},    {{100, 200, 50, 60}, 50, 60, true},
        {{0.5f, 0, 540, 960}, 540, 960, false}, {{0, 0, 540, 960}, 539, 960, false},
        {{10, 0, 540, 960}, 540, 960, false},   {{-1, 0, 50, 60}, 50, 60, false},
        {{0, 0, 0, 0}, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.TakesRaster(c.destination, c.width, c.height), c.taken)
            << c.destination.x << "," << c.destination.y << " " << c.destination.width << "x" << c.destination.height
            << " for " << c.width << "x" << c.height;
    }
    r.PushClipRect(Rect(5, 5, 0, 0));
    EXPECT_FALSE(r.TakesRaster(Rect(0, 0, 540, 960), 540, 960)) << "an empty clip";
    r.PopClipRect();
    r.EndFrame();
    r.SetSkipUnchangedFrames(true);
    r.BeginFrame(540, 960, Color::Black());
    EXPECT_TRUE(r.TakesRaster(Rect(0, 0, 540, 960), 540, 960)) << "frames handed on at their end";
    EXPECT_FALSE(r.TakesRaster(Rect(0, 0, 540, 960), 540, 961));
    r.EndFrame();
}

TEST_F(RasterTarget, ACopiedPictureStaysInsideTheClipAndCoversTheClearOnlyWhereItLies) {
    auto made = Offscreen();
    ASSERT_TRUE(made);
    auto& r = dynamic_cast<render::SdlRenderer&>(*made);
    // 40 x 30 pixels of orange (0xAARRGGBB words, bytes blue, green, red, alpha).
    std::vector<std::uint8_t> picture;
    for (int i = 0; i < 40 * 30; ++i) picture.insert(picture.end(), {0x20, 0x80, 0xf0, 0xff});
    r.BeginFrame(540, 960, Color(0, 0, 1, 1));
    r.PushClipRect(Rect(20, 20, 20, 100));  // x 20..40 of the picture's 10..50
    r.DrawRaster(picture, Rect(10, 20, 40, 30), 40, 30);
    r.PopClipRect();
    r.DrawRaster(picture, Rect(0, 0, 41, 30), 40, 30);  // not one for one: nothing drawn
    r.EndFrame();
    auto frame = r.ReadPixels();
    ASSERT_TRUE(frame);
    const Color32 orange{0xf0, 0x80, 0x20, 0xff}, blue{0, 0, 255, 255};
    // Frame rows count from the top: the picture's rows 20..49 from the bottom are 910..939.
    EXPECT_EQ(frame->GetPixel32(25, 925), orange);
    EXPECT_EQ(frame->GetPixel32(39, 939), orange);
    EXPECT_EQ(frame->GetPixel32(15, 925), blue) << "left of the clip";
    EXPECT_EQ(frame->GetPixel32(45, 925), blue) << "right of the clip";
    EXPECT_EQ(frame->GetPixel32(25, 905), blue) << "above the picture";
    EXPECT_EQ(frame->GetPixel32(5, 955), blue) << "where the refused picture would lie";
    EXPECT_EQ(r.counts().textures, 0);
}

// Frame after frame over the kept layer, a picture copied straight in between other draws
// (a backdrop before it, a bar over it after it) gives the frame drawn in full on a fresh
// renderer, whether the scene moved since the last frame or not.
TEST_F(RasterTarget, FramesWithAPictureCopiedStraightLookOverTheKeptLayerAsDrawnInFull) {
    camera->rect = {0.0f, 0.25f, 1.0f, 0.5f};
    MeshRenderer* mover = Add(MeshPrimitives::Box({1, 1, 1}), Color(0.1f, 0.9f, 0.3f, 1), {0, 1, 2});
    const float w = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    auto draw = [&](render::Renderer& r) {
        r.BeginFrame(Screen::width(), Screen::height(), Color::Black());
        r.FillRect(Rect(0, 0, w, height * 0.25f), Color(0, 0, 1, 1));
        render::FramePass::DrawAll(r);
        r.FillRect(Rect(10, height * 0.7f, 200, 40), Color(1, 0, 0, 1));
        r.EndFrame();
    };
    auto kept = Offscreen();
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->keepLayers());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // The box moves on every other frame; between, the frame is the last one again.
        if (i % 2 == 1) mover->transform()->SetPosition({static_cast<float>(i) * 0.3f - 1.0f, 1, 2});
        draw(*kept);
        auto fresh = Offscreen();
        ASSERT_TRUE(fresh);
        draw(*fresh);
        auto a = kept->ReadPixels(), b = fresh->ReadPixels();
        ASSERT_TRUE(a && b);
        std::span<const std::uint8_t> pa = a->RawData(), pb = b->RawData();
        ASSERT_EQ(pa.size(), pb.size());
        std::size_t different = 0;
        for (std::size_t k = 0; k < pa.size(); ++k) different += pa[k] == pb[k] ? 0 : 1;
        EXPECT_EQ(different, 0u);
        // The picture went straight in, not as a texture.
        EXPECT_EQ(kept->counts().textures, 0);
        // The bar over the picture and the backdrop below it are there.
        EXPECT_EQ(a->GetPixel32(100, static_cast<int>(height * 0.3f) - 20), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(a->GetPixel32(100, static_cast<int>(height) - 10), (Color32{0, 0, 255, 255}));
    }
}

}  // namespace
}  // namespace engine
