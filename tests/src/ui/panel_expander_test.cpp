/*
 * Checks the easing formula alone through the static Step, then the whole component on a panel
 * driven by harness frames. The component tests build the panel with MakePanel, let the automatic
 * first fold begin, and use FoldTime to step until folding() turns false. Later folds are started
 * by hand with ExpandColapse.
 */
#include "src/ui/panel_expander.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::ui::RectTransform;

// One step of the easing: value is the height reached so far, not the one the fold began with, and
// t is the progress before the step.
struct StepCase {
    float value;
    float target;
    float t;
    float dt;
    float speed;
    float height;
    float tAfter;
};

class PanelExpanderStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(PanelExpanderStep, MovesPartOfTheWayLeftAndLandsOnTheTarget) {
    const StepCase c = GetParam();
    float t = c.t;
    // Step advances t in place, so t is compared only after the call.
    EXPECT_FLOAT_EQ(PanelExpander::Step(c.value, c.target, t, c.dt, c.speed), c.height);
    EXPECT_FLOAT_EQ(t, c.tAfter);
}

// Progress grows by dt times speed, and that share of the way left is covered. Second row: t
// becomes 0.2, and 280 - 180 * 0.2 = 244. In the fourth row t reaches 1.1, yet the height stops at
// the target of 100.
INSTANTIATE_TEST_SUITE_P(Ease, PanelExpanderStep,
                         ::testing::Values(StepCase{300, 100, 0.0f, 0.1f, 1.0f, 280, 0.1f},
                                           StepCase{280, 100, 0.1f, 0.1f, 1.0f, 244, 0.2f},
                                           StepCase{300, 100, 0.0f, 0.1f, 5.0f, 200, 0.5f},
                                           StepCase{150, 100, 0.9f, 0.2f, 1.0f, 100, 1.1f},
                                           StepCase{100, 300, 0.0f, 0.25f, 1.0f, 150, 0.25f},
                                           StepCase{300, 300, 0.0f, 0.1f, 1.0f, 300, 0.1f}));

class PanelExpanderTest : public ::testing::Test {
protected:
    // A 200x300 panel, folding to `collapsed`, made and started.
    PanelExpander* MakePanel(float collapsed) {
        auto* canvas = engine::GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* go = engine::GameObject::Create<RectTransform>("Panel", canvas->transform());
        // Kept inactive until the size and the folded height are set, so that the component does
        // not start with other values.
        go->SetActive(false);
        panel = RectTransform::Cast(go->transform());
        panel->SetSizeDelta(engine::Vector2(200.0f, 300.0f));
        auto* expander = go->AddComponent<PanelExpander>();
        expander->ColapsedHeight = collapsed;
        go->SetActive(true);
        return expander;
    }
    float Height() const { return panel->rect().height; }
    // Frames of kDt until the fold is over; its length in seconds.
    float FoldTime(PanelExpander* expander) {
        float seconds = 0.0f;
        // The 5 s cap ends the loop if a fold never finishes. With no fold running the result is
        // 0.
        while (expander->folding() && seconds < 5.0f) {
            h.StepFrame(kDt);
            seconds += kDt;
        }
        return seconds;
    }

    static constexpr float kDt = 0.02f;
    engine::testing::Harness h;
    RectTransform* panel = nullptr;
};

TEST_F(PanelExpanderTest, TheFirstFoldComesHalfASecondAfterStartAndTakesAboutASecond) {
    PanelExpander* expander = MakePanel(100.0f);
    h.StepFrame(kDt);
    EXPECT_FALSE(expander->Colapsed);
    // Together with the first frame this makes 0.42 s, still before the fold; the next 0.15 s
    // makes 0.57 s, just past its start.
    h.StepSeconds(0.4f);
    EXPECT_FALSE(expander->Colapsed) << "not before 0.5 s";
    EXPECT_FLOAT_EQ(Height(), 300.0f);
    h.StepSeconds(0.15f);
    ASSERT_TRUE(expander->Colapsed);
    EXPECT_FALSE(expander->firstAnimation);
    const float seconds = FoldTime(expander);
    // The fold was already slightly under way when the timing began, which the tolerance covers.
    EXPECT_NEAR(seconds, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(Height(), 100.0f);
    EXPECT_FLOAT_EQ(panel->rect().width, 200.0f) << "the width stays";
}

TEST_F(PanelExpanderTest, LaterFoldsTakeAFifthOfTheTime) {
    PanelExpander* expander = MakePanel(100.0f);
    h.StepSeconds(0.6f);
    FoldTime(expander);
    expander->ExpandColapse();
    EXPECT_FALSE(expander->Colapsed);
    const float seconds = FoldTime(expander);
    EXPECT_NEAR(seconds, 0.2f, 0.05f);
    EXPECT_FLOAT_EQ(Height(), 300.0f);
}

TEST_F(PanelExpanderTest, TheDefaultsFoldToTheSameHeight) {
    // Folded and open height are equal here, so the flag changes while the height stays.
    PanelExpander* expander = MakePanel(300.0f);
    h.StepSeconds(0.6f);
    EXPECT_TRUE(expander->Colapsed);
    FoldTime(expander);
    EXPECT_FLOAT_EQ(Height(), 300.0f);
}

TEST_F(PanelExpanderTest, ASecondCallDuringAFoldTurnsBackFromTheHeightReached) {
    PanelExpander* expander = MakePanel(100.0f);
    h.StepSeconds(0.6f);
    ASSERT_TRUE(expander->folding());
    h.StepSeconds(0.3f);
    const float reached = Height();
    // Both bounds together show that the fold is in mid-course when it is turned back.
    EXPECT_LT(reached, 300.0f);
    EXPECT_GT(reached, 100.0f);
    expander->ExpandColapse();
    h.StepFrame(kDt);
    EXPECT_GT(Height(), reached) << "on its way back up";
    FoldTime(expander);
    EXPECT_FLOAT_EQ(Height(), 300.0f);
    EXPECT_FALSE(expander->Colapsed);
}

}  // namespace
