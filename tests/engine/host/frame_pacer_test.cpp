#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::host {
namespace {

// A clock the test moves; sleeping moves it too.
struct FakeTime {
    double now = 0.0;
    std::vector<double> sleeps;
    FramePacer Pacer(double interval = FramePacer::kDefaultInterval) {
        return FramePacer([this] { return now; },
                          [this](double s) {
                              sleeps.push_back(s);
                              now += s;
                          },
                          interval);
    }
};

TEST(FramePacer, AShortFrameSleepsOutTheRestOfItsInterval) {
    FakeTime t;
    FramePacer pacer = t.Pacer(0.02);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), 0.0);
    t.now += 0.005;
    pacer.EndFrame();
    ASSERT_EQ(t.sleeps.size(), 1u);
    EXPECT_NEAR(t.sleeps[0], 0.015, 1e-9);
    EXPECT_NEAR(pacer.BeginFrame(), 0.02, 1e-9);
}

TEST(FramePacer, ALongFrameDoesNotSleepAndIsNotMadeUpAfterwards) {
    FakeTime t;
    FramePacer pacer = t.Pacer(0.02);
    pacer.BeginFrame();
    t.now += 0.05;
    pacer.EndFrame();
    EXPECT_TRUE(t.sleeps.empty());
    EXPECT_NEAR(pacer.BeginFrame(), 0.05, 1e-9);
    t.now += 0.001;
    pacer.EndFrame();
    ASSERT_EQ(t.sleeps.size(), 1u);
    EXPECT_NEAR(t.sleeps[0], 0.019, 1e-9) << "the next frame still gets its whole interval";
}

// A still second of idle frames at 60 a second: 60 frames, almost all of it asleep.
TEST(FramePacer, ASecondOfIdleFramesIsSixtyFramesMostlyAsleep) {
    FakeTime t;
    FramePacer pacer = t.Pacer();
    int frames = 0;
    double slept = 0.0;
    while (t.now < 1.0 - 1e-9) {
        pacer.BeginFrame();
        t.now += 0.0002;  // the work of a frame that draws nothing
        pacer.EndFrame();
        ++frames;
    }
    for (double s : t.sleeps) slept += s;
    EXPECT_EQ(frames, 60);
    EXPECT_GT(slept / t.now, 0.95);
}

}  // namespace
}  // namespace engine::host
