/*
 * Checks that a Spinner turns its object clockwise about z by speed times game time, and holds
 * still while game time is stopped. The harness comes first in each test, then the object and its
 * component; frames are stepped by hand, so the expected angle follows from simple arithmetic.
 */
#include "src/ui/spinner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"

namespace {

struct TurnCase {
    float speed;
    float dt;
    int frames;
    // The z angle afterwards, in [0, 360).
    float angle;
};

class SpinnerTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SpinnerTurn, TurnsClockwiseBySpeedTimesGameTime) {
    const TurnCase c = GetParam();
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("LoadingIcon");
    go->AddComponent<zeltorkorv::Spinner>()->speed = c.speed;
    for (int i = 0; i < c.frames; ++i) h.StepFrame(c.dt);
    float z = go->transform()->localEulerAngles().z;
    // fmod keeps the sign of its first argument, so 360 is added first: -20 becomes 340, and 340
    // becomes 700 and then 340 again.
    z = std::fmod(z + 360.0f, 360.0f);
    // 359.99 and 0.01 are the same turn.
    const float off = std::fabs(z - c.angle);
    EXPECT_LT(std::min(off, 360.0f - off), 0.05f) << z;
}

INSTANTIATE_TEST_SUITE_P(Steps, SpinnerTurn,
                         ::testing::Values(TurnCase{200.0f, 0.1f, 1, 340.0f}, TurnCase{200.0f, 0.1f, 3, 300.0f},
                                           TurnCase{200.0f, 0.25f, 4, 160.0f}, TurnCase{90.0f, 0.25f, 4, 270.0f},
                                           TurnCase{-90.0f, 0.25f, 2, 45.0f}, TurnCase{0.0f, 0.25f, 4, 0.0f}));

TEST(Spinner, StandsStillWhileGameTimeIsStopped) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("LoadingIcon");
    go->AddComponent<zeltorkorv::Spinner>();
    h.StepFrame(0.1f);
    const float before = go->transform()->localEulerAngles().z;
    // The scale is set by a static call, not on this harness, so the test puts it back to 1 at its
    // end.
    engine::Time::SetTimeScale(0.0f);
    h.StepFrames(10);
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, before);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
