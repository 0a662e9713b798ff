/*
 * Checks how a scroll bar comes to rest on evenly spaced stops. The stop arithmetic is tested
 * first through two static functions, one choosing the goal for a position and one choosing the
 * lowest stop for a screen shape, with tables of plain numbers. The rest builds a real scroll
 * view, ends a drag at a given position and steps frames until the glide is over. The lowest stop
 * depends on the screen and is taken when the view wakes, so a test that needs another screen
 * shape must set it before building the view.
 */
#include "src/ui/scroll_snap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace {

using engine::ui::RectTransform;

struct GoalCase {
    float current;
    float minPosition;
    float maxPosition;
    int snapCount;
    float goal;
};

class ScrollSnapGoal : public ::testing::TestWithParam<GoalCase> {};

// Stops lie (maxPosition - minPosition) / snapCount apart, so 0 to 100 with 10 gives a stop every
// 10: 47 goes to 50, while 45 is a tie and goes down to 40. The highest stop is reached only from
// maxPosition or beyond: 96 still goes to 90, and 130 is held at 100.
TEST_P(ScrollSnapGoal, GoesToTheNearestStopKeepingTheLowerOnATie) {
    const GoalCase c = GetParam();
    EXPECT_FLOAT_EQ(ScrollSnap::SnapGoal(c.current, c.minPosition, c.maxPosition, c.snapCount), c.goal)
        << "from " << c.current << " in [" << c.minPosition << ", " << c.maxPosition << "] with " << c.snapCount;
}

INSTANTIATE_TEST_SUITE_P(Stops, ScrollSnapGoal,
                         ::testing::Values(GoalCase{47, 0, 100, 10, 50}, GoalCase{45, 0, 100, 10, 40},
                                           GoalCase{96, 0, 100, 10, 90}, GoalCase{94, 0, 100, 10, 90},
                                           GoalCase{100, 0, 100, 10, 100}, GoalCase{130, 0, 100, 10, 100},
                                           GoalCase{-5, 0, 100, 10, 0}, GoalCase{0, 0, 100, 10, 0},
                                           GoalCase{4, 0, 100, 10, 0}, GoalCase{6, 0, 100, 10, 10},
                                           GoalCase{55.5f, 0, 100, 10, 60},
                                           // Fewer than two intervals: only the lowest stop.
                                           GoalCase{70, 0, 100, 1, 0}, GoalCase{70, 0, 100, 0, 0},
                                           GoalCase{70, 0, 100, -3, 0},
                                           // Stops below zero, as a list scrolled left has.
                                           GoalCase{-150, -300, 0, 3, -200}, GoalCase{-120, -300, 0, 3, -100},
                                           GoalCase{-10, -300, 0, 3, -100}, GoalCase{-290, -300, 0, 3, -300}));

struct LowestCase {
    float aspect;
    bool isDynamicSize;
    int inactiveChildren;
    float lowest;
};

class ScrollSnapLowestStop : public ::testing::TestWithParam<LowestCase> {};

// The screen counts as wide from an aspect of 1.7 on, that value included, and takes the second
// bound, -250; anything narrower takes -400. Hidden entries count only for a dynamic list, each
// raising the stop by 85: two of them turn -400 into -230, while three in a fixed list leave -400
// as it is.
TEST_P(ScrollSnapLowestStop, FollowsTheScreenShapeAndTheHiddenEntries) {
    const LowestCase c = GetParam();
    EXPECT_FLOAT_EQ(ScrollSnap::LowestStop(c.aspect, -400.0f, -250.0f, c.isDynamicSize, 85.0f, c.inactiveChildren),
                    c.lowest)
        << "aspect " << c.aspect;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScrollSnapLowestStop,
                         ::testing::Values(LowestCase{16.0f / 9.0f, false, 0, -250.0f}, LowestCase{1.7f, false, 0, -250.0f},
                                           LowestCase{4.0f / 3.0f, false, 0, -400.0f}, LowestCase{1.69f, false, 3, -400.0f},
                                           LowestCase{4.0f / 3.0f, true, 2, -400.0f + 170.0f},
                                           LowestCase{16.0f / 9.0f, true, 0, -250.0f}));

// A scroll view whose content can go anywhere, with a snap on it, under a canvas.
struct SnapView {
    explicit SnapView(ScrollSnap::BarDirection direction, int children = 0, int inactive = 0, bool dynamic = false) {
        auto* canvas = engine::GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        view = engine::GameObject::Create<RectTransform>("GradeBar", canvas->transform());
        // Kept inactive while it is built, so that the snap wakes only after its bounds, direction
        // and children are in place; waking reads them to work out minPosition and snapCount.
        view->SetActive(false);
        RectTransform::Cast(view->transform())->SetSizeDelta(engine::Vector2(400.0f, 100.0f));
        auto* contentObject = engine::GameObject::Create<RectTransform>("Content", view->transform());
        content = RectTransform::Cast(contentObject->transform());
        content->SetSizeDelta(engine::Vector2(1200.0f, 100.0f));
        // Away from the origin on both axes, so that a test can tell that waking moved the
        // content.
        content->SetAnchoredPosition(engine::Vector2(33.0f, 44.0f));
        for (int i = 0; i < children; ++i) {
            auto* child = engine::GameObject::Create<RectTransform>("Grade", content);
            // The first entries are the hidden ones, so inactive must not exceed children for the
            // counts to hold.
            if (i < inactive) child->SetActive(false);
        }
        scroll = view->AddComponent<engine::ui::ScrollRect>();
        scroll->content = content;
        // With no elastic or clamped limits, the scroll rect does not pull the content back
        // itself, and the position seen at the end is the snap's doing.
        scroll->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        snap = view->AddComponent<ScrollSnap>();
        snap->barDirection = direction;
        snap->min4By3Position = -400.0f;
        snap->min6By9Position = 0.0f;
        snap->maxPosition = 100.0f;
        snap->isDynamicSize = dynamic;
        view->SetActive(true);
    }

    // Position on the axis the bar scrolls along, y for a vertical bar and x for a horizontal one;
    // Across reads the other axis.
    float Along() const {
        return snap->barDirection == ScrollSnap::BarDirection::Vertical ? content->anchoredPosition().y
                                                                        : content->anchoredPosition().x;
    }
    float Across() const {
        return snap->barDirection == ScrollSnap::BarDirection::Vertical ? content->anchoredPosition().x
                                                                        : content->anchoredPosition().y;
    }
    // Places the content and calls the handler directly, without a pointer drag. The other axis is
    // set to 12 rather than 0, so a test that expects Across to be 0 shows that the snap resets
    // it.
    void EndDragAt(float position) {
        content->SetAnchoredPosition(snap->barDirection == ScrollSnap::BarDirection::Vertical
                                         ? engine::Vector2(12.0f, position)
                                         : engine::Vector2(position, 12.0f));
        engine::ui::PointerEventData data;
        snap->OnEndDrag(data);
    }

    engine::GameObject* view = nullptr;
    RectTransform* content = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
};

class ScrollSnapTest : public ::testing::Test {
protected:
    // Runs before a test builds its SnapView, so the landscape orientation is in force when the
    // snap wakes and looks at the screen.
    void SetUp() override {
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
        h.StepFrame(kDt);
    }
    static constexpr float kDt = 0.02f;
    engine::testing::Harness h;
};

TEST_F(ScrollSnapTest, WakingPutsTheContentAtTheOriginAndTakesTheWideScreensLowestStop) {
    SnapView v(ScrollSnap::BarDirection::Horizontal);
    EXPECT_EQ(v.content->anchoredPosition(), engine::Vector2::Zero());
    EXPECT_EQ(v.snap->content.Get(), v.content);
    EXPECT_FLOAT_EQ(v.snap->minPosition, 0.0f) << "960x540 is wider than 1.7";
    EXPECT_EQ(v.snap->snapCount, 10);
    EXPECT_TRUE(v.scroll->enabled());
}

TEST_F(ScrollSnapTest, ADynamicListCountsItsStopsAndItsHiddenEntries) {
    SnapView v(ScrollSnap::BarDirection::Horizontal, 12, 2, true);
    EXPECT_EQ(v.snap->snapCount, 10) << "twelve entries, less two";
    EXPECT_FLOAT_EQ(v.snap->minPosition, 170.0f) << "two hidden entries of 85";
    // The hidden entries raise the lowest stop; a drag end below it goes there.
    EXPECT_FLOAT_EQ(v.snap->SnapGoalOf(50.0f), 170.0f);
}

TEST_F(ScrollSnapTest, AHorizontalDragEndGlidesWithAnEaseToTheNearestStop) {
    SnapView v(ScrollSnap::BarDirection::Horizontal);
    v.EndDragAt(47.0f);
    EXPECT_TRUE(v.snap->snapping());
    // The first entry is the position before any frame has run, so seen[i] is the position after
    // frame i.
    std::vector<float> seen{v.Along()};
    for (int i = 0; i < 8; ++i) {
        h.StepFrame(kDt);
        seen.push_back(v.Along());
    }
    EXPECT_FALSE(v.snap->snapping());
    EXPECT_FLOAT_EQ(seen.back(), 50.0f);
    EXPECT_FLOAT_EQ(v.Across(), 0.0f);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
        EXPECT_LE(seen[i], 50.0f) << "frame " << i;
    }
    // Eased in: the second frame moves further than the first.
    EXPECT_GT(seen[2] - seen[1], seen[1] - seen[0]);
    // Done within the 0.1 s (five frames of 0.02 s and the frame that lands it).
    EXPECT_FLOAT_EQ(seen[6], 50.0f);
    EXPECT_LT(seen[3], 50.0f);
}

TEST_F(ScrollSnapTest, AVerticalBarMovesTheContentsY) {
    SnapView v(ScrollSnap::BarDirection::Vertical);
    // 96 is nearer to 100, but the highest stop is taken only from 100 on, so the goal is 90. Ten
    // frames last 0.2 s, twice the length of the glide.
    v.EndDragAt(96.0f);
    h.StepFrames(10);
    EXPECT_FLOAT_EQ(v.Along(), 90.0f);
    EXPECT_FLOAT_EQ(v.Across(), 0.0f);
}

TEST_F(ScrollSnapTest, ANarrowScreenUsesTheOtherLowestStop) {
    // The native size is given in portrait; with the landscape orientation from SetUp it becomes
    // 2048 wide and 1536 high, an aspect of about 1.33.
    engine::Screen::SetNativeSize(1536, 2048);
    h.StepFrame(kDt);
    SnapView v(ScrollSnap::BarDirection::Horizontal);
    EXPECT_FLOAT_EQ(v.snap->minPosition, -400.0f) << "2048x1536 is 4:3";
    // Below the lowest stop, so the goal is held at -400 instead of going on to a further stop.
    v.EndDragAt(-500.0f);
    h.StepFrames(10);
    EXPECT_FLOAT_EQ(v.Along(), -400.0f);
}

TEST_F(ScrollSnapTest, LeftOverInertiaDoesNotCarryTheContentPastTheStop) {
    SnapView v(ScrollSnap::BarDirection::Horizontal);
    // At this speed the content would travel 18 units in one frame, far beyond the 2 units from 22
    // to the stop at 20. Twenty frames also cover the time after the glide, when leftover speed
    // could still show.
    v.scroll->SetVelocity(engine::Vector2(900.0f, 0.0f));
    v.EndDragAt(22.0f);
    h.StepFrames(20);
    EXPECT_FLOAT_EQ(v.Along(), 20.0f);
}

TEST_F(ScrollSnapTest, ANewDragEndDuringAGlideGlidesFromWhereTheContentIs) {
    SnapView v(ScrollSnap::BarDirection::Horizontal);
    v.EndDragAt(47.0f);
    h.StepFrame(kDt);
    // The first glide was heading for 50. The second drag end must replace that goal with 10, the
    // stop nearest to 12, and leave no earlier glide running.
    v.EndDragAt(12.0f);
    h.StepFrames(10);
    EXPECT_FLOAT_EQ(v.Along(), 10.0f);
    EXPECT_FALSE(v.snap->snapping());
}

}  // namespace
