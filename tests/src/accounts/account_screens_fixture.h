// The fixture of the screen UI's accounts screens, driven by clicks against the stand-in
// service; shared by the sources that test them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/reachability.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/accounts/app_accounts.h"
#include "src/accounts/screens/create_user.h"
#include "src/accounts/screens/edit_user_profile.h"
#include "src/accounts/screens/forgot_password_screen.h"
#include "src/accounts/screens/grade_select_screen.h"
#include "src/accounts/screens/language_widget.h"
#include "src/accounts/screens/login_screen.h"
#include "src/accounts/screens/profile_drawer_builder.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/accounts/screens/user_profile_widget.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/accounts/screens/start_screen.h"
#include "src/ui/confirmation_popup.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/web/web_api.h"
#include "src/data/i_persistance.h"
#include "src/data/user.h"
#include "src/ui/loading_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/served_app.h"

namespace account_screens_test {


using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::LoginScreen;

// Boots the app against a test server and gives tests helpers that act as a user would, by
// clicking and typing at canvas paths. SetUp() leaves the start screen showing and the screen
// manager stored in a field that the screen checks read, so those helpers work only after it has
// succeeded. The sign-in helpers build on each other: one takes raw credentials, one looks them up
// by role, and one carries a student on through the grade choice. Their fatal assertions leave
// only the helper itself, so a caller has to wrap each call in ASSERT_NO_FATAL_FAILURE to stop
// with it.
class AccountScreensTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::BootServed(h, server, ZeltorKorvo::UI::NewStartScene::kName));
        // The manager is looked up only once the scene is active, and Shows() may run only after
        // the null check below, because it dereferences the pointer.
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 100));
        manager = engine::Object::FindObjectOfType<ScreenManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(WaitFor([this] { return Shows(AccountScreenName::Start); }, 100));
        // The screens of the signed-in roads belong to other menus; plain stand-ins take
        // their names here, so that the routing can be seen.
        for (const char* name : {AccountScreenName::GameSelection, AccountScreenName::ResourceList,
                                 AccountScreenName::TeacherDashboard, AccountScreenName::ParentClass}) {
            if (manager->GetScreenByName(name) != nullptr) continue;
            auto* object = engine::GameObject::Create<engine::ui::RectTransform>(name, ui::Find("Canvas")->transform());
            object->SetActive(false);
            manager->AddScreen(name, object->AddComponent<ZeltorScreen>());
        }
    }

    // Inside the fixture this name hides the engine's namespace, which is why engine types are
    // written out as engine::ui.
    struct ui {
        static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    };

    // Tests the current moment without waiting. An unregistered name gives false, since the
    // current screen is checked for null before the two pointers are compared.
    bool Shows(const std::string& name) const {
        ZeltorScreen* current = manager->GetCurrentScreen();
        return current != nullptr && current == manager->GetScreenByName(name) && current->gameObject()->activeSelf();
    }

    // Waits until the named screen is the one shown.
    bool Lands(const std::string& name) {
        return WaitFor([&] { return Shows(name); }, 2000);
    }

    // Dismisses the message box, which covers the screen while it shows.
    void Dismiss() {
        // Settle() lets the click take effect before the popup's state is read. The last check is
        // an EXPECT, so a popup that stays open fails the test but lets it run on.
        ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
        Settle(30);
        EXPECT_FALSE(SimplePopup::instance->Popup->activeSelf());
    }

    // The body must match exactly, and a missing popup counts as not showing. It doesn't wait, so
    // a message that arrives later needs WaitFor() around this call.
    bool PopupShows(const std::string& body) const {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup != nullptr && popup->Popup->activeInHierarchy() && popup->PopupBody->text() == body;
    }

    // Must start on the start screen. It returns right after the login click without checking the
    // outcome, so it serves refused credentials as well; the caller waits for whatever should
    // follow.
    void SignIn(const std::string& username, const std::string& password) {
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", username));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", password));
        ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    }

    void SignInSeeded(const std::string& role) {
        const auto& account = server.config().seedAccounts.at(role);
        SignIn(account.username, account.password);
    }

    // Signs the seeded student in and picks the grade button (e.g. "Grade1") on the way
    // to the game picker.
    void SignInStudentToPicker(const std::string& gradeButton) {
        // Without this wrapper a failed sign-in would run on into the wait for the grade screen.
        ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        // "Grade1" clicks "Canvas/GradeSelectScreen/Grade1"; the choice is then confirmed with the
        // continue button.
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/" + gradeButton));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    }

    // The login button must exist at this path, as the lookup result is used directly.
    engine::ui::Button* LoginButton() {
        return ui::Find("Canvas/LoginScreen/LoginButton")->GetComponent<engine::ui::Button>();
    }

    ScreenManager* manager = nullptr;
};

}  // namespace account_screens_test
