/*
 * Checks a button whose top part sinks while it is pressed and rises when it is let go. The scene
 * builds a base and a top under one button, and the tests drive it by pointer events or by direct
 * calls and step the harness clock to look at the top's position along the way. Changing whether
 * the button is interactable takes effect on the looks through RefreshButton, which tests call
 * right after the change. The hooking of pointer events, the passing on of clicks and a button
 * without children are covered as well.
 */
#include "src/ui/animated_button.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;
using engine::Vector3;

// A 200x80 button at (100, 100) with a base and a top 12 units above it.
struct AnimatedButtonScene : engine::ui::test::UiScene {
    engine::ui::Button* button = nullptr;
    engine::Transform* base = nullptr;
    engine::Transform* topChild = nullptr;
    AnimatedButton* animated = nullptr;

    AnimatedButtonScene() {
        auto* rt = Place("Button", Rect(100.0f, 100.0f, 200.0f, 80.0f));
        // Switched off while it is being put together, because the animated button looks up its
        // children and their positions when it wakes. Waking it earlier would find nothing.
        rt->gameObject()->SetActive(false);
        auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
        button = rt->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        // The base has to be added before the top, so that it is the first child and lies behind
        // it.
        base = AddImage("Base", rt, Rect(0.0f, 0.0f, 200.0f, 80.0f))->transform();
        topChild = AddImage("Top", rt, Rect(0.0f, 12.0f, 200.0f, 80.0f))->transform();
        animated = rt->gameObject()->AddComponent<AnimatedButton>();
        // The component wakes here, with its children in place, and the following frame lets the
        // scene settle before a test reads positions.
        rt->gameObject()->SetActive(true);
        harness.StepFrame();
    }
    float alpha() const { return animated->GetComponent<engine::ui::CanvasGroup>()->alpha; }
    engine::Vector2 centre() const { return ui.CenterOf(animated->gameObject()); }
};

// Compares x and y within a thousandth of a unit and leaves z out.
void ExpectAt(const engine::Transform* t, const Vector3& p) {
    EXPECT_NEAR(t->localPosition().x, p.x, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, p.y, 1e-3f);
}

TEST(AnimatedButton, TakesItsChildrenAndPositionsWhenItWakes) {
    AnimatedButtonScene s;
    EXPECT_EQ(s.animated->top.Get(), s.topChild);
    EXPECT_EQ(s.animated->botton.Get(), s.base);
    EXPECT_EQ(s.animated->button.Get(), s.button);
    ExpectAt(s.topChild, s.animated->releasedPosition);
    ExpectAt(s.topChild, s.topChild->localPosition());
    // The pressed position lies 5 units above the base. With the top resting 12 units above the
    // base, a press moves it down by 7 and the top never covers the base fully.
    const Vector3 pressed = s.base->localPosition() + Vector3(0.0f, 5.0f, 0.0f);
    EXPECT_NEAR(s.animated->pressedPosition.y, pressed.y, 1e-3f);
    EXPECT_FLOAT_EQ(s.alpha(), 1.0f);
}

TEST(AnimatedButton, SinksWhilePressedAndRisesOnRelease) {
    AnimatedButtonScene s;
    const Vector3 released = s.animated->releasedPosition;
    const Vector3 pressed = s.animated->pressedPosition;
    s.ui.PointerDown(s.centre());
    s.harness.StepSeconds(0.15f);
    // Half-way through the 0.3 s press the top is between the two positions.
    EXPECT_LT(s.topChild->localPosition().y, released.y);
    EXPECT_GT(s.topChild->localPosition().y, pressed.y);
    // Brings the press to 0.35 s in total, just past its 0.3 s, so the top must have arrived.
    s.harness.StepSeconds(0.2f);
    ExpectAt(s.topChild, pressed);
    s.ui.PointerUp(s.centre());
    // The rise takes longer than the press: after 0.3 s the top is still below its place, and
    // after 0.55 s it has arrived.
    s.harness.StepSeconds(0.3f);
    EXPECT_LT(s.topChild->localPosition().y, released.y);
    s.harness.StepSeconds(0.25f);
    ExpectAt(s.topChild, released);
}

TEST(AnimatedButton, ReleaseDuringThePressTakesOver) {
    AnimatedButtonScene s;
    s.animated->PressButton();
    s.harness.StepSeconds(0.1f);
    // Comes 0.1 s into the 0.3 s press. Had the press kept running beside the rise, the two would
    // fight over the top's position.
    s.animated->ReleaseButton();
    s.harness.StepSeconds(0.6f);
    ExpectAt(s.topChild, s.animated->releasedPosition);
}

TEST(AnimatedButton, NonInteractableLooksPressedAndIgnoresThePointer) {
    AnimatedButtonScene s;
    s.button->SetInteractable(false);
    // No time is stepped before the check, so the refresh must place the top at once and not
    // animate it.
    s.animated->RefreshButton();
    ExpectAt(s.topChild, s.animated->pressedPosition);
    EXPECT_FLOAT_EQ(s.alpha(), 0.4f);

    // Neither the pointer nor direct calls move the top of a disabled button.
    s.ui.PointerDown(s.centre());
    s.ui.PointerUp(s.centre());
    s.animated->ReleaseButton();
    s.harness.StepSeconds(0.6f);
    ExpectAt(s.topChild, s.animated->pressedPosition);

    s.button->SetInteractable(true);
    s.animated->RefreshButton();
    ExpectAt(s.topChild, s.animated->releasedPosition);
    EXPECT_FLOAT_EQ(s.alpha(), 1.0f);
    // Waits out the length of a press and of a rise to show that nothing left over from the
    // disabled phase moves the top afterwards.
    s.harness.StepSeconds(0.6f);
    ExpectAt(s.topChild, s.animated->releasedPosition);
}

TEST(AnimatedButton, RefreshCutsARunningPress) {
    AnimatedButtonScene s;
    s.animated->PressButton();
    s.harness.StepSeconds(0.1f);
    s.button->SetInteractable(false);
    // The press still has 0.2 s to go at this point. The refresh must stop it, or it would drag
    // the top down again after the second refresh has raised it.
    s.animated->RefreshButton();
    s.button->SetInteractable(true);
    s.animated->RefreshButton();
    s.harness.StepSeconds(0.5f);
    // The cut press no longer pulls the top down.
    ExpectAt(s.topChild, s.animated->releasedPosition);
}

TEST(AnimatedButton, HooksThePointerOnceAcrossEnables) {
    AnimatedButtonScene s;
    // Each round disables, enables and refreshes, the moments at which listeners could be added a
    // second time.
    for (int i = 0; i < 3; ++i) {
        s.animated->gameObject()->SetActive(false);
        s.animated->gameObject()->SetActive(true);
        s.animated->RefreshButton();
    }
    auto* trigger = s.animated->GetComponent<engine::ui::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(s.animated->eventTrigger.Get(), trigger);
    // One entry for pointer down and one for pointer up, however often the object was enabled. A
    // second listener on an entry would start the animation twice per press.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0]->eventID, engine::ui::EventTriggerType::PointerDown);
    EXPECT_EQ(trigger->triggers[1]->eventID, engine::ui::EventTriggerType::PointerUp);
    EXPECT_EQ(trigger->triggers[0]->callback.RuntimeListenerCount(), 1);
}

TEST(AnimatedButton, TheButtonStillReceivesItsClicks) {
    AnimatedButtonScene s;
    int clicks = 0;
    s.button->onClick.AddListener([&clicks] { ++clicks; });
    // The click lands on the top child, which covers the button, and must still reach the button's
    // own handler.
    ASSERT_TRUE(s.ui.Click("Canvas/Button/Top"));
    EXPECT_EQ(clicks, 1);
    s.button->SetInteractable(false);
    s.animated->RefreshButton();
    // The click is still carried out on the disabled button, hence the true result, but the count
    // stays at 1.
    ASSERT_TRUE(s.ui.Click("Canvas/Button/Top"));
    EXPECT_EQ(clicks, 1);
}

// With neither base nor top to take, both references stay null, and press and release have to cope
// with that while time runs on.
TEST(AnimatedButton, ButtonWithoutChildrenIsHarmless) {
    engine::ui::test::UiScene s;
    auto* go = s.Place("Bare", Rect(0.0f, 0.0f, 50.0f, 50.0f))->gameObject();
    go->AddComponent<engine::ui::Button>();
    auto* animated = go->AddComponent<AnimatedButton>();
    s.harness.StepFrame();
    animated->PressButton();
    animated->ReleaseButton();
    s.harness.StepSeconds(0.6f);
    EXPECT_FALSE(animated->top);
    EXPECT_FALSE(animated->botton);
}

}  // namespace
