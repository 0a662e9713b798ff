/*
 * Checks where the Escape and Enter keys go when windows, popups and screens lie on top of each
 * other. The scene puts the navigation component on a hub object, and a helper adds full-screen
 * dialogs whose buttons note their presses in one list, so a test can read which button a key
 * reached and in what order. What is added later lies in front and is asked first. Keys are fed
 * through simulated input, one frame down and one frame up. Text fields and open lists may take a
 * key before the navigation sees it.
 */
#include "src/ui/back_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/ui/dialog_keys.h"
#include "src/ui/popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/window.h"
#include "src/ui/zeltor_screen.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;
using engine::input::KeyCode;

// Entries have the form "Window/BackButton", the object's name and the button's name, so equally
// named buttons on different dialogs can be told apart.
struct BackScene : engine::ui::test::UiScene {
    std::vector<std::string> pressed;

    BackScene() { engine::GameObject::Create("Hub")->AddComponent<ZeltorKorvo::UI::BackNavigation>(); }

    // A full-screen object with component T and the named buttons, which record their presses.
    template <class T>
    T* Add(const std::string& name, std::vector<std::string> buttons) {
        auto* rt = Place(name, Rect(0, 0, 540, 960));
        auto* component = rt->gameObject()->AddComponent<T>();
        // Buttons are 60 high and start 80 apart, at 20, 100 and so on, so they do not overlap.
        float y = 20;
        for (const std::string& b : buttons) {
            auto* button = AddImage(b, rt, Rect(20, y, 200, 60))->gameObject()->AddComponent<engine::ui::Button>();
            // The label is built now and owned by the listener, because name and b are gone by the
            // time a button is pressed. The scene must outlive its buttons, since the listener
            // writes to it.
            button->onClick.AddListener([this, label = name + "/" + b] { pressed.push_back(label); });
            y += 80;
        }
        return component;
    }

    // The second frame with the key up matters: without it, the next press of the same key would
    // not count as a new one.
    void Press(KeyCode key) {
        ui.input().KeyDown(key);
        harness.StepFrame();
        ui.input().KeyUp(key);
        harness.StepFrame();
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
    // Escape was used up by hiding the front popup, so nothing below it was pressed.
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(s.pressed.empty());
    // Cancel before OK; the popup's own handler closes it.
    s.Escape();
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"FirstPopup/CancelButton"}));
    // The listeners here just record the press and close nothing, so the test hides the popup
    // itself, as a real cancel handler would, before the window below gets its turn.
    first->gameObject()->SetActive(false);
    s.Escape();
    EXPECT_EQ(s.pressed.back(), "Window/BackButton");
}

TEST(BackNavigation, AHiddenOrDisabledBackButtonIsNotPressedAndTheKeyGoesNoFurther) {
    BackScene s;
    s.Add<ZeltorKorvo::Panels::Window>("Below", {"BackButton"});
    auto* window = s.Add<ZeltorKorvo::Panels::Window>("Window", {"BackButton", "CloseButton"});
    auto* back = window->transform()->Find("BackButton")->gameObject();
    // Hidden, not removed: the window still has a child called BackButton, and the navigation must
    // look at whether it is shown before choosing it.
    back->SetActive(false);
    s.harness.StepFrame();
    s.Escape();
    // The shown close button serves when the back button is hidden.
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Window/CloseButton"}));
    // Now the back button is hidden and the close button cannot be used, so this window has
    // nothing to press and the key moves on to the window below.
    window->transform()->Find("CloseButton")->gameObject()->GetComponent<engine::ui::Button>()->SetInteractable(false);
    s.Escape();
    // A window that cannot go back passes the key to the one below it.
    EXPECT_EQ(s.pressed.back(), "Below/BackButton");
}

TEST(BackNavigation, EndOfGamePopupsLeaveByTheirExitButton) {
    BackScene s;
    // The popup offers no cancel or close button. Replay comes first in the list but must not be
    // taken for a way out.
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
    // The text component is assigned by hand, since the field is put together in code.
    field->textComponent = s.Place("Text", rt, Rect(0, 0, 300, 60))->gameObject()->AddComponent<engine::ui::Text>();
    s.harness.StepFrame();
    field->ActivateInputField();
    s.harness.StepFrame();
    s.Escape();
    // The first Escape only ends the editing. The window must not react to the same key press, or
    // the user would leave the form while meaning to leave the field; the second Escape then goes
    // back.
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
    // The visited order is what going back relies on, so Home has to be shown before Detail. The
    // stepped second gives the change of screens time to finish.
    manager->ChangeTo("Home");
    s.harness.StepSeconds(1.0f);
    // The first screen has nowhere to go back to.
    EXPECT_FALSE(ZeltorKorvo::UI::BackNavigation::GoBack());
    manager->ChangeTo("Detail");
    s.harness.StepSeconds(1.0f);
    ASSERT_EQ(manager->GetCurrentScreen(), detail);
    s.Escape();
    s.harness.StepSeconds(1.0f);
    // Detail has no back button of its own, so Escape falls through to the screen manager, which
    // returns to Home and switches Detail off.
    EXPECT_EQ(manager->GetCurrentScreen(), home);
    EXPECT_TRUE(home->gameObject()->activeInHierarchy());
    EXPECT_FALSE(detail->gameObject()->activeInHierarchy());
}

TEST(BackNavigation, EnterPressesTheTopMostPopupsDefaultAndNeverOneBelowIt) {
    BackScene s;
    auto* window = s.Add<ZeltorKorvo::Panels::Window>("Window", {"SaveButton"});
    // The window is told its default button, whereas the popup below is given none and its
    // OkButton is still pressed on Enter.
    window->defaultButton = window->transform()->Find("SaveButton")->gameObject()->GetComponent<engine::ui::Button>();
    auto* message = s.Add<ZeltorKorvo::Popup>("Message", {"CancelButton", "OkButton"});
    s.harness.StepFrame();
    s.Press(KeyCode::Return);
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Message/OkButton"}));
    // A popup without a default button keeps Enter from the window below.
    message->transform()->Find("OkButton")->gameObject()->SetActive(false);
    s.Press(KeyCode::KeypadEnter);
    // The count stays at 1: the popup has lost its default, yet it lies in front, so the window's
    // save button must not answer a key that the user aimed at the popup.
    EXPECT_EQ(s.pressed.size(), 1u);
    message->gameObject()->SetActive(false);
    s.Press(KeyCode::Return);
    EXPECT_EQ(s.pressed.back(), "Window/SaveButton");
}

TEST(BackNavigation, AScreenPopupWithoutButtonsHidesOnEscapeAndKeepsTheScreen) {
    BackScene s;
    auto* manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    auto* home = s.Add<ZeltorScreen>("Home", {});
    auto* detail = s.Add<ZeltorScreen>("Detail", {"BackButton"});
    manager->AddScreen("Home", home);
    manager->AddScreen("Detail", detail);
    manager->ChangeTo("Home");
    // Follows the first change without a frame in between; Detail ends up as the current screen.
    manager->ChangeTo("Detail");
    s.harness.StepSeconds(1.0f);
    // Placed after the screens and therefore in front of them. It is neither a window nor a popup;
    // DialogKeys is what makes it take part in the key handling.
    auto* overlay = s.Place("Overlay", Rect(0, 0, 540, 960));
    overlay->gameObject()->AddComponent<engine::ui::Image>();
    auto* keys = overlay->gameObject()->AddComponent<ZeltorKorvo::UI::DialogKeys>();
    s.harness.StepFrame();
    s.Escape();
    EXPECT_FALSE(keys->gameObject()->activeSelf());
    EXPECT_TRUE(s.pressed.empty());
    // Escape went into hiding the overlay, so neither Detail's back button nor the screen manager
    // may have acted on it.
    EXPECT_EQ(manager->GetCurrentScreen(), detail);
    // A wait that ends by itself stays through Escape, and the screen below does not move.
    keys->hidesOnEscape = false;
    keys->gameObject()->SetActive(true);
    s.Escape();
    // With hidesOnEscape off the overlay stays, but it still swallows the key, so the screen
    // behind it cannot be left during the wait.
    EXPECT_TRUE(keys->gameObject()->activeSelf());
    EXPECT_TRUE(s.pressed.empty());
    keys->gameObject()->SetActive(false);
    s.Escape();
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Detail/BackButton"}));
}

TEST(BackNavigation, ReturnThatAFieldOrAnOpenListTookPressesNoDefault) {
    BackScene s;
    auto* window = s.Add<ZeltorKorvo::Panels::Window>("Window", {"SaveButton"});
    window->defaultButton = window->transform()->Find("SaveButton")->gameObject()->GetComponent<engine::ui::Button>();
    auto* rt = s.Place("Notes", Rect(20, 500, 300, 120));
    auto* notes = rt->gameObject()->AddComponent<engine::ui::InputField>();
    notes->textComponent = s.Place("Text", rt, Rect(0, 0, 300, 120))->gameObject()->AddComponent<engine::ui::Text>();
    // The line type decides who gets Return: in this mode the field adds a line break, so "a"
    // becomes "a\n" and the window's default stays untouched.
    notes->lineType = engine::ui::InputField::LineType::MultiLineNewline;
    auto* listRect = s.AddImage("Choice", s.canvasRect(), Rect(20, 700, 300, 60));
    auto* choice = listRect->gameObject()->AddComponent<engine::ui::Dropdown>();
    choice->AddOptions(std::vector<std::string>{"one", "two"});
    s.harness.StepFrame();
    // A multi-line field takes Return as a line break.
    notes->ActivateInputField();
    s.harness.StepFrame();
    s.ui.input().TypeText("a");
    s.Press(KeyCode::Return);
    EXPECT_EQ(notes->text(), "a\n");
    EXPECT_TRUE(s.pressed.empty());
    // Ends the editing, so that the field no longer competes for the keys sent to the list.
    notes->DeactivateInputField();
    // An open list takes Return to pick and Escape to close, and nothing behind it moves.
    choice->Show();
    s.harness.StepFrame();
    // Moves the highlight from the first option to the second; Return then picks it, which gives
    // the value 1 and closes the list.
    s.Press(KeyCode::DownArrow);
    s.Press(KeyCode::Return);
    EXPECT_EQ(choice->value(), 1);
    EXPECT_FALSE(choice->IsExpanded());
    choice->Show();
    s.harness.StepFrame();
    // Closing the list uses up this Escape, so the window behind it gets no key until the list is
    // gone.
    s.Escape();
    EXPECT_FALSE(choice->IsExpanded());
    EXPECT_TRUE(s.pressed.empty());
    // With nothing taking it, Return sends the window.
    s.Press(KeyCode::Return);
    EXPECT_EQ(s.pressed, (std::vector<std::string>{"Window/SaveButton"}));
}

}  // namespace
