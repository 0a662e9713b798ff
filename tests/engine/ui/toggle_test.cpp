/*
 * Checks how toggles behave alone and in a group, where switching one on switches the other off.
 * The shared scene puts a row of toggles in one group and logs every change as a name with "on" or
 * "off", so tests can check both the final state and the order of the notifications. Changes come
 * from simulated clicks and from direct calls, which are expected to follow the same rules.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/toggle_group.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using test::UiScene;

struct ToggleScene : UiScene {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    // initiallyOn is the index of the toggle that starts on; -1 matches none, so all are created
    // off.
    explicit ToggleScene(int count, bool allowSwitchOff = false, int initiallyOn = 0) {
        group = Place("Group", {0, 0, 540, 100})->gameObject()->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < count; ++i) {
            Image* img = AddImage("T" + std::to_string(i), group->transform(), {static_cast<float>(i) * 100.0f, 0, 80, 80});
            auto* t = img->gameObject()->AddComponent<Toggle>();
            // The state is set silently and the group joined before the listener is added, so the
            // log holds nothing from the setup.
            t->SetIsOnWithoutNotify(i == initiallyOn);
            t->SetGroup(group);
            std::string name = img->gameObject()->name;
            // The name is captured by value because the local string ends with each pass of the
            // loop.
            t->onValueChanged.AddListener([this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
            toggles.push_back(t);
        }
    }
    // Callbacks above capture this scene: end the run before its members go.
    ~ToggleScene() { harness.Shutdown(); }
};

TEST(ToggleGroup, SwitchingOnTurnsTheOtherOffFirst) {
    ToggleScene s(3);
    ASSERT_TRUE(s.ui.Click("Canvas/Group/T2"));
    // The toggle being left reports first, so a listener hearing "T2 on" has already been told
    // that T0 is off.
    EXPECT_EQ(s.events, (std::vector<std::string>{"T0 off", "T2 on"}));
    EXPECT_FALSE(s.toggles[0]->isOn());
    EXPECT_TRUE(s.toggles[2]->isOn());
    ASSERT_EQ(s.group->ActiveToggles().size(), 1u);
    EXPECT_EQ(s.group->GetFirstActiveToggle(), s.toggles[2]);
    s.events.clear();
    s.toggles[1]->SetIsOn(true);
    EXPECT_EQ(s.events, (std::vector<std::string>{"T2 off", "T1 on"})) << "the same from code";
}

TEST(ToggleGroup, TheOnlyOneOnStaysOnWithoutSwitchOff) {
    ToggleScene s(2);
    ASSERT_TRUE(s.ui.Click("Canvas/Group/T0"));
    EXPECT_TRUE(s.toggles[0]->isOn());
    EXPECT_TRUE(s.events.empty()) << "no change, no event";
    // The refusal holds for code as well as clicks: the call leaves the toggle on and raises no
    // event.
    s.toggles[0]->SetIsOn(false);
    EXPECT_TRUE(s.toggles[0]->isOn());
    EXPECT_TRUE(s.events.empty());
}

TEST(ToggleGroup, AllowSwitchOffLetsTheGroupBeEmpty) {
    ToggleScene s(2, true);
    ASSERT_TRUE(s.ui.Click("Canvas/Group/T0"));
    EXPECT_EQ(s.events, (std::vector<std::string>{"T0 off"}));
    EXPECT_FALSE(s.group->AnyTogglesOn());
    EXPECT_EQ(s.group->GetFirstActiveToggle(), nullptr);
    EXPECT_TRUE(s.group->ActiveToggles().empty());
}

TEST(ToggleGroup, EnsuresOneIsOnWhenEnabledWithNone) {
    ToggleScene s(3, false, -1);
    // The group was first enabled before it had toggles. Enabling it again repeats the check with
    // three registered and none on, and the first of them is chosen.
    s.group->SetEnabled(false);
    s.group->SetEnabled(true);
    EXPECT_TRUE(s.toggles[0]->isOn());
    EXPECT_EQ(s.group->ActiveToggles().size(), 1u);
}

TEST(ToggleGroup, SetAllTogglesOff) {
    ToggleScene s(3, false, 1);
    // This empties the group even though allowSwitchOff is false, and it notifies by default;
    // passing false below does the same silently, so "T2 on" stays the only entry.
    s.group->SetAllTogglesOff();
    EXPECT_FALSE(s.group->AnyTogglesOn());
    EXPECT_EQ(s.events, (std::vector<std::string>{"T1 off"}));
    s.events.clear();
    s.toggles[2]->SetIsOn(true);
    s.group->SetAllTogglesOff(false);
    EXPECT_EQ(s.events, (std::vector<std::string>{"T2 on"}));
}

// The first call raises true, the repeated one changes nothing, and the silent reset raises
// nothing. The click then flips the toggle from off to on, which gives the second true.
TEST(Toggle, CodeAndClicksRaiseTheEventSetWithoutNotifyDoesNot) {
    UiScene s;
    auto* t = s.AddImage("Check", {0, 0, 50, 50})->gameObject()->AddComponent<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    t->SetIsOn(true);
    t->SetIsOn(true);
    t->SetIsOnWithoutNotify(false);
    ASSERT_TRUE(s.ui.Click("Canvas/Check"));
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(t->isOn());
    t->SetInteractable(false);
    // Click still returns true here, so its result tells that the object was reached, not that the
    // toggle changed.
    ASSERT_TRUE(s.ui.Click("Canvas/Check"));
    EXPECT_TRUE(t->isOn()) << "a non-interactable toggle ignores clicks";
}

TEST(Toggle, JoiningAGroupAtRunTimeSwitchesTheOthersOff) {
    ToggleScene s(2);
    auto* extra = s.AddImage("Extra", {300, 300, 50, 50})->gameObject()->AddComponent<Toggle>();
    extra->SetIsOnWithoutNotify(true);
    // T0 and the newcomer are both on at this moment; the one joining wins and T0 is switched off.
    extra->SetGroup(s.group);
    EXPECT_FALSE(s.toggles[0]->isOn());
    EXPECT_EQ(s.group->GetFirstActiveToggle(), extra);
    // Leaving with a null group also removes the toggle from the group's list, back to the
    // original two.
    extra->SetGroup(nullptr);
    EXPECT_EQ(s.group->toggles().size(), 2u);
}

}  // namespace
}  // namespace engine::ui
