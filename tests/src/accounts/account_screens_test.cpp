// The screen UI's accounts screens by clicks against the stand-in service: the start
// screen, login and the routing by role, the grade choice, the guest, password reset.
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

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::LoginScreen;

class AccountScreensTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(zeltor_test::BootServed(h, server, ZeltorKorvo::UI::NewStartScene::kName));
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

    struct ui {
        static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    };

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
        ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
        Settle(30);
        EXPECT_FALSE(SimplePopup::instance->Popup->activeSelf());
    }

    bool PopupShows(const std::string& body) const {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup != nullptr && popup->Popup->activeInHierarchy() && popup->PopupBody->text() == body;
    }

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
        ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/" + gradeButton));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    }

    engine::ui::Button* LoginButton() {
        return ui::Find("Canvas/LoginScreen/LoginButton")->GetComponent<engine::ui::Button>();
    }

    ScreenManager* manager = nullptr;
};

TEST_F(AccountScreensTest, EachRoleLandsOnItsFirstScreen) {
    for (const auto& [role, screen] : {std::pair<std::string, std::string>{"teacher", AccountScreenName::TeacherDashboard},
                                       {"parent", AccountScreenName::ParentClass},
                                       {"student", AccountScreenName::GradeSelect}}) {
        SCOPED_TRACE(role);
        ASSERT_NO_FATAL_FAILURE(SignInSeeded(role));
        EXPECT_TRUE(Lands(screen));
        EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
        // Signing out leaves nothing of the user behind; the start screen asks for no resume.
        App::reference->authService->Logout();
        App::reference->persistance->ClearUserSession();
        EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
        manager->ChangeTo(AccountScreenName::Start);
        ASSERT_TRUE(Lands(AccountScreenName::Start));
    }
}

// The screen UI has no error window of its own: an error for which no screen has its own
// words (a refused request nobody waits for) is told in the message box.
TEST_F(AccountScreensTest, AnErrorWithoutAnErrorWindowIsToldInTheMessageBox) {
    ASSERT_NE(ZeltorKorvo::ZeltorLibUI::Popups, nullptr);
    ZeltorKorvo::ZeltorLibUI::Popups->ShowErrorPopup("");
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("error_occured")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ZeltorKorvo::ZeltorLibUI::Popups->ShowErrorPopup("The class room was not saved.");
    EXPECT_TRUE(PopupShows("The class room was not saved."));
    // A message on screen is not covered by a later, vaguer one.
    ZeltorKorvo::ZeltorLibUI::Popups->ShowErrorPopup("");
    EXPECT_TRUE(PopupShows("The class room was not saved."));
}

TEST_F(AccountScreensTest, AStudentChoosesAGradeOnceAndSkipsTheChoiceAfterwards) {
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
    auto* screen = manager->GetScreen<ZeltorKorvoGames::UI::Screens::GradeSelectScreen>();
    auto* next = screen->continueButton.Get();
    // Nothing chosen yet: Continue does nothing and stores nothing.
    EXPECT_FALSE(next->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    Settle(20);
    EXPECT_TRUE(Shows(AccountScreenName::GradeSelect));
    EXPECT_EQ(App::reference->persistance->GetSelectedGrade(), -10);

    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade6"));
    EXPECT_TRUE(next->interactable());
    EXPECT_TRUE(screen->SelectedGradeRing->activeSelf());
    EXPECT_EQ(screen->SelectedGradeRing->transform()->parent(), ui::Find("Canvas/GradeSelectScreen/Grade6")->transform());
    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    EXPECT_EQ(App::reference->persistance->GetSelectedGrade(), 13);

    // The next login on this device goes straight on; with a saved game, to its list.
    App::reference->authService->Logout();
    manager->ChangeTo(AccountScreenName::Start);
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    App::reference->persistance->SaveGame(GameID::quizmore);
    App::reference->authService->Logout();
    manager->ChangeTo(AccountScreenName::Start);
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    EXPECT_TRUE(Lands(AccountScreenName::ResourceList));
}

TEST_F(AccountScreensTest, AWrongPasswordTellsSoAndTheButtonWorksAgain) {
    // The web layer's own report of a refused request.
    h.ExpectLog(engine::LogLevel::Error, "400 Bad Request");
    h.ExpectLog(engine::LogLevel::Warning, "400 Bad Request");
    const auto& account = server.config().seedAccounts.at("teacher");
    ASSERT_NO_FATAL_FAILURE(SignIn(account.username, "not-the-password"));
    EXPECT_FALSE(LoginButton()->interactable());
    ASSERT_TRUE(WaitFor([&] { return PopupShows(LocalizationManger::Localize("invalid_credentials")); }));
    EXPECT_TRUE(LoginButton()->interactable());
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
}

TEST_F(AccountScreensTest, MissingFieldsAreNamedAndNothingIsSent) {
    const int before = RequestsTo("token");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("missing_username")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", "someone"));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("missing_password")));
    Settle(10);
    EXPECT_EQ(RequestsTo("token"), before);
    EXPECT_TRUE(LoginButton()->interactable());
}

TEST_F(AccountScreensTest, AnOfflineLoginIsReportedAndTheButtonWorksAgain) {
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    EXPECT_TRUE(WaitFor([&] { return PopupShows(LocalizationManger::Localize("no_connection")); }, 50));
    EXPECT_TRUE(LoginButton()->interactable());
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
}

TEST_F(AccountScreensTest, ALoginWithoutReplyIsReportedAndTheButtonWorksAgain) {
    zeltor::service::FaultRule hold;
    hold.path = "o/token/";
    hold.hold = true;
    server.faults().Add(hold);
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("o/token/") == 1; }));
    EXPECT_FALSE(LoginButton()->interactable());
    h.StepSeconds(LoginScreen::kReplySeconds + 1.0f);
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("no_connection")));
    EXPECT_TRUE(LoginButton()->interactable());
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    server.faults().Release("o/token/");
    Settle(30);
}

TEST_F(AccountScreensTest, AGuestIsSignedInWithTheGuestAccount) {
    const int before = RequestsTo("token");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    auto session = App::reference->persistance->LoadSessionData();
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->userType, "student");
    EXPECT_NE(session->userType, "teacher");
    EXPECT_NE(session->userType, "parent");
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().isGuest());
    EXPECT_EQ(RequestsTo("token"), before + 1);
}

// Without a connection the guest still gets the picker, with the games kept on the device.
TEST_F(AccountScreensTest, AnOfflineGuestGetsThePickerWithoutSigningIn) {
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = true;
    const int before = RequestsTo("token");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
    EXPECT_EQ(RequestsTo("token"), before);
}

TEST_F(AccountScreensTest, TheResetMailIsAskedForAndConfirmed) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/ForgotPasswordButton"));
    ASSERT_TRUE(Lands(AccountScreenName::ForgotPassword));
    ASSERT_TRUE(Ui().Type("Canvas/ForgotPasswordScreen/Username", "student mika"));
    const auto& account = server.config().seedAccounts.at("student");
    ASSERT_TRUE(Ui().Type("Canvas/ForgotPasswordScreen/Email", account.username + "@example.org"));
    ASSERT_TRUE(Ui().Click("Canvas/ForgotPasswordScreen/SubmitButton"));
    EXPECT_TRUE(PopupShows("Invalid Username"));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // The fields keep what was typed; the user name is typed anew.
    ui::Find("Canvas/ForgotPasswordScreen/Username")->GetComponent<engine::ui::InputField>()->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/ForgotPasswordScreen/Username", account.username));
    ASSERT_TRUE(Ui().Click("Canvas/ForgotPasswordScreen/SubmitButton"));
    ASSERT_TRUE(WaitFor([] {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup->Popup->activeSelf();
    }));
    SimplePopup* popup = SimplePopup::instance.Get();
    // A mail was asked for, nothing was reset yet: the message says so.
    EXPECT_EQ(popup->popupTitle->text(), LocalizationManger::Localize("reset_mail_sent_title"));
    EXPECT_EQ(popup->PopupBody->text(), LocalizationManger::Localize("reset_mail_sent"));
    EXPECT_TRUE(Shows(AccountScreenName::ForgotPassword));
}

TEST_F(AccountScreensTest, ANewParentAndANewTeacherSignUpAndThenLogIn) {
    for (const auto& [toggle, username, group] :
         {std::tuple<std::string, std::string, std::string>{"ToggleParent", "nueva.madre", "parent"},
          {"ToggleTeacher", "new.teacher", "teacher"}}) {
        SCOPED_TRACE(username);
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
        ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
        auto* create = ui::Find("Canvas/CreateUserScreen/CreateUserButton")->GetComponent<engine::ui::Button>();
        EXPECT_FALSE(create->interactable());
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Begoña"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Núñez"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", username));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
        EXPECT_FALSE(create->interactable());
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", username + "@example.org"));
        Settle(1);
        EXPECT_TRUE(create->interactable());
        ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/Roles/" + toggle));
        ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        EXPECT_TRUE(PopupShows(LocalizationManger::Localize("user_was_created")));
        std::string stored;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            stored = store.QueryText("SELECT grp FROM users WHERE username = ?", username).value_or("(none)");
        });
        EXPECT_EQ(stored, group);
        ASSERT_NO_FATAL_FAILURE(Dismiss());

        // The new account signs in and lands where its role goes.
        App::reference->authService->Logout();
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", username));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", "secret42"));
        ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
        EXPECT_TRUE(Lands(group == "parent" ? AccountScreenName::ParentClass : AccountScreenName::TeacherDashboard));
        App::reference->authService->Logout();
        manager->ChangeTo(AccountScreenName::Start);
        ASSERT_TRUE(Lands(AccountScreenName::Start));
    }
}

TEST_F(AccountScreensTest, ATakenUserNameIsRefused) {
    h.ExpectLog(engine::LogLevel::Error, "400 Bad Request");
    h.ExpectLog(engine::LogLevel::Warning, "Received error: The field username already exists");
    const auto& account = server.config().seedAccounts.at("teacher");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Ana"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Otra"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", account.username));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", "otra@example.org"));
    Settle(1);
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
    EXPECT_TRUE(WaitFor([&] { return SimplePopup::instance->Popup->activeSelf(); }));
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), LocalizationManger::Localize("username_already_exist"));
    EXPECT_TRUE(Shows(AccountScreenName::CreateUser));
}

// A line of the drawer; "(hidden)" while its row is hidden.
std::string Line(const engine::Ref<engine::ui::Text>& text) {
    if (!text->transform()->parent()->gameObject()->activeInHierarchy()) return "(hidden)";
    return text->text();
}

// A student's picture that arrives after the student has logged out is nobody's: the next
// user must not be shown it.
TEST_F(AccountScreensTest, APictureThatArrivesAfterLogoutIsNotKeptForTheNextUser) {
    zeltor::service::FaultRule hold;
    hold.path = "media/*";
    hold.hold = true;
    server.faults().Add(hold);
    ASSERT_NO_FATAL_FAILURE(SignInStudentToPicker("Grade1"));
    // The drawer asks for the picture.
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    ASSERT_TRUE(server.faults().WaitUntilHeld("media/*", 1, 5000)) << "the picture was never asked for";
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    const std::size_t before = server.logLines().size();
    server.faults().Release("media/*");
    server.faults().Clear();
    ASSERT_TRUE(WaitFor([&] { return server.logLines().size() > before; }, 2000));
    Settle(30);
    EXPECT_EQ(App::reference->persistance->GetCurrentAvatarSprite(), nullptr);
}

TEST_F(AccountScreensTest, TheDrawerShowsTheUserAndLogoutLeavesNothingBehind) {
    // The game picker, the teacher's dashboard and the class screen carry the widget that
    // opens the drawer.
    auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    ASSERT_NE(manager->GetScreenByName(AccountScreenName::GameSelection)->transform()->Find("UserProfileWidget"), nullptr);
    ASSERT_NE(manager->GetScreenByName(AccountScreenName::TeacherDashboard)->transform()->Find("UserProfileWidget"),
              nullptr);
    ASSERT_NE(manager->GetScreenByName(AccountScreenName::ParentClass)->transform()->Find("TopBar/UserProfileWidget"),
              nullptr);

    ASSERT_NO_FATAL_FAILURE(SignInSeeded("teacher"));
    ASSERT_TRUE(Lands(AccountScreenName::TeacherDashboard));
    // The dashboard's spinner covers it until its class list is in.
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->Popup->activeSelf(); }, 2000));
    EXPECT_EQ(ui::Find("Canvas/TeacherDashboard/UserProfileWidget/Name")->GetComponent<engine::ui::Text>()->text(),
              "Ana");
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    ASSERT_TRUE(drawer->gameObject()->activeSelf());
    EXPECT_EQ(Line(drawer->nameDisplay), "Ana");
    EXPECT_EQ(Line(drawer->careerDisplay), "");
    EXPECT_EQ(Line(drawer->gradeDisplay), "(hidden)");
    EXPECT_EQ(Line(drawer->bitrhdateDisplay), "(hidden)");
    EXPECT_TRUE(drawer->Spacer->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/CloseButton"));
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    App::reference->authService->Logout();
    manager->ChangeTo(AccountScreenName::Start);
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    ASSERT_NO_FATAL_FAILURE(SignInStudentToPicker("Grade1"));
    // The student's picture is downloaded once and shared by the widget and the drawer.
    auto* widget = engine::GameObject::Find("Canvas/GameSelectionScreen/UserProfileWidget")
                       ->GetComponent<::UI::Widgets::UserProfileWidget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_FALSE(ZeltorKorvo::ZeltorLib::User().data()->avatar.empty());
    ASSERT_TRUE(WaitFor([] { return App::reference->persistance->GetCurrentAvatarSprite() != nullptr; }));
    const auto avatar = App::reference->persistance->GetCurrentAvatarSprite();
    EXPECT_EQ(widget->image->sprite(), avatar);
    EXPECT_GT(avatar->texture()->Width(), 1);
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    EXPECT_EQ(drawer->pictureDisplay->sprite(), avatar);
    EXPECT_TRUE(drawer->pictureDisplay->gameObject()->activeSelf());
    EXPECT_EQ(Line(drawer->nameDisplay), "Mika");
    // The service names the grade in the user record; the drawer shows that name.
    const std::string grade = ZeltorKorvo::ZeltorLib::User().data()->grade;
    EXPECT_FALSE(grade.empty());
    EXPECT_EQ(Line(drawer->gradeDisplay), grade);
    EXPECT_EQ(Line(drawer->bitrhdateDisplay), "2018");
    EXPECT_EQ(Line(drawer->languageDisplay), "English");
    EXPECT_FALSE(drawer->Spacer->activeSelf());

    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    EXPECT_TRUE(Lands(AccountScreenName::Start));
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
    EXPECT_EQ(App::reference->persistance->LoadSessionData(), nullptr);
    EXPECT_EQ(App::reference->persistance->GetCurrentAvatarSprite(), nullptr);
    // Nothing to resume: a fresh menu stays on the start screen and asks nothing.
    const std::size_t requests = server.logLines().size();
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    ASSERT_TRUE(WaitFor([] { return engine::Object::FindObjectOfType<ScreenManager>() != nullptr; }, 50));
    Settle(60);
    manager = engine::Object::FindObjectOfType<ScreenManager>();
    EXPECT_TRUE(Shows(AccountScreenName::Start));
    EXPECT_EQ(server.logLines().size(), requests);
}

TEST_F(AccountScreensTest, TheProfileEditChecksNamesAndSendsThem) {
    auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true);
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("teacher"));
    ASSERT_TRUE(Lands(AccountScreenName::TeacherDashboard));
    // The dashboard's spinner covers it until its class list is in.
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->Popup->activeSelf(); }, 2000));
    drawer->Open();
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/EditButton"));
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    auto field = [](const std::string& name) {
        return ui::Find("Canvas/EditUserScreen/" + name)->GetComponent<engine::ui::InputField>();
    };
    EXPECT_EQ(field("FirstName")->text(), "Ana");
    EXPECT_EQ(field("LastName")->text(), "Rivera");
    EXPECT_TRUE(ui::Find("Canvas/EditUserScreen/Email")->activeSelf());

    field("FirstName")->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/EditUserScreen/FirstName", "Ana2"));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    EXPECT_TRUE(PopupShows("first name is invalid"));
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    field("FirstName")->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/EditUserScreen/FirstName", "Anabel"));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_TRUE(WaitFor([&] { return PopupShows("Info updated succesfully"); }));
    std::string stored;
    const auto& account = server.config().seedAccounts.at("teacher");
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        stored = store.QueryText("SELECT first_name FROM users WHERE username = ?", account.username).value_or("");
    });
    EXPECT_EQ(stored, "Anabel");
    EXPECT_EQ(App::reference->persistance->GetUser().name, "Anabel");
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/BackButton"));
    EXPECT_TRUE(Lands(AccountScreenName::TeacherDashboard));
}

TEST_F(AccountScreensTest, AStudentEditsNamesWithoutTheAddress) {
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
    manager->ChangeTo(AccountScreenName::EditUser);
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    auto* email = engine::Object::FindObjectOfType<ZeltorKorvoGames::UI::Screens::EditUserProfile>()->emailField.Get();
    EXPECT_FALSE(email->gameObject()->activeSelf());
    // A student keeps the picture: no camera, gallery or bank is offered.
    auto* edit = engine::Object::FindObjectOfType<ZeltorKorvoGames::UI::Screens::EditUserProfile>();
    EXPECT_FALSE(edit->imageSelecter->imageButtonsGroup->activeSelf());
    const std::string address = App::reference->persistance->GetUser().email;
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_TRUE(WaitFor([&] { return PopupShows("Info updated succesfully"); }));
    EXPECT_EQ(App::reference->persistance->GetUser().email, address);
}

TEST_F(AccountScreensTest, TheStartScreensLanguageChoiceSwitchesTheTexts) {
    auto* dropdown = ui::Find("Canvas/StartScreen/LanguageDropdown")->GetComponent<engine::ui::Dropdown>();
    auto* login = ui::Find("Canvas/StartScreen/LoginButton/Text")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(dropdown->value(), 0);
    const std::string english = login->text();
    dropdown->SetValue(1);
    Settle(2);
    EXPECT_EQ(App::reference->localization->GetLanguage(), "es");
    EXPECT_NE(login->text(), english);
    EXPECT_EQ(login->text(), LocalizationManger::Localize("start_login"));
    dropdown->SetValue(0);
    Settle(2);
    EXPECT_EQ(App::reference->localization->GetLanguage(), "en");
    EXPECT_EQ(login->text(), english);
}

TEST_F(AccountScreensTest, TheGuestPicksAGameAndTickrushAsksFirst) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    // Nothing chosen yet: no way back.
    EXPECT_FALSE(ui::Find("Canvas/GameSelectionScreen/BackButton") != nullptr);
    auto* question = engine::GameObject::Find("Canvas/ConfirmationPopup")
                         ->GetComponent<ZeltorKorvoGames::UI::Popups::ConfirmationPopup>();
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(question->Popup->activeSelf());
    EXPECT_EQ(question->PopupBody->text(), "Are you sure you want to play Tickrush?");
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::tickrush);
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    Settle(30);
    EXPECT_FALSE(question->Popup->activeSelf());
    EXPECT_TRUE(Shows(AccountScreenName::GameSelection));

    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    EXPECT_TRUE(Lands(AccountScreenName::ResourceList));
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::quizmore);
    // The guest's list holds the service's Quizmore resources.
    auto* list = manager->GetScreen<ZeltorKorvoGames::UI::Screens::ResourceListScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitFor([list] {
        return !list->zeltorPooledScroll->data().empty() &&
               (!LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf());
    }));
    EXPECT_FALSE(list->listMessage->gameObject()->activeInHierarchy());
    EXPECT_FALSE(SimplePopup::instance->Popup->activeSelf());
    // Back on the picker, the saved game gives a way back to its list.
    manager->ChangeTo(AccountScreenName::GameSelection);
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/BackButton"));
    EXPECT_TRUE(Lands(AccountScreenName::ResourceList));
}

TEST_F(AccountScreensTest, ASignedInStudentStartsTickrushFromThePicker) {
    ASSERT_NO_FATAL_FAILURE(SignInStudentToPicker("Grade2"));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/YesButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Tickrush_Game"; }, 600));
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::tickrush);
}

// The menu scene makes every accounts screen with the registry's services and the hub's:
// a screen left without one would quietly do nothing when its button is pressed.
TEST_F(AccountScreensTest, EveryScreenIsMadeWithTheRegistrysServices) {
    using namespace ZeltorKorvoGames::UI::Screens;
    App* registry = App::reference;
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->persistance, nullptr);

    auto* start = manager->GetScreen<StartScreen>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->presenter()->persistance, registry->persistance);
    EXPECT_EQ(start->presenter()->service, registry->authService);
    EXPECT_EQ(start->presenter()->network, registry->networkService);
    EXPECT_EQ(start->presenter()->autologin, registry->Part<AppAccounts>().autologin);

    auto* login = manager->GetScreen<LoginScreen>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->presenter()->authService, registry->authService);
    EXPECT_EQ(login->presenter()->localization, registry->localization);
    EXPECT_EQ(login->presenter()->network, registry->networkService);
    // Filled before the first sign-in, not only once one has succeeded.
    EXPECT_EQ(login->presenter()->persistance, registry->persistance);

    auto* signUp = manager->GetScreen<CreateUser>();
    ASSERT_NE(signUp, nullptr);
    EXPECT_EQ(signUp->presenter()->service, registry->authService);
    EXPECT_EQ(signUp->presenter()->localization, registry->localization);

    auto* forgot = manager->GetScreen<ForgotPasswordScreen>();
    ASSERT_NE(forgot, nullptr);
    EXPECT_EQ(forgot->presenter()->service, registry->authService);

    auto* grades = manager->GetScreen<GradeSelectScreen>();
    ASSERT_NE(grades, nullptr);
    EXPECT_EQ(grades->presenter()->persistance, registry->persistance);

    auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    drawer->Open();
    EXPECT_EQ(drawer->presenter()->persistance, registry->persistance);
    EXPECT_EQ(drawer->presenter()->authenticationService, registry->authService);
    EXPECT_EQ(drawer->presenter()->registry, registry);
    EXPECT_EQ(drawer->services().events, &ZeltorKorvo::ZeltorLib::Events());
    EXPECT_EQ(drawer->services().webAPI.Get(), &ZeltorKorvo::ZeltorLib::WebAPI());
    EXPECT_EQ(drawer->services().screens.Get(), manager);
    drawer->Close();

    auto* picker = manager->GetScreen<GameSelectionScreen>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->presenter()->persistance, registry->persistance);
    EXPECT_EQ(picker->presenter()->assignmentServices, registry->assignmentBadgeService);
    EXPECT_EQ(picker->presenter()->network, registry->networkService);

    // Both language choices (the start screen's and the drawer's) change the app's language.
    const auto languages = engine::Object::FindObjectsOfType<LanguageWidget>(true);
    ASSERT_EQ(languages.size(), 2u);
    for (const LanguageWidget* widget : languages) EXPECT_EQ(widget->localization, registry->localization);
}

TEST_F(AccountScreensTest, GradeIdsReadAsOrdinals) {
    using ::UI::Widgets::UserProfileDrawerPresenter;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"5", "profile_grade_prek"}, {"6", "profile_grade_k"},   {"7", "profile_grade_1"},
        {"11", "profile_grade_5"},   {"13", "profile_grade_6"}, {"19", "profile_grade_12"}};
    for (const auto& [id, key] : cases) {
        EXPECT_EQ(UserProfileDrawerPresenter::GradeLine(id), LocalizationManger::Localize(key)) << id;
    }
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("7"), "1st grade");
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("13"), "6th grade");
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("5"), "Pre-kindergarten");
    for (const std::string id : {"", "12", "4", "20", "-10"}) {
        EXPECT_EQ(UserProfileDrawerPresenter::GradeLine(id), "") << id;
    }
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("3rd Grade"), "3rd Grade");
}

TEST(UserProfileDrawerPresenter, LanguageNames) {
    for (const auto& [code, name] : {std::pair<std::string, std::string>{"", "English"}, {"1", "English"},
                                     {"2", "Español"}, {"3", "English"}, {"es", "English"}}) {
        EXPECT_EQ(::UI::Widgets::UserProfileDrawerPresenter::LanguageName(code), name) << code;
    }
}

}  // namespace
