#include "src/ui/back_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/ui/popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/window.h"
#include "src/ui/zeltor_screen.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;
using engine::input::KeyCode;

struct BackScene : engine::ui::test::UiScene {
    std::vector<std::string> pressed;

    BackScene() { engine::GameObject::Create("Hub")->AddComponent<ZeltorKorvo::UI::BackNavigation>(); }

    // A full-screen object with component T and the named buttons, which record their presses.
    template <class T>
    T* Add(const std::string& name, std::vector<std::string> buttons) {
        auto* rt = Place(name, Rect(0, 0, 540, 960));
        auto* component = rt->gameObject()->AddComponent<T>();
        float y = 20;
        for (const std::string& b : buttons) {
            auto* button = AddImage(b, rt, Rect(20, y, 200, 60))->gameObject()->AddComponent<engine::ui::Button>();
            button->onClick.AddListener([this, label = name + "/" + b] { pressed.push_back(label); });
            y += 80;
        }
        return component;
    }

    void Escape() {
        ui.input().KeyDown(KeyCode::Escape);
        harness.StepFrame();
        ui.input().KeyUp(KeyCode::Escape);
        harness.StepFrame();
    }
};

TEST(BackNavigation, EscapeGoesToTheTopMostPopupThenToTheWindowBelow) {
    BackScene s;
    s.Add<ZeltorKorvo::Panels::Window>("Window", {"BackButton"});
    auto* first = s.Add<ZeltorKorvo::Popup>("FirstPopup", {"OkButton", "CancelButton"});
    auto* second = s.Add<ZeltorKorvo::Popup>("SecondPopup", {});
    s.harness.StepFrame();
    // The later popup is drawn in front: without a button of its own it is hidden.
    s.Escape();
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(s.pressed.empty());
    // Cancel before OK; the popup's own handler closes it.
    s.Escape();
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"FirstPopup/CancelButton"}));
    first->gameObject()->SetActive(false);
    s.Escape();
    EXPECT_EQ(s.pressed.back(), "Window/BackButton");
}

TEST(BackNavigation, AHiddenOrDisabledBackButtonIsNotPressedAndTheKeyGoesNoFurther) {
    BackScene s;
    s.Add<ZeltorKorvo::Panels::Window>("Below", {"BackButton"});
    auto* window = s.Add<ZeltorKorvo::Panels::Window>("Window", {"BackButton", "CloseButton"});
    auto* back = window->transform()->Find("BackButton")->gameObject();
    back->SetActive(false);
    s.harness.StepFrame();
    s.Escape();
    // The shown close button serves when the back button is hidden.
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Window/CloseButton"}));
    window->transform()->Find("CloseButton")->gameObject()->GetComponent<engine::ui::Button>()->SetInteractable(false);
    s.Escape();
    // A window that cannot go back passes the key to the one below it.
    EXPECT_EQ(s.pressed.back(), "Below/BackButton");
}

TEST(BackNavigation, EndOfGamePopupsLeaveByTheirExitButton) {
    BackScene s;
    s.Add<ZeltorKorvo::Popup>("Leaderboard", {"ReplayButton", "ExitButton"});
    s.harness.StepFrame();
    s.Escape();
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Leaderboard/ExitButton"}));
}

TEST(BackNavigation, EscapeThatEndsATextFieldsEditingGoesNoFurther) {
    BackScene s;
    s.Add<ZeltorKorvo::Panels::Window>("Window", {"BackButton"});
    auto* rt = s.Place("Field", Rect(20, 500, 300, 60));
    auto* field = rt->gameObject()->AddComponent<engine::ui::InputField>();
    field->textComponent = s.Place("Text", rt, Rect(0, 0, 300, 60))->gameObject()->AddComponent<engine::ui::Text>();
    s.harness.StepFrame();
    field->ActivateInputField();
    s.harness.StepFrame();
    s.Escape();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(s.pressed.empty());
    s.Escape();
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Window/BackButton"}));
}

TEST(BackNavigation, AScreenWithoutABackButtonGoesToThePreviousScreen) {
    BackScene s;
    auto* manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    auto* home = s.Add<ZeltorScreen>("Home", {});
    auto* detail = s.Add<ZeltorScreen>("Detail", {});
    manager->AddScreen("Home", home);
    manager->AddScreen("Detail", detail);
    manager->ChangeTo("Home");
    s.harness.StepSeconds(1.0f);
    // The first screen has nowhere to go back to.
    EXPECT_FALSE(ZeltorKorvo::UI::BackNavigation::GoBack());
    manager->ChangeTo("Detail");
    s.harness.StepSeconds(1.0f);
    ASSERT_EQ(manager->GetCurrentScreen(), detail);
    s.Escape();
    s.harness.StepSeconds(1.0f);
    EXPECT_EQ(manager->GetCurrentScreen(), home);
    EXPECT_TRUE(home->gameObject()->activeInHierarchy());
    EXPECT_FALSE(detail->gameObject()->activeInHierarchy());
}

}  // namespace
