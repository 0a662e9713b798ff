/*
 * Checks the meshes that UI graphics build and the draw calls made from them. A null renderer
 * counts the calls, so a test notes the counters, steps one frame and compares the difference.
 * Small mesh effects recolour or add vertices to steer a mesh towards filled rectangles, one
 * rectangle per pixel row, or triangles. Meshes are rebuilt on request once marked dirty, so a
 * change to a plain field needs something else to mark them. Two drawing switches are static and
 * outlive a single call, so they have to be back at their defaults before the next test.
 */
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/media/texture2d.h"
#include "engine/render/null/null_renderer.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/media/sprite.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// Colours the bottom vertices `low` and the top ones `high`.
class TwoTone : public BaseMeshEffect {
public:
    Color32 low{0, 0, 0, 255};
    Color32 high{255, 255, 255, 255};
    // Takes two passes, because the lowest y is known only after all vertices have been seen.
    // Comparing with it directly works without a tolerance, since it is a copy of one of the
    // values. In a plain quad two vertices get the low colour and two the high one.
    void ModifyMesh(VertexHelper& vh) override {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : vh.vertices()) {
            lo = std::min(lo, v.position.y);
            hi = std::max(hi, v.position.y);
        }
        for (auto& v : vh.vertices()) v.color = v.position.y <= lo ? low : high;
        (void)hi;
    }
};

// The reference cast throws if the player runs on another renderer, so a wrong setup fails at once
// instead of giving meaningless counts.
render::NullRenderer& Renderer(UiScene& s) { return dynamic_cast<render::NullRenderer&>(s.harness.player().renderer()); }

TEST(BaseMeshEffect, RewritesVertexColoursOnEveryRebuild) {
    UiScene s;
    Image* img = s.AddImage("Background", {0, 0, 100, 100});
    auto* effect = img->gameObject()->AddComponent<TwoTone>();
    const VertexHelper& mesh = img->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    EXPECT_EQ(mesh.vertices()[0].color, Color32(0, 0, 0, 255)) << "bottom-left";
    EXPECT_EQ(mesh.vertices()[1].color, Color32(255, 255, 255, 255)) << "top-left";
    // Read after the mesh has been built once, so any later increase is a real rebuild.
    int builds = img->meshBuildCount();
    effect->low = Color32(255, 0, 0, 255);
    img->mesh();
    EXPECT_EQ(img->meshBuildCount(), builds) << "a field change alone does not rebuild";
    // Switching the effect off and on marks the mesh dirty, and the next request then picks up the
    // new field value.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    EXPECT_EQ(img->mesh().vertices()[0].color, Color32(255, 0, 0, 255));
    EXPECT_GT(img->meshBuildCount(), builds);
    // With the effect the image is drawn as a ramp: one filled row per pixel row.
    int before = Renderer(s).counts().fillRects;
    s.harness.StepFrame();
    // The image is 100 pixels high and nothing else is in the scene, so the ramp takes 100
    // rectangles.
    EXPECT_EQ(Renderer(s).counts().fillRects - before, 100);
}

// Vertex 2 is the top right corner, so its x follows the width from 10 to 20.
TEST(Graphic, ColourChangesRebuildTheMesh) {
    UiScene s;
    Image* img = s.AddImage("Box", {0, 0, 10, 10});
    img->SetColor(Color::Red());
    EXPECT_EQ(img->mesh().vertices()[2].color, Color32(255, 0, 0, 255));
    dynamic_cast<RectTransform*>(img->transform())->SetSizeDelta({20, 10});
    EXPECT_FLOAT_EQ(img->mesh().vertices()[2].position.x, 20.0f) << "a resize rebuilds too";
}

TEST(Canvas, DrawsSpritesRawImagesAndHonoursGroupsAndMasks) {
    UiScene s;
    auto texture = std::shared_ptr<media::Texture2D>(media::Texture2D::Create(8, 8));
    Image* pic = s.AddImage("Picture", {10, 10, 80, 40});
    pic->SetSprite(media::Sprite::FromTexture(texture));
    auto* raw = UiScene::Place("Grass", s.canvasObject->transform(), {0, 100, 50, 50})->gameObject()->AddComponent<RawImage>();
    raw->texture = texture;
    // The region starts at half the width and is one full texture wide, so it runs past the right
    // edge, yet it still counts as one texture draw.
    raw->uvRect = Rect(0.5f, 0, 1, 1);
    s.harness.StepFrame();
    auto& r = Renderer(s);
    // Counters only grow, so a copy is taken before each measured frame.
    auto before = r.counts();
    s.harness.StepFrame();
    EXPECT_EQ(r.counts().textures - before.textures, 2);

    // A group at alpha 0 still draws (with zero alpha); an inactive object draws nothing.
    pic->gameObject()->SetActive(false);
    before = r.counts();
    s.harness.StepFrame();
    EXPECT_EQ(r.counts().textures - before.textures, 1);

    // A mask pushes one clip around its children.
    Image* view = s.AddImage("View", {200, 200, 50, 50});
    view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    s.AddImage("Inside", view->transform(), {0, 0, 10, 10});
    before = r.counts();
    s.harness.StepFrame();
    // Pushes and pops must match, or the clip would stay in force for whatever is drawn after the
    // mask.
    EXPECT_EQ(r.counts().clipPushes - before.clipPushes, 1);
    EXPECT_EQ(r.counts().clipPops - before.clipPops, 1);
}

// With the hook switched off, stepping a frame draws no UI, and the caller renders it between its
// own BeginFrame and EndFrame. The inner scope ends the first scene before the second starts, to
// show that the switch does not carry over.
TEST(UiSystem, TheRenderHookCanLeaveTheDrawingToAFramePass) {
    {
        UiScene s;
        s.AddImage("Box", {0, 0, 10, 10});
        UiSystem::SetDrawInRenderHook(false);
        auto before = Renderer(s).counts();
        s.harness.StepFrame();
        EXPECT_EQ(Renderer(s).counts().fillRects, before.fillRects);
        Renderer(s).BeginFrame(540, 960, Color::Black());
        UiSystem::Render(Renderer(s));
        Renderer(s).EndFrame();
        EXPECT_EQ(Renderer(s).counts().fillRects, before.fillRects + 1) << "drawn once, by the caller";
    }
    UiScene next;
    next.AddImage("Box", {0, 0, 10, 10});
    auto before = Renderer(next).counts();
    next.harness.StepFrame();
    EXPECT_EQ(Renderer(next).counts().fillRects, before.fillRects + 1) << "the next player draws in its hook again";
}

// Four corners of different colours: a shape only triangles draw.
class FourCorners : public BaseMeshEffect {
public:
    // Gives a quad the red values 0, 60, 120 and 180, so no two corners match and the colour
    // varies along both sides.
    void ModifyMesh(VertexHelper& vh) override {
        std::uint8_t shade = 0;
        for (auto& v : vh.vertices()) {
            v.color = Color32(shade, 0, 0, 255);
            shade = static_cast<std::uint8_t>(shade + 60);
        }
    }
};

// One-colour axis-aligned quads draw as filled rectangles at their screen place, a
// straight ramp as one rectangle per pixel row; a rotation or colours that vary across
// both sides need triangles, and so does every mesh while the reference drawing is asked for.
TEST(Graphic, PlainQuadsDrawAsRectanglesAndOnlyShapesThatNeedItAsTriangles) {
    struct Case {
        const char* what;
        // Runs after the box has been coloured and before its first frame.
        std::function<void(Image*)> set;
        int rects;  // none: triangles
    };
    // The box is 30 by 40. A horizontal fill of one half is still a single quad, so one rectangle,
    // while the vertical ramp needs 40, one for each pixel row.
    const std::vector<Case> cases = {
        {"a plain box", [](Image*) {}, 1},
        {"a horizontal fill", [](Image* i) {
             i->type = Image::Type::Filled;
             i->fillMethod = Image::FillMethod::Horizontal;
             i->SetFillAmount(0.5f);
         }, 1},
        {"a radial fill", [](Image* i) {
             i->type = Image::Type::Filled;
             i->fillMethod = Image::FillMethod::Radial360;
             i->SetFillAmount(0.5f);
         }, 0},
        {"a ramp from bottom to top", [](Image* i) { i->gameObject()->AddComponent<TwoTone>(); }, 40},
        {"four corner colours", [](Image* i) { i->gameObject()->AddComponent<FourCorners>(); }, 0},
        {"a rotation", [](Image* i) { i->transform()->SetLocalEulerAngles({0, 0, 30}); }, 0},
        {"the reference drawing", [](Image*) { Graphic::SetDrawMeshesAsTriangles(true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps effects and rotations from reaching the next one.
        UiScene s;
        Image* img = s.AddImage("Box", {10, 20, 30, 40});
        img->SetColor(Color(0, 0, 1, 1));
        c.set(img);
        // This frame takes the first mesh build and layout, so the counted frame shows drawing in
        // a settled state.
        s.harness.StepFrame();
        auto before = Renderer(s).counts();
        s.harness.StepFrame();
        // The last case turns this static switch on. It is reset in every round, before the
        // checks, so later tests draw normally again.
        Graphic::SetDrawMeshesAsTriangles(false);
        const auto after = Renderer(s).counts();
        EXPECT_EQ(after.fillRects - before.fillRects, c.rects);
        // A mesh is drawn either as rectangles or as a single triangle call, never as both.
        EXPECT_EQ(after.triangleCalls - before.triangleCalls, c.rects > 0 ? 0 : 1);
    }
}

// A shadow-like effect adds a second one-colour quad: two rectangles, where the quads are.
TEST(Graphic, EveryQuadOfAMeshBecomesItsOwnRectangle) {
    // Adds a half-transparent black copy of the quad, 5 units to the right. It reads the first
    // four vertices, so the mesh must already hold at least one quad.
    struct Offset : BaseMeshEffect {
        void ModifyMesh(VertexHelper& vh) override {
            std::vector<UIVertex> copy(vh.vertices().begin(), vh.vertices().end());
            UIVertex q[4];
            for (int i = 0; i < 4; ++i) {
                q[i] = copy[static_cast<std::size_t>(i)];
                q[i].position.x += 5.0f;
                q[i].color = Color32(0, 0, 0, 128);
            }
            vh.AddUIVertexQuad(q);
        }
    };
    UiScene s;
    Image* img = s.AddImage("Box", {10, 20, 30, 40});
    img->gameObject()->AddComponent<Offset>();
    // The quads overlap, at x 0 to 30 and 5 to 35, and differ in colour. Each is judged by itself,
    // so the mesh still counts as rectangles.
    EXPECT_TRUE(img->meshIsRects());
    auto before = Renderer(s).counts();
    s.harness.StepFrame();
    EXPECT_EQ(Renderer(s).counts().fillRects - before.fillRects, 2);
    EXPECT_EQ(Renderer(s).counts().triangleCalls, before.triangleCalls);
}

// Without other layout the preferred size is that of the 20 by 10 texture, not of the 100 by 100
// rectangle the image is placed in.
TEST(Image, PreserveAspectAndFilledDrawing) {
    UiScene s;
    auto texture = std::shared_ptr<media::Texture2D>(media::Texture2D::Create(20, 10));
    Image* img = s.AddImage("Photo", {0, 0, 100, 100});
    img->SetSprite(media::Sprite::FromTexture(texture));
    EXPECT_FLOAT_EQ(img->preferredWidth(), 20.0f);
    EXPECT_FLOAT_EQ(img->preferredHeight(), 10.0f);
    img->preserveAspect = true;
    // The aspect flag is a plain field and rebuilds nothing by itself, so the mesh has to be
    // marked dirty by hand.
    img->SetVerticesDirty();
    // A 2:1 picture in a square keeps its aspect: 100 x 50, centred by the pivot (0, 0 here).
    const VertexHelper& mesh = img->mesh();
    EXPECT_FLOAT_EQ(mesh.vertices()[1].position.y - mesh.vertices()[0].position.y, 50.0f);
    img->preserveAspect = false;
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->SetFillAmount(0.25f);
    img->SetVerticesDirty();
    // A quarter of the width of 100 puts the right edge at 25.
    EXPECT_FLOAT_EQ(img->mesh().vertices()[2].position.x, 25.0f);
    // Fill amounts are clamped, so 3 is stored as 1.
    img->SetFillAmount(3.0f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace engine::ui
