/*
 * Checks the input driver, which queues fed events and shows them frame by frame, and the static
 * Input facade over the player's driver. Keys, buttons, touches and text follow one pattern: feed
 * events, call BeginFrame with a time, then read the state, which holds until the next BeginFrame.
 * Acceleration is the exception and can be read as soon as it is set. The driver tests use a bare
 * InputDriver with times of their own, with a Harness only where an error is logged; the facade
 * tests let the harness step the frames.
 */
#include "engine/input/input_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"

namespace engine::input {
namespace {

// The down and up edges each last one frame, while the held state lasts from the press frame until
// the release is seen.
TEST(InputDriver, KeyIsDownForExactlyTheFrameAfterItWasFed) {
    InputDriver d;
    d.KeyDown(KeyCode::Tab);
    EXPECT_FALSE(d.GetKeyDown(KeyCode::Tab)) << "fed state is not visible before the frame starts";
    d.BeginFrame(0.1f);
    EXPECT_TRUE(d.GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(d.GetKey(KeyCode::Tab));
    EXPECT_TRUE(d.anyKeyDown());
    d.BeginFrame(0.2f);
    EXPECT_FALSE(d.GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(d.GetKey(KeyCode::Tab));
    d.KeyUp(KeyCode::Tab);
    d.BeginFrame(0.3f);
    EXPECT_TRUE(d.GetKeyUp(KeyCode::Tab));
    EXPECT_FALSE(d.GetKey(KeyCode::Tab));
    d.BeginFrame(0.4f);
    EXPECT_FALSE(d.GetKeyUp(KeyCode::Tab));
}

// A frame takes at most one change of a key, so a quick tap is not lost. Two taps fed at once
// spread over four frames, down, up, down, up, and the fifth is empty.
TEST(InputDriver, PressAndReleaseFedTogetherAreSeenInTwoFrames) {
    InputDriver d;
    d.KeyDown(KeyCode::UpArrow);
    d.KeyUp(KeyCode::UpArrow);
    d.KeyDown(KeyCode::UpArrow);
    d.KeyUp(KeyCode::UpArrow);
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        d.BeginFrame(static_cast<float>(i));
        frames.push_back(std::string(d.GetKeyDown(KeyCode::UpArrow) ? "down" : "") +
                         (d.GetKeyUp(KeyCode::UpArrow) ? "up" : "") + (d.GetKey(KeyCode::UpArrow) ? "+held" : ""));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"down+held", "up", "down+held", "up", ""}));
}

// Pressing a mouse button sets anyKeyDown just as a key does, and anyKey is false again in the
// frame that reports the release.
TEST(InputDriver, MouseButtonsCountAsKeysForAnyKey) {
    InputDriver d;
    d.MouseButtonDown(1);
    d.BeginFrame(0.0f);
    EXPECT_TRUE(d.GetMouseButtonDown(1));
    EXPECT_TRUE(d.GetMouseButton(1));
    EXPECT_FALSE(d.GetMouseButton(0));
    EXPECT_TRUE(d.anyKeyDown());
    d.MouseButtonUp(1);
    d.BeginFrame(0.1f);
    EXPECT_TRUE(d.GetMouseButtonUp(1));
    EXPECT_FALSE(d.anyKey());
}

// Each row feeds one key and asks for one named button through press and release. The false rows
// show that a button answers only to its own keys: right Alt is not "Fire2" and Return is not
// "Cancel".
TEST(InputDriver, VirtualButtons) {
    struct Case {
        const char* button;
        KeyCode key;
        bool expected;
    };
    const Case cases[] = {
        {"Fire2", KeyCode::Mouse1, true},  {"Fire2", KeyCode::LeftAlt, true},     {"Fire2", KeyCode::RightAlt, false},
        {"Fire1", KeyCode::Mouse0, true},  {"Fire1", KeyCode::LeftControl, true}, {"Jump", KeyCode::Space, true},
        {"Submit", KeyCode::Return, true}, {"Cancel", KeyCode::Escape, true},     {"Cancel", KeyCode::Return, false},
    };
    for (const Case& c : cases) {
        // A new driver for each row, so no key held by an earlier row can make a button read true.
        InputDriver d;
        d.KeyDown(c.key);
        d.BeginFrame(0.0f);
        EXPECT_EQ(d.GetButtonDown(c.button), c.expected) << c.button << " / " << ToString(c.key);
        EXPECT_EQ(d.GetButton(c.button), c.expected) << c.button << " / " << ToString(c.key);
        d.KeyUp(c.key);
        d.BeginFrame(0.1f);
        EXPECT_EQ(d.GetButtonUp(c.button), c.expected) << c.button << " / " << ToString(c.key);
    }
}

TEST(InputDriver, UnknownButtonLogsAnErrorAndReadsFalse) {
    testing::Harness h;
    // Declared first, since the harness fails a test on undeclared errors.
    h.ExpectLog(LogLevel::Error, "unknown button \"Fire9\"");
    InputDriver d;
    EXPECT_FALSE(d.GetButton("Fire9"));
}

// One driver runs through all the steps, so each row builds on the rows before it, and their order
// matters.
TEST(InputDriver, TouchPhasesFollowTheFedEvents) {
    InputDriver d;
    struct Step {
        const char* feed;  // "down", "move", "up", "cancel" or "" (nothing)
        Vector2 at;
        // In rows with a count of 0 there is no touch to read, so their phase and delta are
        // fillers and are not compared.
        int count;
        TouchPhase phase;
        Vector2 delta;
    };
    // Deltas are measured from the last reported position: (10,20) to (15,28) gives (5,8), and
    // lifting at (16,28) gives (1,0). An ended or cancelled touch is still reported for one frame
    // and is gone in the next.
    const Step steps[] = {
        {"down", {10, 20}, 1, TouchPhase::Began, {0, 0}},
        {"", {}, 1, TouchPhase::Stationary, {0, 0}},
        {"move", {15, 28}, 1, TouchPhase::Moved, {5, 8}},
        {"", {}, 1, TouchPhase::Stationary, {0, 0}},
        {"up", {16, 28}, 1, TouchPhase::Ended, {1, 0}},
        {"", {}, 0, TouchPhase::Began, {0, 0}},
        {"down", {1, 1}, 1, TouchPhase::Began, {0, 0}},
        {"cancel", {}, 1, TouchPhase::Canceled, {0, 0}},
        {"", {}, 0, TouchPhase::Began, {0, 0}},
    };
    float t = 0.0f;
    int i = 0;
    for (const Step& s : steps) {
        std::string feed = s.feed;
        if (feed == "down") d.TouchDown(3, s.at);
        if (feed == "move") d.TouchMove(3, s.at);
        if (feed == "up") d.TouchUp(3, s.at);
        if (feed == "cancel") d.TouchCancel(3);
        t += 0.5f;
        d.BeginFrame(t);
        // Must stop the test on a mismatch: GetTouch(0) below needs at least one touch.
        ASSERT_EQ(d.touchCount(), s.count) << "step " << i;
        if (s.count == 1) {
            Touch touch = d.GetTouch(0);
            EXPECT_EQ(touch.fingerId, 3) << "step " << i;
            EXPECT_EQ(touch.phase, s.phase) << "step " << i;
            EXPECT_EQ(touch.deltaPosition, s.delta) << "step " << i;
        }
        ++i;
    }
}

// The time of a touch is that of the BeginFrame that showed it, not of the feeding call. The end
// position comes from TouchUp even though no move was fed.
TEST(InputDriver, TouchTimesAndPositionsOfBeganAndEnded) {
    InputDriver d;
    d.TouchDown(0, {100, 200});
    d.BeginFrame(1.0f);
    EXPECT_FLOAT_EQ(d.GetTouch(0).time, 1.0f);
    d.TouchUp(0, {140, 205});
    d.BeginFrame(1.15f);
    Touch t = d.GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(t.time, 1.15f);
    EXPECT_EQ(t.position, Vector2(140, 205));
}

// Both events are kept apart as they are for keys: Began in the first frame, Ended in the second,
// nothing in the third.
TEST(InputDriver, DownAndUpOfOneTouchInOneFrameAreBothSeen) {
    InputDriver d;
    d.TouchDown(0, {5, 5});
    d.TouchUp(0, {5, 5});
    d.BeginFrame(0.0f);
    ASSERT_EQ(d.touchCount(), 1);
    EXPECT_EQ(d.GetTouch(0).phase, TouchPhase::Began);
    d.BeginFrame(0.1f);
    ASSERT_EQ(d.touchCount(), 1);
    EXPECT_EQ(d.GetTouch(0).phase, TouchPhase::Ended);
    d.BeginFrame(0.2f);
    EXPECT_EQ(d.touchCount(), 0);
}

TEST(InputDriver, MultiTouchOffReportsOnlyTheFirstTouch) {
    InputDriver d;
    d.TouchDown(7, {1, 1});
    d.TouchDown(8, {2, 2});
    d.BeginFrame(0.0f);
    EXPECT_EQ(d.touchCount(), 2);
    // Takes effect on the next read, without a new BeginFrame. Both touches were already taken in;
    // only the first fed, finger 7, stays visible.
    d.multiTouchEnabled = false;
    EXPECT_EQ(d.touchCount(), 1);
    EXPECT_EQ(d.GetTouch(0).fingerId, 7);
}

TEST(InputDriver, GetTouchOutOfRangeLogsAndGivesADefaultTouch) {
    testing::Harness h;
    h.ExpectLog(LogLevel::Error, "GetTouch: index 0 is out of range");
    InputDriver d;
    Touch t = d.GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2::Zero());
}

// Text is not spread over frames as key edges are: everything fed before BeginFrame arrives in one
// string, in feeding order.
TEST(InputDriver, TypedTextCarriesBackspaceAndReturnInOrder) {
    InputDriver d;
    d.TypeText("ab");
    d.KeyDown(KeyCode::Backspace);
    d.KeyUp(KeyCode::Backspace);
    // This second Backspace carries the extra flag and has no release of its own, yet it still
    // adds its own \b.
    d.KeyDown(KeyCode::Backspace, true);
    d.TypeText("ñ");
    d.KeyDown(KeyCode::Return);
    d.BeginFrame(0.0f);
    // C3 B1 is the UTF-8 form of ñ, so the text is handed on as bytes, and Return becomes a line
    // feed.
    EXPECT_EQ(d.inputString(), "ab\b\b\xC3\xB1\n");
    d.BeginFrame(0.1f);
    EXPECT_EQ(d.inputString(), "");
}

TEST(InputDriver, AccelerationIsZeroUntilSetAndThenImmediate) {
    InputDriver d;
    EXPECT_EQ(d.acceleration(), Vector3::Zero());
    d.SetAcceleration({0.0f, 0.0f, 0.61f});
    EXPECT_FLOAT_EQ(d.acceleration().z, 0.61f);
}

// What goes in through the test driver must come out of the static Input calls after one step,
// which shows that both use the same driver. The mouse position gains a z of 0.
TEST(InputFacade, ReadsThePlayersDriverFedByTheTestDriver) {
    testing::Harness h;
    testing::UiDriver ui(h);
    ui.SetAcceleration({0.1f, 0.2f, -0.7f});
    ui.input().KeyDown(KeyCode::Keypad1);
    ui.input().TouchDown(0, {12, 34});
    ui.input().MouseMove({50, 60});
    h.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Keypad1));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 34));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    EXPECT_FLOAT_EQ(Input::acceleration().z, -0.7f);
    h.StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Keypad1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Keypad1));
}

TEST(InputFacade, PressKeyGivesOneDownFrameAndOneUpFrame) {
    testing::Harness h;
    testing::UiDriver ui(h);
    int downs = 0, ups = 0;
    ui.input().KeyDown(KeyCode::V);
    h.StepFrame();
    // Adds the bool as 0 or 1, so a repeated edge in a later frame would push the total above 1.
    downs += Input::GetKeyDown(KeyCode::V);
    EXPECT_TRUE(Input::GetKey(KeyCode::V));
    ui.input().KeyUp(KeyCode::V);
    h.StepFrame();
    ups += Input::GetKeyUp(KeyCode::V);
    // One more frame with nothing fed, to show that neither edge is reported again.
    h.StepFrame();
    downs += Input::GetKeyDown(KeyCode::V);
    ups += Input::GetKeyUp(KeyCode::V);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace engine::input
