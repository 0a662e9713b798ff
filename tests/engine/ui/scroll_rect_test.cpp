/*
 * Drives a scroll view by code, pointer, touch, wheel and scrollbar, and checks where its content
 * ends up. Most tests share one scene whose content is 800 units taller than the view, so the
 * content's anchored y runs from 0 at the top to 800 at the bottom while the normalized position
 * runs from 1 down to 0. Pointer tests go through the scene's UI driver and then step frames,
 * because coasting and springing back happen over time. The last test exercises a scrollbar by
 * itself.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scrollbar.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

// A 200x200 view at (100, 100) over a 200x1000 content list anchored at its top.
struct ScrollScene : UiScene {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
    explicit ScrollScene(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
        Image* view = AddImage("View", {100, 100, 200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Content", view->transform())->transform());
        // Both anchors lie on the view's top edge, so the width follows the view and the size
        // delta gives the height directly. With the pivot at the top as well, the anchored y is
        // simply the distance scrolled down the list.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition(Vector2::Zero());
        content->gameObject()->AddComponent<Image>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
        // The y of each recorded vector is the vertical normalized position.
        scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
    }
    // The harness belongs to the base class and would outlive the vector the listener writes to,
    // so the run is ended before the members are destroyed.
    ~ScrollScene() { harness.Shutdown(); }
};

TEST(ScrollRect, NormalizedPositionMatchesTheContent) {
    ScrollScene s;
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1.0f) << "top";
    const float cases[] = {0.0f, 0.25f, 0.5f, 1.0f, 0.3f};
    for (float n : cases) {
        s.scroll->SetVerticalNormalizedPosition(n);
        // The hidden height is 1000 - 200 = 800. For n = 0.25 the content sits at 800 * 0.75 =
        // 600.
        EXPECT_NEAR(s.content->anchoredPosition().y, 800.0f * (1.0f - n), 0.011f) << n;
        EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), n, 1e-4f) << n;
    }
    // Moving the content by hand is read back.
    s.content->SetAnchoredPosition({0, 200});
    // 1 - 200 / 800 = 0.75, and below, 1 + 80 / 800 = 1.1; the reading is not limited to the range
    // 0 to 1.
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
    s.content->SetAnchoredPosition({0, -80});
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1.1f, 1e-5f) << "past the top reads above 1";
}

TEST(ScrollRect, ContentSmallerThanTheViewReads) {
    ScrollScene s;
    s.content->SetSizeDelta({0, 150});
    // The bounds are widened from 150 to the view's 200, which leaves nothing to scroll, and the
    // position then reads 0 rather than the 1 of a long list at its top.
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(s.scroll->contentBounds().height, 200.0f);
}

TEST(ScrollRect, InertiaComesToRest) {
    ScrollScene s;
    s.ui.Drag({200, 120}, {200, 280}, 4);
    EXPECT_GT(s.content->anchoredPosition().y, 100.0f);
    s.harness.StepFrame();
    EXPECT_GT(s.scroll->velocity().y, 100.0f) << "the release speed is kept";
    float before = s.content->anchoredPosition().y;
    s.harness.StepFrame();
    EXPECT_GT(s.content->anchoredPosition().y, before) << "and keeps moving the content";
    s.harness.StepSeconds(8.0f);
    // The comparison is exact: decay by a factor alone would leave a small remainder, so the speed
    // has to be cut to zero at some point. Only then can the position stay identical over the next
    // ten frames.
    EXPECT_EQ(s.scroll->velocity(), Vector2::Zero());
    float rest = s.content->anchoredPosition().y;
    s.harness.StepFrames(10);
    EXPECT_EQ(s.content->anchoredPosition().y, rest);
    EXPECT_GE(s.scroll->verticalNormalizedPosition(), -0.01f);
    EXPECT_LE(s.scroll->verticalNormalizedPosition(), 1.0f);
}

TEST(ScrollRect, WithoutInertiaTheContentStopsAtTheRelease) {
    ScrollScene s;
    s.scroll->inertia = false;
    s.ui.Drag({200, 120}, {200, 220}, 4);
    // The content is well inside its range here, so no elastic pull is expected to move it either.
    float at = s.content->anchoredPosition().y;
    s.harness.StepFrames(20);
    EXPECT_EQ(s.content->anchoredPosition().y, at);
    EXPECT_EQ(s.scroll->velocity(), Vector2::Zero());
}

TEST(ScrollRect, DecelerationFollowsTheRate) {
    // Unrestricted movement keeps edge forces out of the measurement, so the speed changes by
    // deceleration alone: 1000 * 0.135 = 135.
    ScrollScene s(ScrollRect::MovementType::Unrestricted);
    s.harness.StepFrame();
    s.scroll->SetVelocity({0, 1000});
    s.harness.StepSeconds(1.0f);
    EXPECT_NEAR(s.scroll->velocity().y, 135.0f, 2.0f) << "0.135 of the speed is left after one second";
    // About 135 units per second are still left at this point, enough to move the content within
    // five frames if the stop did not work.
    s.scroll->StopMovement();
    float at = s.content->anchoredPosition().y;
    s.harness.StepFrames(5);
    EXPECT_EQ(s.content->anchoredPosition().y, at);
}

TEST(ScrollRect, ElasticOverScrollReturns) {
    ScrollScene s;
    // Inertia is off so that the later return to the top comes from the elastic pull alone.
    s.scroll->inertia = false;
    s.ui.PointerDown({200, 250});
    // The moves go to 240, 210 and so on down to 90. The first 10 pixels start the drag; following
    // the other 150 one to one would put the content at -150, so the bounds below require that it
    // moves, but by less.
    for (int y = 240; y >= 90; y -= 30) s.ui.PointerMove({200, static_cast<float>(y)});
    float pulled = s.content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f) << "pulled down past the top";
    EXPECT_GT(pulled, -150.0f) << "with rubber-band resistance";
    EXPECT_GT(s.scroll->verticalNormalizedPosition(), 1.0f);
    s.ui.PointerUp({200, 90});
    s.harness.StepSeconds(2.0f);
    EXPECT_NEAR(s.content->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1.0f, 0.001f);
    ASSERT_FALSE(s.changes.empty());
    // The very first notification already reports a position past the top.
    EXPECT_GT(s.changes.front().y, 1.0f);
}

TEST(ScrollRect, ClampedStopsAtTheEdges) {
    ScrollScene s(ScrollRect::MovementType::Clamped);
    s.ui.Drag({200, 250}, {200, 100}, 5);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 0.0f);
    // A fast upward flick is left to coast for eight seconds, so the limit of 800 is tested
    // against inertia as well as against the drag.
    s.ui.Drag({200, 110}, {200, 290}, 3);
    s.harness.StepSeconds(8.0f);
    EXPECT_LE(s.content->anchoredPosition().y, 800.0f + 0.001f);
    EXPECT_GE(s.scroll->verticalNormalizedPosition(), -0.001f);
}

TEST(ScrollRect, WheelScrollsBySensitivity) {
    ScrollScene s(ScrollRect::MovementType::Clamped);
    s.scroll->scrollSensitivity = 20.0f;
    s.ui.Scroll({200, 200}, {0, -1});
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 20.0f);
    // Three notches back ask for 20 - 60 = -40, which is held at 0.
    s.ui.Scroll({200, 200}, {0, 3});
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 0.0f) << "clamped at the top";
}

TEST(ScrollRect, VerticalScrollbarFollowsAndDrives) {
    ScrollScene s;
    RectTransform* bar = s.Place("Bar", {300, 100, 20, 200});
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->direction = Scrollbar::Direction::BottomToTop;
    auto* handle = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>("Handle", bar)->transform());
    // With a zero size delta the handle's rectangle is exactly its anchors, which the scrollbar
    // moves to show size and value.
    handle->SetSizeDelta(Vector2::Zero());
    scrollbar->handleRect = handle;
    s.scroll->verticalScrollbar = scrollbar;
    // The scrollbar was assigned while the scroll view was already enabled; switching it off and
    // on runs its enabling again with the scrollbar in place.
    s.scroll->SetEnabled(false);
    s.scroll->SetEnabled(true);
    s.harness.StepFrame();
    // The handle size is the visible share of the content, 200 / 1000. A value of 1 means the top,
    // so setting 0 below sends the content to 800.
    EXPECT_NEAR(scrollbar->size(), 0.2f, 1e-5f);
    EXPECT_NEAR(scrollbar->value(), 1.0f, 1e-5f);
    scrollbar->SetValue(0.0f);
    EXPECT_NEAR(s.content->anchoredPosition().y, 800.0f, 0.02f);
}

TEST(ScrollRect, ATouchDragScrollsLikeTheMouse) {
    ScrollScene s;
    s.ui.useTouch = true;
    s.scroll->inertia = false;
    // 100 pixels in 5 steps is 20 a step. The step that starts the drag moves nothing, so the
    // content follows the other four, 80 pixels.
    s.ui.Drag({200, 120}, {200, 220}, 5);
    // The first 10 pixels start the drag; the content follows the rest.
    EXPECT_NEAR(s.content->anchoredPosition().y, 80.0f, 0.01f);
    EXPECT_FALSE(s.scroll->dragging());
}

TEST(Scrollbar, DraggingTheHandleSetsTheValue) {
    UiScene s;
    RectTransform* bar = s.Place("Bar", {100, 100, 20, 200});
    bar->gameObject()->AddComponent<Image>();
    auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->direction = Scrollbar::Direction::BottomToTop;
    RectTransform* handle = UiScene::Place("Handle", bar, {0, 0, 0, 0});
    handle->gameObject()->AddComponent<Image>();
    scrollbar->handleRect = handle;
    // Size and value are set before the listener is added, so the recorded values come from
    // dragging alone.
    scrollbar->SetSize(0.5f);
    scrollbar->SetValue(0.0f);
    std::vector<float> values;
    scrollbar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    EXPECT_FLOAT_EQ(handle->anchorMax().y, 0.5f);
    // Grab the handle at its centre (y 150) and move 50 up: the drag starts 10 pixels up,
    // so the handle follows the other 40 of the free 100.
    s.ui.Drag({110, 150}, {110, 200}, 5);
    EXPECT_NEAR(scrollbar->value(), 0.4f, 1e-4f);
    // The lower anchor is the value times the free share of the bar: 0.4 * (1 - 0.5) = 0.2.
    EXPECT_NEAR(handle->anchorMin().y, 0.2f, 1e-4f);
    ASSERT_FALSE(values.empty());
    // The handle now spans y 140 to 240, so 200 still grabs it. Only 60 pixels are free above it,
    // far fewer than the drag covers.
    s.ui.Drag({110, 200}, {110, 400}, 5);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f) << "clamped";
}

}  // namespace
}  // namespace engine::ui
