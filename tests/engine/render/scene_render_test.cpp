// Scenes drawn through cameras into the offscreen SDL renderer; pixels are checked where
// known shapes must be.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/frame_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "engine/testing/render_capture.h"
#include "engine/media/sprite.h"

namespace engine {
namespace {

using engine::testing::Harness;
using engine::testing::RenderCapture;

// At the 100 pixels per unit these tests count on, a 100 x 50 texture covers 1 x 0.5 units.
std::shared_ptr<engine::media::Sprite> SolidSprite(Color32 colour, int w, int h) {
    auto t = media::Texture2D::Create(w, h);
    t->Fill(colour);
    return engine::media::Sprite::FromTexture(t);
}

// Gives each test a scene with one orthographic camera at z -10. A world point (x, y) lands on
// pixel (270 + 100x, 480 + 100y), with y counted upwards, so the origin is the middle of the
// 540x960 frame.
class SceneRender : public ::testing::Test {
protected:
    SceneRender() {
        render::RegisterSdlRenderers();
        h.LoadScene("Scene", [this](Scene&) {
            GameObject* go = GameObject::Create("Main Camera");
            go->tag = Camera::kMainCameraTag;
            go->transform()->SetPosition({0, 0, -10});
            camera = go->AddComponent<Camera>();
            camera->orthographic = true;
            camera->orthographicSize = 4.8f;  // 100 px per unit on 540x960
            // The alpha of 0 does not reach the picture: the cleared pixels read back as opaque
            // blue, which is what kBlue expects.
            camera->backgroundColor = Color(0, 0, 1, 0);
        });
    }
    // The first call captures the scene and later calls read that same picture. A test that
    // changes the scene after reading a pixel must reset frame first, or it checks the old image.
    Color32 At(int x, int y) {
        if (!frame) {
            auto captured = RenderCapture::Capture();
            EXPECT_TRUE(captured) << captured.error;
            frame = captured.frame;
        }
        return RenderCapture::PixelAt(*frame, x, y);
    }
    Harness h;
    Camera* camera = nullptr;
    std::shared_ptr<media::Texture2D> frame;
};

const Color32 kBlue{0, 0, 255, 255};
const Color32 kRed{255, 0, 0, 255};

TEST_F(SceneRender, TheCameraClearsToItsBackgroundAndDrawsSprites) {
    GameObject* go = GameObject::Create("Box");
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = SolidSprite({255, 0, 0, 255}, 100, 50);  // 1 x 0.5 units
    go->transform()->SetPosition({1, 2, 0});             // centre at (370, 680)
    EXPECT_EQ(At(5, 5), kBlue);
    EXPECT_EQ(At(370, 680), kRed);
    // The box spans x 320 to 420 and y 655 to 705. This point and the next lie just inside two
    // opposite corners, and the two blue ones lie just past the left and top edges, so a shift or
    // a wrong scale of a few pixels shows.
    EXPECT_EQ(At(321, 656), kRed);
    EXPECT_EQ(At(418, 704), kRed);
    EXPECT_EQ(At(318, 680), kBlue);
    EXPECT_EQ(At(370, 708), kBlue);
}

TEST_F(SceneRender, SortingOrderPutsSpritesInFront) {
    auto make = [](const char* name, Color32 c, int order, float z) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = SolidSprite(c, 100, 100);
        s->sortingOrder = order;
        return s;
    };
    // The camera looks along +z from -10, so this sprite is 15 units away and the red one 5. Green
    // can only win at the centre if sortingOrder is compared before distance.
    make("Front", {0, 255, 0, 255}, 1, 5);  // farther but higher order
    make("Back", {255, 0, 0, 255}, 0, -5);
    EXPECT_EQ(At(270, 480), (Color32{0, 255, 0, 255}));
}

TEST_F(SceneRender, ViewportRectsLetterboxTheView) {
    // The rect is in fractions of the frame: from 0.25 x 960 = 240 up to 720 pixels. Rows 100 and
    // 900 fall in the bars below and above it.
    camera->rect = Rect(0, 0.25f, 1, 0.5f);
    GameObject* go = GameObject::Create("Black bars");
    // At 20 units a side the sprite is larger than the whole view, so red would reach the bars if
    // drawing were not clipped to the viewport.
    go->AddComponent<SpriteRenderer>()->sprite = SolidSprite({255, 0, 0, 255}, 2000, 2000);
    EXPECT_EQ(At(270, 100), (Color32{0, 0, 0, 255}));  // outside the viewport: the frame's clear
    EXPECT_EQ(At(270, 480), kRed);
    EXPECT_EQ(At(270, 900), (Color32{0, 0, 0, 255}));
}

TEST_F(SceneRender, MeshesAreFlatShadedTriangles) {
    GameObject* go = GameObject::Create("Cube");
    auto* m = go->AddComponent<MeshRenderer>();
    m->mesh = Mesh::Cube();
    m->color = Color::Red();
    // Doubled, the cube reaches 1 unit from its centre, which is 100 pixels, so the point 120
    // pixels up is background.
    go->transform()->SetLocalScale({2, 2, 2});
    Color32 centre = At(270, 480);
    // Shading may darken the face, so red only needs to be well above zero. Green and blue must
    // stay exactly 0, since shading scales the mesh colour and red has none of them.
    EXPECT_GT(centre.r, 100);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    EXPECT_EQ(At(270, 480 + 120), kBlue);  // past the cube's top (1 unit = 100 px)
}

TEST_F(SceneRender, ParticlesAreDrawnAsSquares) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<anim::ParticleSystem>();
    ps->startSpeed = 0.0f;
    ps->startSize = 0.5f;
    ps->startColor = Color::Green();
    // With no emission over time, Emit(1) is the only source of particles, and the zero speed
    // keeps that one at the centre. Its size of 0.5 units is 50 pixels, so it ends 25 pixels from
    // the middle and a point 30 pixels away shows the background.
    ps->emission.rateOverTime = 0.0f;
    ps->Emit(1);
    EXPECT_EQ(At(270, 480), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(270 + 30, 480), kBlue);

    // The systems are kept between frames: one moved under an inactive object is not drawn,
    // one made later is.
    const auto centre = [&] {
        // The frame must be stepped and the cached picture dropped before reading, or At would
        // return the pixel of the earlier capture.
        h.StepFrame();
        frame.reset();
        return At(270, 480);
    };
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    go->transform()->SetParent(off->transform(), false);
    EXPECT_EQ(centre(), kBlue);
    // The first system is still hidden under the inactive object, so red at the centre can only
    // come from this new one.
    auto* more = GameObject::Create("More")->AddComponent<anim::ParticleSystem>();
    more->startSpeed = 0.0f;
    more->startSize = 0.5f;
    more->startColor = Color::Red();
    more->emission.rateOverTime = 0.0f;
    more->Emit(1);
    EXPECT_EQ(centre(), kRed);
}

TEST_F(SceneRender, VisibilityChangesAreSentAsMessages) {
    GameObject* go = GameObject::Create("Mover");
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = SolidSprite({255, 0, 0, 255}, 10, 10);
    std::vector<std::string> seen;
    // The handlers record the order of the messages, so the final comparison catches repeated ones
    // as well as missing ones.
    s->RegisterMessage("OnBecameVisible", [&](const std::any&) { seen.push_back("visible"); });
    s->RegisterMessage("OnBecameInvisible", [&](const std::any&) { seen.push_back("invisible"); });
    h.StepFrame();
    EXPECT_TRUE(s->isVisible());
    // The view is only 2.7 units wide on each side of the centre, so x = 100 is far outside it.
    go->transform()->SetPosition({100, 0, 0});
    h.StepFrame();
    EXPECT_FALSE(s->isVisible());
    // A further frame with nothing changed must add no second "invisible": messages go out on a
    // change, not on each frame.
    h.StepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible"}));
}

// The frame pass keeps what it found in the scenes between frames; each change of the
// hierarchy shows in the next frame.
TEST_F(SceneRender, EachChangeOfTheHierarchyShowsInTheNextFrame) {
    // Runs a player frame, so that kept lists see the change, then forces a fresh capture and
    // returns the middle pixel, where all the sprites of this test sit.
    const auto centre = [&] {
        h.StepFrame();
        frame.reset();
        return At(270, 480);
    };
    GameObject* holder = GameObject::Create("Holder");
    GameObject* go = GameObject::Create("Box", holder->transform());
    go->AddComponent<SpriteRenderer>()->sprite = SolidSprite({255, 0, 0, 255}, 100, 100);
    EXPECT_EQ(centre(), kRed);
    // The box itself stays active; only its parent is switched off.
    holder->SetActive(false);
    EXPECT_EQ(centre(), kBlue) << "under an inactive parent";
    holder->SetActive(true);
    EXPECT_EQ(centre(), kRed);

    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    go->transform()->SetParent(off->transform(), false);
    EXPECT_EQ(centre(), kBlue) << "moved under an inactive object";
    go->transform()->SetParent(nullptr, false);
    EXPECT_EQ(centre(), kRed) << "moved back to the scene's roots";

    const Color32 green{0, 255, 0, 255};
    GameObject* front = GameObject::Create("Front");
    auto* cover = front->AddComponent<SpriteRenderer>();
    cover->sprite = SolidSprite(green, 100, 100);
    cover->sortingOrder = 1;
    EXPECT_EQ(centre(), green) << "a new object";
    Object::Destroy(front);
    EXPECT_EQ(centre(), kRed) << "the new object destroyed";
    GameObject* copy = Object::Instantiate(go);
    // The copy gets a sprite of its own, so the original stays red and the colour tells which of
    // the two is on top.
    copy->GetComponent<SpriteRenderer>()->sprite = SolidSprite(green, 100, 100);
    EXPECT_EQ(centre(), green) << "a copy after the original draws over it";
    // Both have the same sortingOrder and position, so the order in the hierarchy decides and the
    // later one covers the earlier. As first sibling the copy is drawn before the original and
    // disappears behind it.
    copy->transform()->SetAsFirstSibling();
    EXPECT_EQ(centre(), kRed) << "the copy moved before the original";
    Object::Destroy(copy);
    // Only the component goes; the object stays, so a new renderer can be added to it below.
    Object::Destroy(go->GetComponent<SpriteRenderer>());
    EXPECT_EQ(centre(), kBlue) << "the drawing component destroyed";
    go->AddComponent<SpriteRenderer>()->sprite = SolidSprite(green, 100, 100);
    EXPECT_EQ(centre(), green) << "a drawing component added";
}

TEST_F(SceneRender, ThePlayersFrameDrawsTheCamerasThroughItsRenderer) {
    // The player draws with its own null renderer, separate from the offscreen one used for
    // captures. The cast to a reference throws if the harness ever uses another backend, which
    // fails the test at once.
    auto& null = dynamic_cast<render::NullRenderer&>(h.player().renderer());
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<SpriteRenderer>()->sprite = SolidSprite({255, 0, 0, 255}, 10, 10);
    h.StepFrame();
    EXPECT_EQ(null.drawCallCount(), 2);  // the camera's clear and the sprite
    EXPECT_EQ(null.LiveTextureCount(), 1);
}

TEST_F(SceneRender, ACaptureSavesAReadablePng) {
    std::string path = h.tempPath() + "/shot.png";
    std::string error;
    ASSERT_TRUE(RenderCapture::SavePng(path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = media::Texture2D::FromEncoded(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 540);
    EXPECT_EQ(decoded->Height(), 960);
    // The third argument selects the backend. The null one has no picture to save, so the call
    // must return false and say why.
    EXPECT_FALSE(RenderCapture::SavePng(path, &error, "null"));
    EXPECT_NE(error.find("keeps no pixels"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
