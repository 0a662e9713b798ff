/*
 * Builds a menu scene through a builder function, loads it, steps one frame and then checks
 * scaling, layout, clicks and toggle selection together. The builder nests a stretched panel with
 * two stacked buttons under a scaled canvas, beside a group of two toggles. The test finds objects
 * again by their path, so the names and parents given in the builder are part of what it relies
 * on.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine::ui {
namespace {

// Widgets made by a scene builder wake only after the builder returns: the canvas, the
// layout and the persistent listeners must all work from the first frame.
struct Menu : Component {
    int opened = 0;
    void Open() { ++opened; }
};

// Each parent is created before its children, since a child takes its parent's transform at
// creation. The Menu component sits on the canvas object, where the test later reads its counter.
void BuildMenu(Scene&) {
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1920};
    auto* menu = canvasGo->AddComponent<Menu>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* panel = GameObject::Create<RectTransform>("Panel", canvasGo->transform());
    auto* panelRect = dynamic_cast<RectTransform*>(panel->transform());
    // Anchors at opposite corners with a zero size delta make the panel exactly as large as the
    // canvas, which is why the buttons can be measured from the canvas top.
    panelRect->SetAnchors(Vector2::Zero(), Vector2::One());
    panelRect->SetSizeDelta(Vector2::Zero());
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    // With height neither expanded nor controlled by the group, each button keeps its own 100
    // units, and the second one starts 100 + 20 units below the first.
    group->childForceExpandHeight = false;
    group->childControlHeight = false;
    group->spacing = 20;
    for (const char* name : {"PlayButton", "OptionsButton"}) {
        GameObject* b = GameObject::Create<RectTransform>(name, panel->transform());
        b->AddComponent<Image>();
        auto* button = b->AddComponent<Button>();
        GameObject* label = GameObject::Create<RectTransform>("Text", b->transform());
        label->AddComponent<Text>()->SetText(name);
        // The name is wrapped in std::string because comparing two const char pointers would
        // compare addresses. Only this button gets the listener, so a click on the other one must
        // leave the counter alone.
        if (std::string(name) == "OptionsButton") button->onClick.AddPersistentListener(Ref<Menu>(menu), &Menu::Open);
    }
    GameObject* toggles = GameObject::Create<RectTransform>("Languages", canvasGo->transform());
    auto* tg = toggles->AddComponent<ToggleGroup>();
    for (const char* name : {"en", "es"}) {
        GameObject* t = GameObject::Create<RectTransform>(name, toggles->transform());
        t->AddComponent<Image>();
        // Neither toggle is switched on here, so the one found on later was chosen by the group.
        t->AddComponent<Toggle>()->SetGroup(tg);
    }
}

TEST(SceneBuilder, WidgetsWorkFromTheFirstFrame) {
    testing::Harness h;
    testing::UiDriver ui(h);
    h.LoadScene("Menu", BuildMenu);
    h.StepFrame();
    auto* canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
    // The canvas ends up 540 x 960 pixels, half of the 1080 x 1920 reference in both directions,
    // hence 0.5.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    auto* play = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/Panel/PlayButton")->transform());
    auto* options = dynamic_cast<RectTransform*>(GameObject::Find("Canvas/Panel/OptionsButton")->transform());
    // The panel covers the 1080 x 1920 canvas; buttons of the default height (100 units) stack from its top.
    auto p = play->WorldCorners();
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, in screen pixels. The
    // second button's top is therefore 960 - 120 * 0.5 = 900.
    auto o = options->WorldCorners();
    EXPECT_FLOAT_EQ(p[1].y, 960.0f);
    EXPECT_FLOAT_EQ(o[1].y, 960.0f - (100.0f + 20.0f) * 0.5f);
    EXPECT_FLOAT_EQ(p[2].x - p[0].x, 540.0f) << "the width is the panel's";
    ASSERT_TRUE(ui.Click("Canvas/Panel/OptionsButton"));
    EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<Menu>()->opened, 1);
    ASSERT_TRUE(ui.Click("Canvas/Panel/PlayButton"));
    // Still 1: this click reached PlayButton, which has no listener.
    EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<Menu>()->opened, 1);
    auto* group = GameObject::Find("Canvas/Languages")->GetComponent<ToggleGroup>();
    ASSERT_EQ(group->ActiveToggles().size(), 1u) << "a group that may not be empty switches its first toggle on";
    EXPECT_EQ(group->GetFirstActiveToggle()->name(), "en");
}

}  // namespace
}  // namespace engine::ui
