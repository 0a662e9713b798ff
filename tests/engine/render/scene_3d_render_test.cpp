// Perspective scenes drawn through cameras into the offscreen SDL renderer: a camera
// inside a ring tube and one low over a floor with boxes. The pixels show what is clipped
// at the near plane, which object hides which, materials, vertex hooks, fog and text.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/media/texture2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/raster/scene_rasterizer.h"
#include "engine/render/sdl/sdl_renderers.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"
#include "engine/testing/render_capture.h"

namespace engine {
namespace {

using engine::testing::Harness;
using engine::testing::RenderCapture;

const Color32 kSky{0, 0, 255, 255};

bool Reddish(Color32 c) { return c.r > 80 && c.g < 30 && c.b < 30; }
bool Greenish(Color32 c) { return c.g > 80 && c.r < 30 && c.b < 30; }
bool Bluish(Color32 c) { return c.b > 80 && c.r < 30 && c.g < 30 && c != kSky; }

class Scene3dRender : public ::testing::Test {
protected:
    Scene3dRender() {
        render::RegisterSdlRenderers();
        h.LoadScene("Scene", [this](Scene&) {
            GameObject* go = GameObject::Create("Main Camera");
            go->tag = Camera::kMainCameraTag;
            camera = go->AddComponent<Camera>();
            camera->fieldOfView = 60.0f;
            camera->backgroundColor = Color(0, 0, 1, 0);
        });
    }
    MeshRenderer* Add(const char* name, std::shared_ptr<Mesh> mesh, const Color& color, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* m = go->AddComponent<MeshRenderer>();
        m->mesh = std::move(mesh);
        m->color = color;
        return m;
    }
    Color32 At(int x, int y) {
        if (!frame) {
            auto captured = RenderCapture::Capture();
            EXPECT_TRUE(captured) << captured.error;
            frame = captured.frame;
        }
        return RenderCapture::PixelAt(*frame, x, y);
    }
    Color32 AtWorld(const Vector3& world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // A tube of rings of boxes around the z axis, as a tunnel game builds it.
    void BoxTube(int rings, int perRing, float radius, const Color& color) {
        auto box = MeshPrimitives::Box({1.4f, 0.4f, 1.8f});
        for (int r = 0; r < rings; ++r) {
            for (int k = 0; k < perRing; ++k) {
                float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(perRing);
                MeshRenderer* m =
                    Add("Tile", box, color, {std::cos(a) * radius, std::sin(a) * radius, static_cast<float>(r) * 2.0f});
                m->transform()->SetRotation(Quaternion::Euler(0, 0, a * 57.29578f + 90.0f));
            }
        }
    }
    Harness h;
    Camera* camera = nullptr;
    std::shared_ptr<media::Texture2D> frame;
};

TEST_F(Scene3dRender, InsideATubeTheWallsBesideTheCameraAreClippedNotDropped) {
    // One long wall around the camera, from behind it to far ahead: each of its
    // triangles crosses the near plane.
    Add("Tube", MeshPrimitives::TubeRing(2.0f, 60.0f, 12), Color::Red(), {0, 0, 25});
    for (auto [x, y] : {std::pair{3, 3}, {536, 3}, {3, 956}, {536, 956}, {270, 3}, {3, 480}}) {
        EXPECT_TRUE(Reddish(At(x, y))) << x << "," << y;
    }
    // The far end is open: the sky shows at the centre.
    EXPECT_EQ(At(270, 480), kSky);
}

TEST_F(Scene3dRender, InsideARingTubeTheNearerBoxHidesTheFartherOne) {
    BoxTube(24, 8, 2.5f, Color::Green());
    Add("Near", MeshPrimitives::Box({1, 1, 1}), Color::Red(), {0, 0, 8});
    Add("Far", MeshPrimitives::Box({3, 3, 1}), Color::Blue(), {0, 0, 14});
    EXPECT_TRUE(Reddish(AtWorld({0, 0, 7.5f})));
    EXPECT_TRUE(Bluish(AtWorld({0, 1.2f, 13.5f})));  // above the near box, the far one
    EXPECT_TRUE(Greenish(At(3, 3)));                // tube tiles fill the corners
}

TEST_F(Scene3dRender, OrthographicCamerasDrawTextWithTheSprites) {
    camera->orthographic = true;
    camera->orthographicSize = 4.8f;  // 100 px per unit
    camera->transform()->SetPosition({0, 0, -10});
    Add("Box in front", MeshPrimitives::Box({3, 3, 1}), Color::Red(), {0, 0, -2});
    GameObject* go = GameObject::Create("Score");
    auto* text = go->AddComponent<TextMesh>();
    text->text = "8";
    text->color = Color(1, 1, 0, 1);
    // One block 0.5 x 0.8 units above the baseline, centred in its 1 unit line.
    EXPECT_EQ(At(270, 490), (Color32{255, 255, 0, 255}));
    EXPECT_TRUE(Reddish(At(270 + 60, 480)));
}

class LowOverAFloor : public Scene3dRender {
protected:
    LowOverAFloor() {
        camera->transform()->SetPosition({0, 1, -5});
        camera->transform()->SetRotation(Quaternion::Euler(10, 0, 0));  // looking a little down
        Add("Floor", MeshPrimitives::PlaneGrid(40, 40, 2, 2), Color::Green(), {0, 0, 10});
    }
};

TEST_F(LowOverAFloor, TheFloorHidesTheSunkHalfOfABoxAndNearBoxesHideFarOnes) {
    Add("Sunk", MeshPrimitives::Box({2, 2, 2}), Color::Red(), {0, 0, 5});
    Add("Behind", MeshPrimitives::Box({6, 3, 1}), Color::Blue(), {0, 0.5f, 12});
    EXPECT_TRUE(Reddish(AtWorld({0, 0.5f, 4})));    // the box above the floor
    EXPECT_TRUE(Greenish(AtWorld({0, -0.5f, 4})));  // its sunk half: the floor is in front
    EXPECT_TRUE(Bluish(AtWorld({2.5f, 1.5f, 11.5f})));
    EXPECT_EQ(At(270, 950), kSky);  // above the horizon
}

TEST_F(LowOverAFloor, EachSubMeshHasItsMaterialAndTexturesAreSampled) {
    auto mesh = MeshPrimitives::PlaneGrid(4, 2, 2, 1);  // two cells: left and right
    mesh->subMeshes = {{mesh->triangles.begin(), mesh->triangles.begin() + 6},
                       {mesh->triangles.begin() + 6, mesh->triangles.end()}};
    MeshRenderer* m = Add("Sign", mesh, Color::White(), {0, 1, 3});
    m->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));  // stands up, facing the camera
    // The right cell shows the right half of the picture (u 0.5..1): its last two columns.
    auto stripes = media::Texture2D::Create(4, 1);
    stripes->SetPixel32(2, 0, {255, 255, 0, 255});
    stripes->SetPixel32(3, 0, {0, 255, 255, 255});
    auto red = Material::Solid(Color::Red());
    red->lit = false;
    auto textured = Material::Textured(stripes);
    textured->lit = false;
    m->materials = {red, textured};
    EXPECT_EQ(AtWorld({-1, 1, 3}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(AtWorld({0.5f, 1, 3}), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(AtWorld({1.5f, 1, 3}), (Color32{0, 255, 255, 255}));
}

TEST_F(LowOverAFloor, AVertexHookMovesWhatIsDrawnAndFogFadesTheDistance) {
    MeshRenderer* box = Add("Lifted", MeshPrimitives::Box({1, 1, 1}), Color::Red(), {0, 0.5f, 3});
    auto lifted = Material::Solid(Color::White());
    lifted->vertexHook = [](const Vector3& world, const Vector3&) { return world + Vector3(0, 2, 0); };
    box->materials = {lifted};
    camera->fog = true;
    camera->fogColor = Color(1, 1, 1, 1);
    camera->fogStart = 10.0f;
    camera->fogEnd = 20.0f;
    EXPECT_TRUE(Reddish(AtWorld({0, 2.5f, 2.5f})));
    EXPECT_FALSE(Reddish(AtWorld({0, 0.5f, 2.5f})));
    // The floor near the horizon lies past the fog's end: all fog colour.
    EXPECT_EQ(AtWorld({0, 0, 29}), (Color32{255, 255, 255, 255}));
}

TEST_F(LowOverAFloor, TextStandsInTheSceneAndIsHiddenByWhatIsInFront) {
    GameObject* go = GameObject::Create("Number");
    go->transform()->SetPosition({0, 1, 6});
    auto* text = go->AddComponent<TextMesh>();
    text->text = "88";
    text->color = Color(1, 1, 0, 1);
    text->characterSize = 1.0f;
    ASSERT_GT(text->Size().x, 0.5f);
    // The null backend's letters are solid blocks: the left one's middle is yellow.
    const float left = -text->Size().x * 0.25f;
    EXPECT_EQ(AtWorld({left, 1.1f, 6}), (Color32{255, 255, 0, 255}));
    Add("Blocker", MeshPrimitives::Box({0.4f, 0.4f, 0.4f}), Color::Red(), {left, 1.1f, 4});
    frame = nullptr;
    EXPECT_TRUE(Reddish(AtWorld({left, 1.1f, 4})));
}

}  // namespace
}  // namespace engine
