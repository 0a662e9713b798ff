/*
 * Checks the scroller's offset arithmetic first on its own and then through a live scene. The
 * parameterised cases call the static Offset with plain numbers and need no scene. The scene test
 * attaches the component to a separate object, points it at a RawImage, drives it by stepping
 * frames and reads the result back from the image's uvRect.
 */
#include "src/ui/bg_picker_and_scroller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace {

struct OffsetCase {
    float seconds;
    float speed;
    float x;
};

class BGPickerAndScrollerOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(BGPickerAndScrollerOffset, IsGameTimeTimesSpeedWrappedIntoOneTextureWidth) {
    const OffsetCase c = GetParam();
    EXPECT_NEAR(BGPickerAndScroller::Offset(c.seconds, c.speed), c.x, 1e-4f) << c.seconds << " s at " << c.speed;
}

// Results stay from 0 up to, but not including, 1. For example, 12.5 s at 0.1 is 1.25 and wraps to
// 0.25, while 1 s at -0.25 wraps up to 0.75 instead of staying negative.
INSTANTIATE_TEST_SUITE_P(Wrap, BGPickerAndScrollerOffset,
                         ::testing::Values(OffsetCase{0.0f, 0.1f, 0.0f}, OffsetCase{2.5f, 0.1f, 0.25f},
                                           OffsetCase{12.5f, 0.1f, 0.25f}, OffsetCase{3.0f, 0.5f, 0.5f},
                                           OffsetCase{4.0f, 0.5f, 0.0f}, OffsetCase{1.0f, -0.25f, 0.75f},
                                           OffsetCase{100.0f, 0.25f, 0.0f}));

TEST(BGPickerAndScroller, SlidesTheTextureRectangleKeepingItsYAndSize) {
    engine::testing::Harness h;
    auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* grassObject = engine::GameObject::Create<engine::ui::RectTransform>("Grass", canvas->transform());
    auto* grass = grassObject->AddComponent<engine::ui::RawImage>();
    grass->uvRect = engine::Rect(0.3f, 0.2f, 2.0f, 0.5f);
    auto* scroller = engine::GameObject::Create("Background")->AddComponent<BGPickerAndScroller>();
    scroller->scrollingGrass = grass;
    scroller->scrollSpeed = 0.1f;
    h.StepFrame(0.25f);
    EXPECT_FLOAT_EQ(scroller->r.x, 0.3f) << "the offset it started with";
    EXPECT_FLOAT_EQ(scroller->r.y, 0.2f);
    // The x expected below is not wrapped, which holds only while time times speed stays under 1;
    // ten frames of 0.25 s at 0.1 add 0.25.
    for (int i = 0; i < 9; ++i) h.StepFrame(0.25f);
    EXPECT_NEAR(grass->uvRect.x, engine::Time::time() * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(grass->uvRect.y, 0.2f);
    EXPECT_FLOAT_EQ(grass->uvRect.width, 2.0f);
    EXPECT_FLOAT_EQ(grass->uvRect.height, 0.5f);
    const float at = grass->uvRect.x;
    h.StepFrame(0.25f);
    EXPECT_NEAR(grass->uvRect.x - at, 0.025f, 1e-5f) << "moves with game time";
}

}  // namespace
