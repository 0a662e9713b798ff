/*
 * Clicks a Button through simulated pointer input and checks who receives the click and how the
 * button looks meanwhile. Every test builds its own ButtonScene, whose listener counts clicks, so
 * a count always starts from zero. Input goes through the scene's ui driver, either by object path
 * or by raw press, move and release points; the visual tests read the tint or override sprite
 * between those steps.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/media/sprite.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

struct ButtonScene : UiScene {
    Button* button = nullptr;
    int clicks = 0;
    ButtonScene() {
        Image* img = AddImage("OkButton", {100, 100, 120, 40});
        button = img->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Callbacks above capture this scene: end the run before its members go.
    ~ButtonScene() { harness.Shutdown(); }
};

TEST(Button, EachClickFiresOnce) {
    ButtonScene s;
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
    EXPECT_EQ(s.clicks, 1);
    // Idle frames after the release must not repeat the click.
    s.harness.StepFrames(3);
    EXPECT_EQ(s.clicks, 1);
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
    EXPECT_EQ(s.clicks, 2);
    s.ui.useTouch = true;
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
    EXPECT_EQ(s.clicks, 3) << "a tap clicks like the mouse";
}

TEST(Button, NoClickWhenNotInteractable) {
    struct Case {
        const char* what;
        void (*apply)(ButtonScene&);
    };
    const Case cases[] = {
        {"interactable off", [](ButtonScene& s) { s.button->SetInteractable(false); }},
        {"component disabled", [](ButtonScene& s) { s.button->SetEnabled(false); }},
        {"group not interactable",
         [](ButtonScene& s) { s.canvasObject->AddComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const Case& c : cases) {
        // A fresh scene per case keeps one way of blocking from hiding another.
        ButtonScene s;
        c.apply(s);
        // Click returns true even though the button ignores it, so only the counter tells whether
        // it fired.
        ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
        EXPECT_EQ(s.clicks, 0) << c.what;
    }
}

TEST(Button, ReleaseOutsideOrPressOutsideIsNoClick) {
    ButtonScene s;
    // The button spans x 100 to 220 and y 100 to 140, so (110, 110) is inside and (400, 400)
    // outside. Press and release must both land on it.
    s.ui.PointerDown({110, 110});
    s.ui.PointerUp({400, 400});
    EXPECT_EQ(s.clicks, 0);
    s.ui.PointerDown({400, 400});
    s.ui.PointerUp({110, 110});
    EXPECT_EQ(s.clicks, 0);
    s.ui.PointerDown({110, 110});
    s.ui.PointerMove({115, 112});
    s.ui.PointerUp({115, 112});
    EXPECT_EQ(s.clicks, 1) << "a small move inside still clicks";
}

TEST(Button, AClickOnAChildGoesToTheButtonAbove) {
    ButtonScene s;
    // The icon has no click handler of its own, so the click has to climb to the Button on its
    // parent.
    Image* icon = s.AddImage("Icon", s.button->transform(), {10, 10, 20, 20});
    (void)icon;
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton/Icon"));
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, ACoveringGraphicTakesTheClick) {
    ButtonScene s;
    // Added after the button, so it lies on top and takes the hit until its raycastTarget is
    // turned off.
    s.AddImage("Cover", {0, 0, 540, 960});
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
    EXPECT_EQ(s.clicks, 0);
    s.canvasObject->transform()->Find("Cover")->gameObject()->GetComponent<Image>()->raycastTarget = false;
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, RemoveAllListenersKeepsTheSceneBoundOnes) {
    ButtonScene s;
    struct Target : Component {
        int calls = 0;
        void Hit() { ++calls; }
    };
    auto* target = s.canvasObject->AddComponent<Target>();
    s.button->onClick.AddPersistentListener(Ref<Target>(target), &Target::Hit);
    // Drops the scene's counting lambda but not the persistent listener, hence 0 clicks and 1
    // call.
    s.button->onClick.RemoveAllListeners();
    ASSERT_TRUE(s.ui.Click("Canvas/OkButton"));
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(target->calls, 1);
    // Invoke runs the listeners directly, without any pointer input.
    s.button->onClick.Invoke();
    EXPECT_EQ(target->calls, 2) << "a click invoked from code";
}

TEST(Button, ColorTintFollowsTheState) {
    ButtonScene s;
    // Nothing here assigned targetGraphic; the button took the Image on its own object.
    Graphic* g = s.button->targetGraphic.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->tintColor(), s.button->colors.normalColor);
    s.ui.PointerDown({110, 110});
    EXPECT_EQ(s.button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(g->tintColor(), s.button->colors.pressedColor);
    s.ui.PointerUp({110, 110});
    s.button->SetInteractable(false);
    EXPECT_EQ(g->tintColor(), s.button->colors.disabledColor);
}

TEST(Button, SpriteSwapShowsThePressedSprite) {
    ButtonScene s;
    // Two separate objects with equal contents: the checks below compare which sprite is shown,
    // not its pixels.
    auto normal = media::Sprite::Create(nullptr, Rect(0, 0, 4, 4));
    auto pressed = media::Sprite::Create(nullptr, Rect(0, 0, 4, 4));
    Image* img = s.button->image();
    ASSERT_NE(img, nullptr);
    img->SetSprite(normal);
    s.button->transition = Selectable::Transition::SpriteSwap;
    s.button->spriteState.pressedSprite = pressed;
    s.ui.PointerDown({110, 110});
    EXPECT_EQ(img->overrideSprite(), pressed);
    // Releasing outside also ends the press, and overrideSprite falls back to the image's own
    // sprite.
    s.ui.PointerUp({400, 400});
    EXPECT_EQ(img->overrideSprite(), normal);
}

}  // namespace
}  // namespace engine::ui
