// The desktop player's demo scene drawn offscreen: pixels are checked where its widgets
// and shapes must be, and its widgets react to clicks and typing.
#include "apps/zeltor/demo_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sdl/sdl_renderers.h"
#include "engine/testing/harness.h"
#include "engine/testing/render_capture.h"
#include "engine/testing/ui_driver.h"

namespace zeltor::demo {
namespace {

using engine::Color32;
using engine::testing::RenderCapture;

// gtest builds a new fixture for each test, so clicks and typed text from one test do not reach
// the next. Two frames are stepped after loading, before a test body runs.
class DemoScene : public ::testing::Test {
protected:
    DemoScene() {
        engine::render::RegisterSdlRenderers();
        h.LoadScene(kSceneName, &Build);
        h.StepFrames(2);
    }
    // Captures a new frame on every call, so it shows the scene as last stepped. A failed capture
    // is recorded as a test failure and gives a default colour, letting the caller carry on.
    // Fractions of a pixel are cut off.
    Color32 At(const engine::Vector2& p) {
        auto captured = RenderCapture::Capture();
        EXPECT_TRUE(captured) << captured.error;
        if (!captured) return {};
        return RenderCapture::PixelAt(*captured.frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Each channel may be off by 2, so 253 still passes for 255. Alpha is not compared.
    static void ExpectColour(Color32 actual, Color32 expected, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(actual.r, expected.r, 2) << actual;
        EXPECT_NEAR(actual.g, expected.g, 2) << actual;
        EXPECT_NEAR(actual.b, expected.b, 2) << actual;
    }
    engine::testing::Harness h;
    // Must stay below h: members are built in declaration order and this one is constructed from
    // h.
    engine::testing::UiDriver ui{h};
};

TEST_F(DemoScene, WidgetsAndShapesAreWhereTheyBelong) {
    auto captured = RenderCapture::Capture();
    ASSERT_TRUE(captured) << captured.error;
    const auto& f = *captured.frame;
    struct Case {
        const char* what;
        engine::Vector2 point;
        Color32 expected;
    };
    const Case cases[] = {
        {"button face, left of its label", {kButtonRect.x + 8, kButtonRect.y + 8}, Color32(kButtonColor)},
        {"toggle check", {kToggleRect.x + 30, kToggleRect.y + 30}, Color32(kToggleOnColor)},
        {"toggle box border", {kToggleRect.x + 3, kToggleRect.y + 3}, Color32(255, 255, 255, 255)},
        {"slider fill at 40%", {kSliderRect.x + 40, kSliderRect.y + 15}, Color32(kSliderFillColor)},
        {"input field box", {kInputRect.XMax() - 10, kInputRect.y + 10}, Color32(kInputColor)},
        {"camera background", {10, 300}, Color32(kBackgroundColor)},
        {"sprite square", kSpriteCentre, kSpriteColor},
    };
    for (const auto& c : cases) {
        ExpectColour(RenderCapture::PixelAt(f, static_cast<int>(c.point.x), static_cast<int>(c.point.y)), c.expected,
                     c.what);
    }
    // The label of the button is drawn in white over the green face.
    int white = 0;
    // Scans the one pixel row through the button's centre. A lower bound on bright pixels, not an
    // exact count, leaves the test independent of the glyphs' precise shapes.
    for (int x = static_cast<int>(kButtonRect.x); x < static_cast<int>(kButtonRect.XMax()); ++x) {
        Color32 p = RenderCapture::PixelAt(f, x, static_cast<int>(kButtonRect.Center().y));
        white += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
    }
    EXPECT_GT(white, 10);
}

TEST_F(DemoScene, TheButtonCountsClicksAndTheToggleSwitchesOff) {
    ASSERT_TRUE(ui.Click("Canvas/Button"));
    ASSERT_TRUE(ui.Click("Canvas/Button"));
    auto* label = ui.Find("Canvas/CounterBox/Counter")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->text(), "Taps: 2");
    ASSERT_TRUE(ui.Click("Canvas/Toggle"));
    // Runs a frame after the click, before At captures the picture.
    h.StepFrame();
    // The check is gone: the box shows through (tinted by the pointer still over it).
    Color32 p = At({kToggleRect.x + 30, kToggleRect.y + 30});
    // A floor of 230 replaces ExpectColour here, because the hover tint takes the white box
    // further from 255 than that helper's 2 allows.
    EXPECT_GE(p.r, 230) << p;
    EXPECT_GE(p.g, 230) << p;
    EXPECT_GE(p.b, 230) << p;
}

TEST_F(DemoScene, TypingFillsTheInputField) {
    ASSERT_TRUE(ui.Type("Canvas/InputField", "hello"));
    auto* field = ui.Find("Canvas/InputField")->GetComponent<engine::ui::InputField>();
    EXPECT_EQ(field->text(), "hello");
}

TEST_F(DemoScene, TheCubeTurnsAndParticlesFly) {
    auto* cube = ui.Find("Cube");
    // Held by value, so the cube's later turning cannot change the rotation it is compared with.
    engine::Quaternion before = cube->transform()->rotation();
    h.StepFrames(30);
    EXPECT_GT(engine::Quaternion::Angle(before, cube->transform()->rotation()), 5.0f);
    EXPECT_GT(ui.Find("Sparks")->GetComponent<engine::anim::ParticleSystem>()->particleCount(), 5);
}

}  // namespace
}  // namespace zeltor::demo
