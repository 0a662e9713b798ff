/*
 * Checks that Screen reports a size matching its orientation, that auto rotation settles on an
 * orientation that is still allowed, and that settings return to their defaults at shutdown.
 * Screen is reached through static calls and so is shared state: each test builds a Harness first,
 * and the end of that Harness puts the settings back.
 */
#include "engine/core/screen.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

struct OrientationCase {
    ScreenOrientation orientation;
    int width;
    int height;
};
// gtest finds this by argument-dependent lookup, so a failing case prints its orientation's name
// instead of raw bytes.
void PrintTo(const OrientationCase& c, std::ostream* os) { *os << engine::ToString(c.orientation); }

class ScreenSize : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(ScreenSize, FollowsTheOrientation) {
    engine::testing::Harness h;
    Screen::SetOrientation(GetParam().orientation);
    EXPECT_EQ(Screen::width(), GetParam().width);
    EXPECT_EQ(Screen::height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenSize,
                         ::testing::Values(OrientationCase{ScreenOrientation::Portrait, 540, 960},
                                           OrientationCase{ScreenOrientation::PortraitUpsideDown, 540, 960},
                                           OrientationCase{ScreenOrientation::LandscapeLeft, 960, 540},
                                           OrientationCase{ScreenOrientation::LandscapeRight, 960, 540}));

TEST(Screen, AutoRotationPicksAnAllowedOrientation) {
    engine::testing::Harness h;
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    // LandscapeRight is still allowed, so switching to auto rotation keeps it. Portrait takes over
    // below once both landscape flags are off.
    EXPECT_EQ(Screen::currentOrientation(), ScreenOrientation::LandscapeRight);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::SetAutorotateToLandscapeLeft(false);
    EXPECT_EQ(Screen::currentOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 540);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(true);
    // LandscapeLeft is now the one allowed orientation, so the size goes from 540x960 to 960x540.
    EXPECT_EQ(Screen::height(), 540);
}

TEST(Screen, SleepTimeoutAndResetAtShutdown) {
    {
        engine::testing::Harness h;
        EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
        Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        Screen::SetAutorotateToPortrait(false);
    }
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen::autorotateToPortrait());
}

}  // namespace
