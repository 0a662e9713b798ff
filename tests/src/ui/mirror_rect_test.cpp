/*
 * Checks that a MirrorRect takes over the normalized position of the view in its Other field, and
 * that it leaves its own view alone while Other is unset. The position is set first and read only
 * after a frame has been stepped.
 */
#include "src/ui/mirror_rect.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "tests/src/ui/scroll_view_fixture.h"

namespace {

using zeltor_ui_test::ScrollView;

TEST(MirrorRect, FollowsTheOtherViewsPositionOnBothAxesAfterEachFrame) {
    engine::testing::Harness h;
    ScrollView leader("Leader");
    ScrollView follower("Follower");
    auto* mirror = follower.view->AddComponent<MirrorRect>();
    mirror->Other = leader.scroll;
    leader.Activate();
    follower.Activate();
    h.StepFrame();
    // In each point x and y differ, so swapped axes would fail.
    for (const engine::Vector2 p : {engine::Vector2(0.3f, 0.7f), engine::Vector2(1.0f, 0.0f), engine::Vector2(0.5f, 0.25f)}) {
        leader.scroll->SetNormalizedPosition(p);
        h.StepFrame();
        EXPECT_NEAR(follower.scroll->normalizedPosition().x, p.x, 1e-4f);
        EXPECT_NEAR(follower.scroll->normalizedPosition().y, p.y, 1e-4f);
    }
}

TEST(MirrorRect, WithoutAnotherViewItLeavesItsOwnAlone) {
    engine::testing::Harness h;
    ScrollView own;
    own.view->AddComponent<MirrorRect>();
    own.Activate();
    own.scroll->SetNormalizedPosition(engine::Vector2(0.4f, 0.6f));
    h.StepFrames(2);
    EXPECT_NEAR(own.scroll->normalizedPosition().x, 0.4f, 1e-4f);
    EXPECT_NEAR(own.scroll->normalizedPosition().y, 0.6f, 1e-4f);
}

}  // namespace
