// Canvases in camera space drawn among the camera's sprites and particles, so effects of
// a higher sorting order show over the widgets.
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/render_capture.h"
#include "engine/media/sprite.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace engine::ui {
namespace {

using engine::testing::RenderCapture;

const Color32 kBackground{0, 0, 255, 255};
const Color32 kPanel{0, 255, 0, 255};
const Color32 kSpark{255, 0, 0, 255};
const Color32 kOverlay{255, 255, 0, 255};

class CanvasCamera : public ::testing::Test {
protected:
    CanvasCamera() {
        render::RegisterSdlRenderers();
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = Camera::kMainCameraTag;
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.8f;  // 100 px per unit on 540x960
        camera->backgroundColor = Color(0, 0, 1, 0);
        // The scene's canvas goes into camera space with a panel over the middle.
        scene.canvas->renderMode = RenderMode::ScreenSpaceCamera;
        scene.canvas->worldCamera = camera;
        scene.canvas->planeDistance = 5.0f;
        scene.AddImage("Panel", Rect(170, 380, 200, 200))->SetColor(Color(0, 1, 0, 1));
        // A big particle (2 units, 200 px) at the centre of the screen.
        GameObject* fx = GameObject::Create("Sparks");
        sparks = fx->AddComponent<anim::ParticleSystem>();
        sparks->playOnAwake = false;
        sparks->startSpeed = 0.0f;
        sparks->startSize = 1.0f;
        sparks->startLifetime = 100.0f;
        sparks->startColor = Color(1, 0, 0, 1);
        sparks->emission.rateOverTime = 0.0f;
        sparks->Emit(1);
    }
    Color32 Centre() {
        auto captured = RenderCapture::Capture();
        EXPECT_TRUE(captured) << captured.error;
        return captured ? RenderCapture::PixelAt(*captured.frame, 270, 480) : Color32{};
    }
    Color32 Corner() {
        auto captured = RenderCapture::Capture();
        EXPECT_TRUE(captured) << captured.error;
        return captured ? RenderCapture::PixelAt(*captured.frame, 5, 5) : Color32{};
    }
    test::UiScene scene;
    Camera* camera = nullptr;
    anim::ParticleSystem* sparks = nullptr;
};

TEST_F(CanvasCamera, SortingOrderDecidesWhetherEffectsDrawOverTheWidgets) {
    ASSERT_EQ(sparks->particleCount(), 1);
    EXPECT_EQ(scene.canvas->drawingCamera(), camera);
    EXPECT_EQ(Corner(), kBackground);
    // Same order: the particle (10 units from the camera) is behind the canvas plane (5).
    EXPECT_EQ(Centre(), kPanel);
    sparks->sortingOrder = 1;
    EXPECT_EQ(Centre(), kSpark);
    // The canvas can be lifted above the effects again.
    scene.canvas->sortingOrder = 2;
    EXPECT_EQ(Centre(), kPanel);
    // At the same order a canvas plane behind the effect lets it show.
    scene.canvas->sortingOrder = 1;
    scene.canvas->planeDistance = 50.0f;
    EXPECT_EQ(Centre(), kSpark);
}

TEST_F(CanvasCamera, SpritesSortAgainstTheCanvasAndOverlaysStayOnTop) {
    sparks->Clear();
    auto texture = media::Texture2D::Create(100, 100);
    texture->Fill(kSpark);
    GameObject* go = GameObject::Create("Hit");
    auto* hit = go->AddComponent<SpriteRenderer>();
    hit->sprite = media::Sprite::FromTexture(texture);
    EXPECT_EQ(Centre(), kPanel);
    hit->sortingOrder = 3;
    EXPECT_EQ(Centre(), kSpark);
    // An overlay canvas covers the camera's whole picture.
    GameObject* top = GameObject::Create<RectTransform>("Overlay");
    top->AddComponent<Canvas>();
    scene.AddImage("Cover", top->transform(), Rect(0, 0, 540, 960))->SetColor(Color(1, 1, 0, 1));
    EXPECT_EQ(Centre(), kOverlay);
}

TEST_F(CanvasCamera, WithoutItsCameraTheCanvasDrawsAsAnOverlay) {
    sparks->sortingOrder = 5;
    EXPECT_EQ(Centre(), kSpark);
    camera->SetEnabled(false);
    EXPECT_EQ(scene.canvas->drawingCamera(), nullptr);
    EXPECT_EQ(Centre(), kPanel);
    camera->SetEnabled(true);
    scene.canvas->worldCamera = nullptr;
    EXPECT_EQ(Centre(), kPanel);
}

}  // namespace
}  // namespace engine::ui
