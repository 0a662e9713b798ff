/*
 * Checks how a scroll view makes its entrance: Play shifts the content along the scroll axis and
 * restarts the CanvasGroup from clear, then the following frames fade it in while the ScrollRect
 * draws the content back to rest. The shared fixture hands over an inactive view, so the group and
 * the animator are added and configured before Activate wakes them. The rest position is read
 * before Play, since Play moves the content at once.
 */
#include "src/ui/scroll_rect_animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/harness.h"
#include "engine/ui/canvas_group.h"
#include "tests/src/ui/scroll_view_fixture.h"

namespace {

using zeltor_ui_test::ScrollView;

struct PlayCase {
    bool vertical;
    float influence;
    // Opacity gained per second: at 2 a frame of kDt adds 0.125, so eight steps reach 1, and Play
    // taking the first leaves seven frames.
    float speed;
    // Frames of kDt after Play until the view is fully shown (Play itself takes the first step).
    int framesToShow;
};

// A sixteenth of a second: steps of opacity add up without rounding.
constexpr float kDt = 0.0625f;

class ScrollRectAnimatorPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(ScrollRectAnimatorPlay, PushesTheContentOutFadesInAndLetsTheViewPullItBack) {
    const PlayCase c = GetParam();
    engine::testing::Harness h;
    ScrollView v;
    v.scroll->vertical = c.vertical;
    v.scroll->horizontal = !c.vertical;
    auto* group = v.view->AddComponent<engine::ui::CanvasGroup>();
    auto* animator = v.view->AddComponent<ScrollRectAnimator>();
    animator->Influence = c.influence;
    animator->Speed = c.speed;
    v.Activate();
    h.StepFrame(kDt);
    ASSERT_EQ(animator->_scrollRect.Get(), v.scroll);
    ASSERT_EQ(animator->_canvasGroup.Get(), group);
    const engine::Vector3 rest = v.content->localPosition();

    animator->Play();
    const engine::Vector3 pushed = v.content->localPosition();
    // The pushed coordinate is checked as an absolute value, not as an offset from rest; the other
    // axis must not move.
    if (c.vertical) {
        EXPECT_FLOAT_EQ(pushed.y, -c.influence);
        EXPECT_FLOAT_EQ(pushed.x, rest.x);
    } else {
        EXPECT_FLOAT_EQ(pushed.x, c.influence);
        EXPECT_FLOAT_EQ(pushed.y, rest.y);
    }
    EXPECT_FLOAT_EQ(group->alpha, kDt * c.speed) << "from clear, one step at once";
    std::vector<float> alphas;
    for (int i = 0; i < c.framesToShow + 3; ++i) {
        h.StepFrame(kDt);
        alphas.push_back(group->alpha);
    }
    // Entry i is the alpha after i + 1 frames, so framesToShow must be at least 2. At speed 3 the
    // steps of 0.1875 give 0.9375 after four frames, and the fifth is capped at 1.
    EXPECT_LT(alphas[static_cast<std::size_t>(c.framesToShow - 2)], 1.0f);
    EXPECT_FLOAT_EQ(alphas[static_cast<std::size_t>(c.framesToShow - 1)], 1.0f);
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f) << "never past fully shown";
    h.StepSeconds(2.0f);
    EXPECT_NEAR(v.content->localPosition().x, rest.x, 0.5f);
    EXPECT_NEAR(v.content->localPosition().y, rest.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Views, ScrollRectAnimatorPlay,
                         ::testing::Values(PlayCase{true, 150.0f, 2.0f, 7}, PlayCase{false, 150.0f, 2.0f, 7},
                                           PlayCase{true, 80.0f, 4.0f, 3}, PlayCase{true, 80.0f, 1.0f, 15},
                                           PlayCase{false, 40.0f, 3.0f, 5}));

// Multiplying the frame time by a speed of 0 would never raise the alpha, so zero needs a case of
// its own.
TEST(ScrollRectAnimator, ASpeedOfZeroShowsTheViewAtOnce) {
    engine::testing::Harness h;
    ScrollView v;
    auto* group = v.view->AddComponent<engine::ui::CanvasGroup>();
    auto* animator = v.view->AddComponent<ScrollRectAnimator>();
    animator->Influence = 50.0f;
    animator->Speed = 0.0f;
    v.Activate();
    h.StepFrame();
    animator->Play();
    h.StepFrame();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

}  // namespace
