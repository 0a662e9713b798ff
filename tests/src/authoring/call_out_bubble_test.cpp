// The call-out bubble opens on the side of the tapped picture with the most free room.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "src/authoring/call_out_bubble.h"
#include "src/ui/ui_layout.h"

namespace {

using Direction = CallOutBubble::Direction;

// Turns a direction into text so that a failed comparison prints the side's name. The switch has
// no default, which lets a compiler warn about an unhandled enumerator; a value outside the four
// gives "?".
std::string Name(Direction d) {
    switch (d) {
        case Direction::Up: return "Up";
        case Direction::Down: return "Down";
        case Direction::Right: return "Right";
        case Direction::Left: return "Left";
    }
    return "?";
}

TEST(CallOutBubbleTest, TheRoomiestSideWinsAndATieGoesToTheLaterOfUpDownRightLeft) {
    // A Room lists up, down, right and left in that order. In {600, 20, 10, 590} up beats left by
    // 10; with 600 on both, the later one, left, wins.
    struct Case {
        CallOutBubble::Room room;
        Direction expected;
    };
    const Case cases[] = {
        {{500, 100, 50, 50}, Direction::Up},
        {{100, 500, 50, 50}, Direction::Down},
        {{100, 100, 400, 50}, Direction::Right},
        {{100, 100, 50, 400}, Direction::Left},
        // Near the bottom-right corner: up and left have the room; equal, left wins.
        {{600, 20, 10, 600}, Direction::Left},
        {{600, 20, 10, 590}, Direction::Up},
        // Equal room on all four sides.
        {{200, 200, 200, 200}, Direction::Left},
        {{300, 300, 100, 100}, Direction::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Name(CallOutBubble::Roomiest(c.room)), Name(c.expected))
            << c.room.up << " " << c.room.down << " " << c.room.right << " " << c.room.left;
    }
}

// Wires a bubble by hand on a 540 x 960 canvas: a 200 x 100 panel, a 20 x 20 tip and a spacing of
// 10, the numbers the expectations below rest on.
class CallOutBubblePlacement : public ::testing::Test {
protected:
    void SetUp() override {
        canvasRoot = ZeltorKorvo::UI::UiLayout::SceneCanvas(540.0f, 960.0f, false);
        auto* rt = ZeltorKorvo::UI::UiLayout::Fill("Bubble", canvasRoot);
        bubble = rt->gameObject()->AddComponent<CallOutBubble>();
        // The bubble's canvas is the filling rectangle it sits on, and the test reads the screen's
        // edges from that same rectangle.
        bubble->canvas = rt;
        bubble->spacing = 10.0f;
        auto* panel = ZeltorKorvo::UI::UiLayout::Place("Panel", rt, 0.0f, 0.0f, 200.0f, 100.0f);
        panel->SetPivot(engine::Vector2(0.5f, 0.5f));
        bubble->panel = panel;
        auto* tip = ZeltorKorvo::UI::UiLayout::Place("Tip", panel, 0.0f, 0.0f, 20.0f, 20.0f);
        tip->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
        tip->SetPivot(engine::Vector2(0.5f, 0.5f));
        bubble->tip = tip;
        h.StepFrame();
    }

    // Makes a 40 x 40 picture and steps a frame so its corners are up to date before the bubble is
    // opened against it. The caller destroys it.
    engine::ui::RectTransform* Target(float x, float y) {
        auto* rt = ZeltorKorvo::UI::UiLayout::Place("Target", canvasRoot, x, y, 40.0f, 40.0f);
        h.StepFrame();
        return rt;
    }

    // The panel's rectangle in the canvas, from its world corners.
    std::array<engine::Vector3, 4> PanelCorners() const {
        // Corners run from bottom left to top left, top right and bottom right, so [0] holds the
        // smallest x and y, [1] the top and [2] the right edge.
        std::array<engine::Vector3, 4> c{};
        bubble->panel->GetWorldCorners(c);
        return c;
    }

    engine::testing::Harness h;
    engine::Transform* canvasRoot = nullptr;
    CallOutBubble* bubble = nullptr;
};

TEST_F(CallOutBubblePlacement, ABubbleOpensBesideThePictureOnTheRoomiestSideAndStaysOnTheScreen) {
    struct Case {
        float x, y;
        Direction expected;
    };
    // Top-left coordinates of a 40 x 40 picture on the 540 x 960 screen.
    const Case cases[] = {{20.0f, 20.0f, Direction::Down}, {20.0f, 880.0f, Direction::Up},
                          {480.0f, 900.0f, Direction::Up}, {250.0f, 460.0f, Direction::Down}};
    // The picture at 20,20 has 20 above it and 960 - 20 - 40 = 900 below, so down wins. At 250,460
    // there is 460 both above and below, and the tie goes to down.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        engine::ui::RectTransform* target = Target(c.x, c.y);
        bubble->Open(nullptr, target);
        h.StepFrame();
        EXPECT_EQ(Name(bubble->direction), Name(c.expected));
        std::array<engine::Vector3, 4> panel = PanelCorners();
        std::array<engine::Vector3, 4> picture{};
        target->GetWorldCorners(picture);
        std::array<engine::Vector3, 4> screen{};
        bubble->canvas->GetWorldCorners(screen);
        // Corners are in world units while the spacing is in canvas units, so the expected gap of
        // 10 is multiplied by the canvas scale.
        const float s = bubble->canvasScale;
        // The bubble keeps `spacing` from the picture on its side and does not cover it.
        if (c.expected == Direction::Up) {
            // World y grows upwards, so the gap above is the panel's bottom edge minus the
            // picture's top edge.
            EXPECT_NEAR(panel[0].y - picture[1].y, 10.0f * s, 0.5f);
        }
        if (c.expected == Direction::Down) {
            EXPECT_NEAR(picture[0].y - panel[1].y, 10.0f * s, 0.5f);
        }
        // All of it is on the screen.
        EXPECT_GE(panel[0].x, screen[0].x - 0.5f);
        // A 200 wide panel centred on the picture at x 20 would reach from -60 to 140, so staying
        // on the screen means shifting it sideways.
        EXPECT_LE(panel[2].x, screen[2].x + 0.5f);
        EXPECT_GE(panel[0].y, screen[0].y - 0.5f);
        EXPECT_LE(panel[1].y, screen[1].y + 0.5f);
        // The picture is removed and the bubble closed so that the next case starts with neither.
        engine::Object::Destroy(target->gameObject());
        bubble->Close();
    }
}

}  // namespace
