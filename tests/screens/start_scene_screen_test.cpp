// The start scene's windows and popups as a person meets them on the 540x960 screen, in
// each language: readable (contrast), reachable (control sizes), nothing drawn astray, a
// way back from everywhere by the Escape key, and the login form driven by the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/accounts/login_window.h"
#include "src/accounts/forgot_password_window.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "engine/testing/fake_platform.h"
#include "tests/screens/screen_player.h"
#include "tests/screens/start_scene_support.h"

namespace {

using engine::input::KeyCode;
using zeltor_screens::ScreenPlayer;

// Walks through the start scene by clicks and keys and checks what is shown after each move. SetUp
// boots to the start window and switches the language, so each test begins from the same place.
// Db, Current, Canvas and Find look objects up afresh at each call, so they follow the window
// changes a test makes. Press plays one whole keystroke, and ExpectTidy saves a picture and
// examines the entire canvas. Steps within a test build on each other, so their order matters.
class StartSceneScreen : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // If this fails fatally, GoogleTest skips the test body, so the tests can use Db() without
        // checking it again.
        ASSERT_NO_FATAL_FAILURE(zeltor_screens::BootToStartWindow(screen));
        LocalizationManger::instance()->ChangeLanguage(GetParam());
        // The frames let the windows take on the new language before a test looks at them.
        screen.StepFrames(2);
    }

    static ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }
    static engine::GameObject* Current() { return ZeltorKorvo::ZeltorLibUI::WindowManager->currentWindow.Get(); }
    // The canvas is found as the parent of the start window, so checks made from it also cover the
    // windows and lists that lie beside that window.
    static engine::GameObject* Canvas() { return Db().Start->transform()->parent()->gameObject(); }
    static engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
        // A path that is not found gives null instead of a crash, so a test can assert on the
        // result.
        engine::Transform* t = root->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }

    void Press(KeyCode key) {
        // The key stays down for one frame and is up for the next, so the game sees both changes
        // and two presses in a row count as two.
        screen.input().KeyDown(key);
        screen.StepFrame();
        screen.input().KeyUp(key);
        screen.StepFrame();
    }

    // Captures the screen and checks every text and control of the canvas.
    void ExpectTidy(const std::string& name) {
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Capture(name + "_" + GetParam() + ".png"));
        // The whole canvas is examined, not just the window named, so anything an earlier step
        // left open is judged too.
        screen.ExpectTidy(Canvas());
    }

    ScreenPlayer screen;
    engine::testing::FakePlatform platform;
};

// The blocks share one running scene. Those that open something over the start window close it
// again before the next block, and the last two move on to other windows.
TEST_P(StartSceneScreen, EveryWindowAndPopupIsReadableAndReachable) {
    {
        SCOPED_TRACE("start window");
        ExpectTidy("start");
    }
    {
        SCOPED_TRACE("language list open");
        auto* dropdown = Find(Db().Start.Get(), "LanguageDropdown");
        ASSERT_TRUE(screen.Click(dropdown));
        // The open list is looked up directly under the canvas, not below the dropdown that opened
        // it.
        auto* list = Find(Canvas(), "Dropdown List");
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(list)));
        ExpectTidy("language_list");
        for (auto* text : list->GetComponentsInChildren<engine::ui::Text>()) {
            // Font size times pixels per unit gives the height on the screen: size 24 at 0.75
            // comes to 18, the smallest accepted.
            EXPECT_GE(static_cast<float>(text->fontSize()) * text->pixelsPerUnit(), 18.0f) << text->text();
        }
        dropdown->GetComponent<engine::ui::Dropdown>()->Hide();
        screen.StepFrame();
    }
    {
        SCOPED_TRACE("processing over the start window");
        ZeltorKorvo::ZeltorLibUI::LoadingWidget()->Show(LocalizationManger::Localize("processing"), false);
        ExpectTidy("processing");
        ZeltorKorvo::ZeltorLibUI::LoadingWidget()->Hide();
    }
    {
        SCOPED_TRACE("notification popup");
        ZeltorKorvo::ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("forgot_password_sent"));
        ExpectTidy("notification");
        Db().NotificationPopup->SetActive(false);
    }
    {
        SCOPED_TRACE("login window with its error");
        ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().Login.Get());
        screen.StepFrame();
        // Nothing has been typed into the form, so the click is expected to bring up the error
        // message instead of sending the login.
        ASSERT_TRUE(screen.Click(Find(Db().Login.Get(), "LoginButton")));
        ASSERT_TRUE(Find(Db().Login.Get(), "ErrorMessage")->activeInHierarchy());
        ExpectTidy("login_error");
    }
    {
        SCOPED_TRACE("forgot password window with its error");
        ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().ForgotPassword.Get());
        screen.StepFrame();
        // Submitted with nothing typed, so that the window is examined in the state that follows a
        // refused form.
        ASSERT_TRUE(screen.Click(Find(Db().ForgotPassword.Get(), "SubmitButton")));
        ExpectTidy("forgot_password_error");
    }
}

TEST_P(StartSceneScreen, EscapeGoesBackFromEveryWindowAndPopup) {
    // Sign up's window is not built yet, but it has a visible way back.
    ASSERT_TRUE(screen.Click(Find(Db().Start.Get(), "SignUpButton")));
    ASSERT_EQ(Current(), Db().RoleRegistrationWindow.Get());
    auto* back = Find(Db().RoleRegistrationWindow.Get(), "BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(back)));
    Press(KeyCode::Escape);
    EXPECT_EQ(Current(), Db().Start.Get());
    // The manager's current window and the visible state are checked separately, because one could
    // change without the other.
    EXPECT_TRUE(Db().Start->activeInHierarchy());
    EXPECT_FALSE(Db().RoleRegistrationWindow->activeInHierarchy());

    ASSERT_TRUE(screen.Click(Find(Db().Start.Get(), "LoginButton")));
    ASSERT_EQ(Current(), Db().Login.Get());
    ASSERT_TRUE(screen.Click(Find(Db().Login.Get(), "ForgotPasswordButton")));
    ASSERT_EQ(Current(), Db().ForgotPassword.Get());
    // A popup in front closes first; the window below stays.
    ZeltorKorvo::ZeltorLibUI::Popups->ShowNotificationMessage("Hello");
    screen.StepFrame();
    ASSERT_TRUE(Db().NotificationPopup->activeInHierarchy());
    // Two presses are needed from here: the first may close only the popup, and the second may
    // then leave the window.
    Press(KeyCode::Escape);
    EXPECT_FALSE(Db().NotificationPopup->activeInHierarchy());
    EXPECT_EQ(Current(), Db().ForgotPassword.Get());
    Press(KeyCode::Escape);
    EXPECT_EQ(Current(), Db().Login.Get());
    // Escape in a text field ends its editing only.
    auto* username = Db().Login->GetComponent<ZeltorKorvo::Panels::LoginWindow>()->username.Get();
    // The field is focused without a click, and a frame passes so that the focus is in effect
    // before Escape arrives.
    username->ActivateInputField();
    screen.StepFrame();
    Press(KeyCode::Escape);
    EXPECT_FALSE(username->isFocused());
    EXPECT_EQ(Current(), Db().Login.Get());
    // With the field no longer focused, the same key now acts on the window and leads back to the
    // start.
    Press(KeyCode::Escape);
    EXPECT_EQ(Current(), Db().Start.Get());
    // The start window is the first one: Escape leaves it open.
    Press(KeyCode::Escape);
    EXPECT_EQ(Current(), Db().Start.Get());
    EXPECT_TRUE(Db().Start->activeInHierarchy());
}

TEST_P(StartSceneScreen, TheLoginFormTakesTheKeyboard) {
    ASSERT_TRUE(screen.Click(Find(Db().Start.Get(), "LoginButton")));
    auto* login = Db().Login->GetComponent<ZeltorKorvo::Panels::LoginWindow>();
    engine::ui::InputField* username = login->username.Get();
    engine::ui::InputField* password = login->password.Get();
    // Typed text goes to the focused field, so the focus is asserted before anything is typed.
    ASSERT_TRUE(screen.Click(username->gameObject()));
    ASSERT_TRUE(username->isFocused());
    // A caret in the text's colour blinks after what is typed.
    screen.input().TypeText("amy");
    screen.StepFrame();
    EXPECT_EQ(username->text(), "amy");
    ASSERT_NE(username->caret(), nullptr);
    // The caret is hidden during part of its blink, so its place is measured only once it is seen
    // to be active.
    ASSERT_TRUE(screen.RunUntil([&] { return username->caret()->gameObject()->activeInHierarchy(); }, 60));
    const engine::Rect caret = ScreenPlayer::ScreenRect(username->caret()->gameObject());
    const engine::Rect ink = ScreenPlayer::InkBox(username->textComponent.Get());
    // The caret belongs at the right edge of the letters: with ink starting at 100 and 40 wide,
    // its x may lie from 137 to 143.
    EXPECT_NEAR(caret.x, ink.x + ink.width, 3.0f);
    EXPECT_GE(caret.height, ink.height * 0.8f);
    // Having been seen on, the caret also has to be seen off; one that merely stays lit fails.
    EXPECT_TRUE(screen.RunUntil([&] { return !username->caret()->gameObject()->activeInHierarchy(); }, 60)) << "blinks";
    // Tab moves to the password; Shift+Tab back; Tab again.
    Press(KeyCode::Tab);
    EXPECT_FALSE(username->isFocused());
    EXPECT_TRUE(password->isFocused());
    // Shift is held around the whole Tab press and released afterwards, so Tab is seen with Shift
    // down.
    screen.input().KeyDown(KeyCode::LeftShift);
    Press(KeyCode::Tab);
    screen.input().KeyUp(KeyCode::LeftShift);
    screen.StepFrame();
    EXPECT_TRUE(username->isFocused());
    // Only an active caret in the password field fails this; a field that has no caret object yet
    // passes.
    EXPECT_FALSE(username->caret() != nullptr && password->caret() != nullptr &&
                 password->caret()->gameObject()->activeInHierarchy());
    Press(KeyCode::Tab);
    ASSERT_TRUE(password->isFocused());
    // Enter with the password still empty keeps the focus there and sends nothing.
    Press(KeyCode::Return);
    EXPECT_TRUE(password->isFocused());
    // The loading widget is the sign that a form was sent, so it has to stay hidden here and
    // appear after the complete form below.
    EXPECT_FALSE(Db().LoadingWidget->activeInHierarchy());
    // Enter with both filled sends the form: the wait shows.
    screen.input().TypeText("secret");
    screen.StepFrame();
    // Both log expectations are in place before Return starts the login attempt.
    screen.ExpectLog(engine::LogLevel::Warning, "");
    screen.ExpectLog(engine::LogLevel::Error, "");
    Press(KeyCode::Return);
    // Losing the focus sets this case apart from the refused one above, where the field kept it.
    EXPECT_FALSE(password->isFocused());
    EXPECT_TRUE(Db().LoadingWidget->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Languages, StartSceneScreen, ::testing::Values("en", "es"));

}  // namespace
