/*
 * Checks the arithmetic that turns anchors, pivot, size and anchored position into rectangles, and
 * how a canvas scales to the screen. The size is the parent's size times the anchor span plus
 * sizeDelta, and the anchored position runs from the anchor point to the pivot. The tests write
 * one of these values, or resize the parent, and read the others back as local rectangles, offsets
 * or world corners. The geometry tests build bare objects under a Harness, while the point test
 * and the refused scale use the ready canvas of UiScene.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// A parent of 200x100 with pivot (0, 0) at local (0, 0) of a plain root; children placed
// by anchors, pivot, sizeDelta and anchoredPosition.
TEST(RectTransform, RectAndCornersFollowAnchorsPivotAndSize) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;             // local rect
        Vector3 bottomLeft;    // world corner 0
        Vector3 topRight;      // world corner 2
    };
    // Second row: the anchors span the parent, so the size is 200 - 20 by 100 - 20, and the local
    // rect starts at minus half of it, (-90, -40). Third row: the anchor is the parent's top-left
    // corner (0, 100), the pivot lands on (5, 95), and the box hangs from there down to y 55.
    const Case cases[] = {
        // Centred 50x20 box at the parent's centre.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {0, 0}, {-25, -10, 50, 20}, {75, 40, 0}, {125, 60, 0}},
        // Stretched over the whole parent less 10 on each side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-90, -40, 180, 80}, {10, 10, 0}, {190, 90, 0}},
        // Top-left corner, pivot top-left, moved right and down.
        {{0, 1}, {0, 1}, {0, 1}, {30, 40}, {5, -5}, {0, -40, 30, 40}, {5, 55, 0}, {35, 95, 0}},
        // Horizontal stretch, fixed height 10, at the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 0}, {-100, 0, 200, 10}, {0, 0, 0}, {200, 10, 0}},
    };
    testing::Harness h;
    GameObject* parentGo = GameObject::Create<RectTransform>("Parent");
    auto* parent = dynamic_cast<RectTransform*>(parentGo->transform());
    // Puts the parent's bottom-left corner on the world origin, so world corners can be read as
    // distances from its edges.
    parent->SetPivot(Vector2::Zero());
    parent->SetSizeDelta({200, 100});
    parent->SetAnchoredPosition(Vector2::Zero());
    int i = 0;
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create<RectTransform>("Child" + std::to_string(i), parent);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->rect(), c.rect) << "case " << i;
        // Corners run clockwise from the bottom left: bottom left, top left, top right, bottom
        // right. The last two checks derive corners 1 and 3 from the other pair, which holds as
        // nothing here is turned.
        auto corners = rt->WorldCorners();
        EXPECT_EQ(corners[0], c.bottomLeft) << "case " << i;
        EXPECT_EQ(corners[2], c.topRight) << "case " << i;
        EXPECT_EQ(corners[1], Vector3(c.bottomLeft.x, c.topRight.y, 0)) << "top-left, case " << i;
        EXPECT_EQ(corners[3], Vector3(c.topRight.x, c.bottomLeft.y, 0)) << "bottom-right, case " << i;
        ++i;
    }
}

// The box is 40 by 20 about its pivot at (100, 50). A quarter turn swaps the extents, giving x
// from 90 to 110 and y from 30 to 70.
TEST(RectTransform, WorldRectBoundsTheCornersAlsoWhenTurnedOrMirrored) {
    testing::Harness h;
    auto* rt = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Box")->transform());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta({40, 20});
    rt->SetPosition(Vector3(100, 50, 0));
    EXPECT_EQ(rt->WorldRect(), Rect(80, 40, 40, 20));
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Rect turned = rt->WorldRect();
    // Compared with a tolerance because the rotation goes through floating-point arithmetic that
    // need not give whole numbers.
    EXPECT_NEAR(turned.x, 90, 1e-3f);
    EXPECT_NEAR(turned.y, 30, 1e-3f);
    EXPECT_NEAR(turned.width, 20, 1e-3f);
    EXPECT_NEAR(turned.height, 40, 1e-3f);
    // Undone first, so that the check below sees the mirroring alone. Negative x scale swaps left
    // and right corners, and since the pivot is in the middle the bounds stay the same.
    rt->SetLocalRotation(Quaternion::Identity());
    rt->SetLocalScale(Vector3(-1, 1, 1));
    EXPECT_EQ(rt->WorldRect(), Rect(80, 40, 40, 20)) << "a mirrored box keeps a positive size";
}

// Resizing the parent writes nothing to the children, yet their derived values follow: the
// stretched one becomes 400 - 10 by 300 - 10. The corner object keeps its distance of 5 from an
// anchor that now lies at (200, 150), hence (195, 145).
TEST(RectTransform, StretchedChildFollowsItsParentsResize) {
    testing::Harness h;
    GameObject* parentGo = GameObject::Create<RectTransform>("Parent");
    auto* parent = dynamic_cast<RectTransform*>(parentGo->transform());
    parent->SetSizeDelta({200, 100});
    auto* child = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
    child->SetAnchors(Vector2::Zero(), Vector2::One());
    child->SetSizeDelta({-10, -10});
    auto* corner = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Corner", parent)->transform());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({-5, -5});
    parent->SetSizeDelta({400, 300});
    EXPECT_EQ(child->rect().Size(), Vector2(390, 290));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5)) << "the anchored position stays";
    EXPECT_EQ(corner->position(), Vector3(195, 145, 0)) << "and the corner moves with the parent's corner";
}

// Offsets are measured from the matching anchor, so a positive minimum and a negative maximum both
// shrink the box. The parent spans -100 to 100 and -50 to 50: the left edge goes to -90, the right
// to 70, and the width is 200 - 10 - 30 = 160.
TEST(RectTransform, OffsetsMoveTheEdges) {
    testing::Harness h;
    auto* parent = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Parent")->transform());
    parent->SetSizeDelta({200, 100});
    auto* rt = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
    rt->SetAnchors(Vector2::Zero(), Vector2::One());
    rt->SetSizeDelta(Vector2::Zero());
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -5});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -5));
    EXPECT_EQ(rt->rect().Size(), Vector2(160, 75));
    auto c = rt->WorldCorners();
    EXPECT_EQ(c[0], Vector3(-90, -30, 0));
    EXPECT_EQ(c[2], Vector3(70, 45, 0));
}

// Local and anchored position are two views of one place, and writing either updates the other.
// The anchor is the parent's bottom-left corner at local (-100, -50), so anchored (10, 10) is
// local (-90, -40), and the world origin becomes anchored (100, 50).
TEST(RectTransform, WritingTheLocalPositionMovesTheAnchoredPosition) {
    testing::Harness h;
    auto* parent = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Parent")->transform());
    parent->SetSizeDelta({200, 100});
    auto* rt = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({10, 10});
    EXPECT_EQ(rt->localPosition(), Vector3(-90, -40, 0));
    rt->SetLocalPosition({-80, -40, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(20, 10));
    rt->SetPosition({0, 0, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 50));
}

TEST(RectTransform, SetSizeWithCurrentAnchorsAndInsetFromEdge) {
    testing::Harness h;
    auto* parent = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Parent")->transform());
    parent->SetSizeDelta({200, 100});
    auto* rt = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
    // The anchors span half the width and the full height, 100 by 100. A requested size is
    // therefore stored as a difference from that span: 30 - 100 = -70 and 40 - 100 = -60.
    rt->SetAnchors({0, 0}, {0.5f, 1});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 30);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_EQ(rt->rect().Size(), Vector2(30, 40));
    EXPECT_EQ(rt->sizeDelta(), Vector2(-70, -60));
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 20);
    auto c = rt->WorldCorners();
    EXPECT_FLOAT_EQ(c[1].y, 40.0f) << "top edge 10 below the parent's top (50)";
    EXPECT_FLOAT_EQ(c[0].y, 20.0f);
    // The left edge of the parent is at -100, so an inset of 5 gives -95, and the width of 50 puts
    // the right edge at -45.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 50);
    c = rt->WorldCorners();
    EXPECT_FLOAT_EQ(c[0].x, -95.0f);
    EXPECT_FLOAT_EQ(c[3].x, -45.0f);
}

TEST(RectTransform, ScreenPointInRect) {
    UiScene s;
    RectTransform* box = s.Place("Box", {100, 200, 50, 40});
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The edges count as inside, including the upper right corner at (150, 240), while half a unit
    // beyond an edge is outside.
    const Case cases[] = {{{100, 200}, true}, {{150, 240}, true}, {{125, 220}, true},
                          {{99.5f, 220}, false}, {{125, 240.5f}, false}, {{0, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(box->ContainsScreenPoint(c.point), c.inside) << c.point.ToString();
    // Local points are measured from the pivot, which for this box is its bottom-left corner at
    // (100, 200).
    EXPECT_EQ(box->ScreenToLocalPoint({110, 230}), Vector2(10, 30));
}

TEST(Canvas, ScaleWithScreenSizeMatchesWidthOrHeight) {
    struct Case {
        ScreenOrientation orientation;
        Vector2 reference;
        float match;
        float scale;
    };
    // The portrait screen is 540 by 960, so a reference of 540 by 480 gives ratios of 1 for the
    // width and 2 for the height. Match 0 takes the first and match 1 the second. Halfway the
    // ratios are blended geometrically, which gives the square root of 2 and not 1.5.
    const Case cases[] = {
        {ScreenOrientation::Portrait, {1080, 1920}, 0.0f, 0.5f},
        {ScreenOrientation::Portrait, {1080, 1920}, 1.0f, 0.5f},
        {ScreenOrientation::Portrait, {540, 480}, 0.0f, 1.0f},
        {ScreenOrientation::Portrait, {540, 480}, 1.0f, 2.0f},
        {ScreenOrientation::Portrait, {540, 480}, 0.5f, 1.41421354f},
        {ScreenOrientation::LandscapeLeft, {1920, 1080}, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        testing::Harness h;
        Screen::SetOrientation(c.orientation);
        GameObject* go = GameObject::Create<RectTransform>("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        canvas->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        // Applies the settings above; the scale and the canvas rectangle are read only after this
        // update.
        UiSystem::UpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.reference.ToString() << " match " << c.match;
        auto* rt = canvas->rectTransform();
        // The canvas is measured in its own units, so its size times the scale has to give the
        // screen back, whichever side was matched.
        EXPECT_NEAR(rt->rect().width * canvas->scaleFactor(), static_cast<float>(Screen::width()), 1e-3f);
        EXPECT_NEAR(rt->rect().height * canvas->scaleFactor(), static_cast<float>(Screen::height()), 1e-3f);
        auto corners = rt->WorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(Screen::height()), 1e-3f);
    }
}

TEST(Canvas, NonPositiveScaleFactorIsRefused) {
    UiScene s;
    // Announced before the call that logs it, so the error counts as expected.
    s.harness.ExpectLog(LogLevel::Error, "Canvas.scaleFactor: 0");
    s.canvas->SetScaleFactor(2.0f);
    s.canvas->SetScaleFactor(0.0f);
    UiSystem::UpdateCanvases();
    // The refused zero leaves the earlier factor in force, so the 540 wide screen still measures
    // 540 / 2 = 270 canvas units.
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(s.canvasRect()->rect().width, 270.0f);
}

}  // namespace
}  // namespace engine::ui
