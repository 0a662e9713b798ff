/*
 * Checks the clocks that Time keeps as the Harness steps frames: scaled and unscaled time, the
 * limit on a long frame, and the number of fixed steps. Each frame's length is passed in by hand,
 * so the expected sums are known in advance. Time is static state that returns to its defaults
 * when the Harness ends, which one test checks after its inner scope closes.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace {

using engine::Time;
using engine::testing::Harness;

TEST(Time, AdvancesPerFrameWithScaleAndClamp) {
    Harness h;
    EXPECT_EQ(Time::frameCount(), 0);
    h.StepFrame(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    Time::SetTimeScale(0.5f);
    h.StepFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Scaled time adds 0.1 + 0.1 x 0.5 = 0.15, while unscaled time adds the full 0.1 + 0.1 = 0.2.
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    Time::SetTimeScale(1.0f);
    Time::SetMaximumDeltaTime(1.0f / 12.0f);
    h.StepFrame(1.0f);  // a long hitch counts as 1/12 s
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 12.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    // The maximum limits deltaTime alone. Real time counts the whole hitch: 0.1 + 0.1 + 1.0 = 1.2.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.2f);
}

TEST(Time, ScaleZeroStopsGameTimeAndFixedSteps) {
    Harness h;
    struct Fixed : engine::Component {
        int steps = 0;
        float seenDelta = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside FixedUpdate deltaTime gives the fixed step, so this sees 0.02 although the
            // frame lasts 0.1.
            seenDelta = Time::deltaTime();
        }
    };
    auto* f = engine::GameObject::Create("f")->AddComponent<Fixed>();
    Time::SetFixedDeltaTime(0.02f);
    h.StepFrame(0.1f);
    // 0.1 s of game time holds 0.1 / 0.02 = 5 fixed steps.
    EXPECT_EQ(f->steps, 5);
    EXPECT_FLOAT_EQ(f->seenDelta, 0.02f);
    Time::SetTimeScale(0.0f);
    h.StepSeconds(1.0f);
    EXPECT_EQ(f->steps, 5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
}

TEST(Time, BadValuesAreRefused) {
    Harness h;
    // The expected errors are announced before the calls that log them. Each refused value leaves
    // the earlier one in force.
    h.ExpectLog(engine::LogLevel::Error, "Time::SetTimeScale");
    h.ExpectLog(engine::LogLevel::Error, "Time::SetFixedDeltaTime");
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(Time, ResetWhenThePlayerShutsDown) {
    {
        Harness h;
        Time::SetTimeScale(0.0f);
        h.StepFrames(3);
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace

namespace {

TEST(TimeFixed, AHitchRunsAtMostMaximumDeltaTimeOfFixedSteps) {
    engine::testing::Harness h;
    struct Fixed : engine::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = engine::GameObject::Create("f")->AddComponent<Fixed>();
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    engine::Time::SetMaximumDeltaTime(1.0f / 12.0f);
    h.StepFrame(2.0f);
    EXPECT_GE(f->steps, 4);
    EXPECT_LE(f->steps, 5);  // 1/12 s of game time in 1/60 s steps (float rounding may drop the last)
    int before = f->steps;
    h.StepFrame(1.0f / 60.0f);
    // A step that rounding held back in the hitch frame may run now along with this frame's own,
    // hence one or two. The time cut off by the maximum is not made up later.
    EXPECT_GE(f->steps - before, 1);
    EXPECT_LE(f->steps - before, 2);
}

}  // namespace
