// The screen UI's accounts screens by clicks against the stand-in service: the start
// screen, login and the routing by role, the grade choice, the guest, password reset.
#include "tests/src/accounts/account_screens_fixture.h"

namespace {

using account_screens_test::AccountScreensTest;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::LoginScreen;

// Runs the same round for three roles: sign in, check the first screen and that user data is
// loaded, sign out, check that the data is gone, return to the start screen. A role added to the
// list has to leave the app on the start screen too, because the next pass begins there.
TEST_F(AccountScreensTest, EachRoleLandsOnItsFirstScreen) {
    // Only the first entry spells out its pair type. A braced list gives no type to deduce from,
    // so the later entries take theirs from the first one, which must keep the explicit type.
    for (const auto& [role, screen] : {std::pair<std::string, std::string>{"teacher", AccountScreenName::TeacherDashboard},
                                       {"parent", AccountScreenName::ParentClass},
                                       {"student", AccountScreenName::GradeSelect}}) {
        SCOPED_TRACE(role);
        // A fatal assertion inside a helper leaves only that helper. This wrapper ends the whole
        // test then, so the checks below never run on a sign-in that did not happen.
        ASSERT_NO_FATAL_FAILURE(SignInSeeded(role));
        EXPECT_TRUE(Lands(screen));
        EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().HasData());
        // Signing out leaves nothing of the user behind; the start screen asks for no resume.
        App::reference->authService->Logout();
        App::reference->persistance->ClearUserSession();
        EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
        manager->ChangeTo(AccountScreenName::Start);
        // Fatal, unlike the checks above: without the start screen the next role would fail for a
        // reason that has nothing to do with its routing.
        ASSERT_TRUE(Lands(AccountScreenName::Start));
    }
}

// The screen UI has no error window of its own: an error for which no screen has its own
// words (a refused request nobody waits for) is told in the message box.
TEST_F(AccountScreensTest, AnErrorWithoutAnErrorWindowIsToldInTheMessageBox) {
    ASSERT_NE(ZeltorKorvo::ZeltorLibUI::Popups, nullptr);
    ZeltorKorvo::ZeltorLibUI::Popups->ShowErrorPopup("");
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("error_occured")));
    // The general message has to go first, so that the next call finds no message on screen. The
    // last step of the test shows that a standing message can keep its place.
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ZeltorKorvo::ZeltorLibUI::Popups->ShowErrorPopup("The class room was not saved.");
    EXPECT_TRUE(PopupShows("The class room was not saved."));
    // A message on screen is not covered by a later, vaguer one.
    ZeltorKorvo::ZeltorLibUI::Popups->ShowErrorPopup("");
    EXPECT_TRUE(PopupShows("The class room was not saved."));
}

// Signs in three times with the same account. With no grade stored it lands on the grade choice,
// with grade 13 stored on the game selection, and with a saved game as well on the resource list.
TEST_F(AccountScreensTest, AStudentChoosesAGradeOnceAndSkipsTheChoiceAfterwards) {
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
    auto* screen = manager->GetScreen<ZeltorKorvoGames::UI::Screens::GradeSelectScreen>();
    auto* next = screen->continueButton.Get();
    // Nothing chosen yet: Continue does nothing and stores nothing.
    EXPECT_FALSE(next->interactable());
    // The click itself reports success although the button is not interactable, so its result says
    // nothing about an action. The screen and the stored grade are checked for that.
    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    // Lets the app run on before the checks that nothing changed, as a late screen change would
    // otherwise go unnoticed.
    Settle(20);
    EXPECT_TRUE(Shows(AccountScreenName::GradeSelect));
    // While no grade has been chosen the store answers -10, so this value shows that Continue
    // wrote nothing.
    EXPECT_EQ(App::reference->persistance->GetSelectedGrade(), -10);

    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade6"));
    EXPECT_TRUE(next->interactable());
    EXPECT_TRUE(screen->SelectedGradeRing->activeSelf());
    // The one selection ring is hung under the chosen grade's object, so its parent tells which
    // grade is marked.
    EXPECT_EQ(screen->SelectedGradeRing->transform()->parent(), ui::Find("Canvas/GradeSelectScreen/Grade6")->transform());
    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    // The stored number is not the one in the object's name: a click on Grade6 followed by
    // Continue stores 13.
    EXPECT_EQ(App::reference->persistance->GetSelectedGrade(), 13);

    // The next login on this device goes straight on; with a saved game, to its list.
    App::reference->authService->Logout();
    // Unlike the role test, this one does not clear the stored session after the logout. The grade
    // must outlive the logout for the next sign-in to skip the choice.
    manager->ChangeTo(AccountScreenName::Start);
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    // Saved before the logout, so the third sign-in finds both a grade and a game and goes past
    // the game selection.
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
    // The user name belongs to a seeded account, so the password is the only thing wrong with this
    // login.
    ASSERT_NO_FATAL_FAILURE(SignIn(account.username, "not-the-password"));
    // Must be checked before waiting for the reply: the button is locked only while the request is
    // out, and the refusal unlocks it again.
    EXPECT_FALSE(LoginButton()->interactable());
    ASSERT_TRUE(WaitFor([&] { return PopupShows(LocalizationManger::Localize("invalid_credentials")); }));
    EXPECT_TRUE(LoginButton()->interactable());
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
}

TEST_F(AccountScreensTest, MissingFieldsAreNamedAndNothingIsSent) {
    // Token requests are compared with a count taken at the start, so the check holds whatever was
    // sent before the test body.
    const int before = RequestsTo("token");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    // Both fields are empty here and only the user name is named, so the screen checks it before
    // the password. With "someone" filled in, the second click gets as far as the missing
    // password.
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("missing_username")));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", "someone"));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("missing_password")));
    // Gives a request sent by mistake time to reach the server before the counts are compared.
    Settle(10);
    EXPECT_EQ(RequestsTo("token"), before);
    EXPECT_TRUE(LoginButton()->interactable());
}

TEST_F(AccountScreensTest, AnOfflineLoginIsReportedAndTheButtonWorksAgain) {
    // Set before the sign-in, so the login itself meets the missing connection. No fault rule is
    // needed on the server.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    EXPECT_TRUE(WaitFor([&] { return PopupShows(LocalizationManger::Localize("no_connection")); }, 50));
    EXPECT_TRUE(LoginButton()->interactable());
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
}

// Here the connection works but the server keeps the answer back, so the login screen's own time
// limit has to end the wait. The message is the same as for an offline login.
TEST_F(AccountScreensTest, ALoginWithoutReplyIsReportedAndTheButtonWorksAgain) {
    zeltor::service::FaultRule hold;
    hold.path = "o/token/";
    hold.hold = true;
    // The rule must be in place before the sign-in, or the token request would be answered at
    // once.
    server.faults().Add(hold);
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("student"));
    // One held request proves that the login has reached the server and is now waiting. Only then
    // does stepping the clock test the time limit for a reply.
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("o/token/") == 1; }));
    EXPECT_FALSE(LoginButton()->interactable());
    // One second past the screen's own limit. Taking the limit from LoginScreen keeps the test
    // right when that constant changes.
    h.StepSeconds(LoginScreen::kReplySeconds + 1.0f);
    EXPECT_TRUE(PopupShows(LocalizationManger::Localize("no_connection")));
    EXPECT_TRUE(LoginButton()->interactable());
    EXPECT_TRUE(Shows(AccountScreenName::Login));
    // The held reply is let go only after the checks, and the frames that follow let it be dealt
    // with while the app and server of this test still exist.
    server.faults().Release("o/token/");
    Settle(30);
}

TEST_F(AccountScreensTest, AGuestIsSignedInWithTheGuestAccount) {
    const int before = RequestsTo("token");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    EXPECT_TRUE(Lands(AccountScreenName::GameSelection));
    // Read back from the store, not from the running user object, so this shows what the guest
    // login has written down. The null check is fatal because the lines below dereference the
    // session.
    auto session = App::reference->persistance->LoadSessionData();
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session->userType, "student");
    EXPECT_NE(session->userType, "teacher");
    EXPECT_NE(session->userType, "parent");
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::User().isGuest());
    // Exactly one token request: the guest goes through a real login, in contrast to the offline
    // guest below, who sends none.
    EXPECT_EQ(RequestsTo("token"), before + 1);
}

// Without a connection the guest still gets the picker, with the games kept on the device.
TEST_F(AccountScreensTest, AnOfflineGuestGetsThePickerWithoutSigningIn) {
    // Switches off the web layer itself, before the click. The offline login test sets the
    // reachability mode instead.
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
    // The first attempt uses a name with a blank in it. Its message is checked directly after the
    // click, whereas the accepted request further down has to be waited for.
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
    // Waits for any message box, not for a certain text. The exact comparisons below then print
    // the text that was shown if it is the wrong one.
    ASSERT_TRUE(WaitFor([] {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup->Popup->activeSelf();
    }));
    SimplePopup* popup = SimplePopup::instance.Get();
    // A mail was asked for, nothing was reset yet: the message says so.
    EXPECT_EQ(popup->popupTitle->text(), LocalizationManger::Localize("reset_mail_sent_title"));
    EXPECT_EQ(popup->PopupBody->text(), LocalizationManger::Localize("reset_mail_sent"));
    // This UI stays on the reset screen after success, while the window UI goes back to its login
    // window.
    EXPECT_TRUE(Shows(AccountScreenName::ForgotPassword));
}

// Takes each role through the whole way: form, stored account, first login, landing screen. The
// group found in the service's database must match the toggle that was clicked, and the same value
// picks the screen expected after login.
TEST_F(AccountScreensTest, ANewParentAndANewTeacherSignUpAndThenLogIn) {
    for (const auto& [toggle, username, group] :
         {std::tuple<std::string, std::string, std::string>{"ToggleParent", "nueva.madre", "parent"},
          {"ToggleTeacher", "new.teacher", "teacher"}}) {
        SCOPED_TRACE(username);
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
        ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
        auto* create = ui::Find("Canvas/CreateUserScreen/CreateUserButton")->GetComponent<engine::ui::Button>();
        // The button stays locked until the last text is in. It is checked on the empty form, with
        // only the e-mail missing, and again when all five fields are filled.
        EXPECT_FALSE(create->interactable());
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Begoña"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Núñez"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", username));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
        EXPECT_FALSE(create->interactable());
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", username + "@example.org"));
        // One step lets the button take up the new state of the fields before it is read.
        Settle(1);
        EXPECT_TRUE(create->interactable());
        // The button was already usable before this click, so choosing a role is not a condition
        // for sending. The toggle decides only which group is stored.
        ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/Roles/" + toggle));
        ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        EXPECT_TRUE(PopupShows(LocalizationManger::Localize("user_was_created")));
        std::string stored;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            // A missing row reads as "(none)", which equals neither "parent" nor "teacher", so an
            // account that was never stored fails with a readable value.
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
    // One refused request is logged twice: the status as an error and the service's field message
    // as a warning. Both are announced before the request goes out.
    h.ExpectLog(engine::LogLevel::Warning, "Received error: The field username already exists");
    const auto& account = server.config().seedAccounts.at("teacher");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Ana"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Otra"));
    // Only the user name collides with the seeded teacher; the names and the e-mail are new. The
    // refusal can thus be put down to the name.
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", account.username));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", "otra@example.org"));
    Settle(1);
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
    EXPECT_TRUE(WaitFor([&] { return SimplePopup::instance->Popup->activeSelf(); }));
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), LocalizationManger::Localize("username_already_exist"));
    EXPECT_TRUE(Shows(AccountScreenName::CreateUser));
}

}  // namespace
