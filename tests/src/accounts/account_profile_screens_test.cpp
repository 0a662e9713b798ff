// The screen UI's accounts screens by clicks against the stand-in service: the profile
// drawer and its logout, the profile edit, the start screen's language, the game picker
// reached from them, and the services every screen is made with.
#include "tests/src/accounts/account_screens_fixture.h"

namespace {

using account_screens_test::AccountScreensTest;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::LoginScreen;

// A line of the drawer; "(hidden)" while its row is hidden.
std::string Line(const engine::Ref<engine::ui::Text>& text) {
    // The row is the text's parent. Because the whole hierarchy counts, each line of a closed
    // drawer also reads "(hidden)", so the drawer has to be open when lines are compared. A
    // visible row without text gives "" instead.
    if (!text->transform()->parent()->gameObject()->activeInHierarchy()) return "(hidden)";
    return text->text();
}

// A student's picture that arrives after the student has logged out is nobody's: the next
// user must not be shown it.
TEST_F(AccountScreensTest, APictureThatArrivesAfterLogoutIsNotKeptForTheNextUser) {
    // The rule makes the service keep back its replies for pictures. It has to be in place before
    // the sign-in, or the picture could arrive while the student is still signed in and the test
    // would show nothing.
    zeltor::service::FaultRule hold;
    hold.path = "media/*";
    hold.hold = true;
    server.faults().Add(hold);
    ASSERT_NO_FATAL_FAILURE(SignInStudentToPicker("Grade1"));
    // The drawer asks for the picture.
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    // Waits until one request is really being held. Logging out earlier would leave no late reply
    // to test.
    ASSERT_TRUE(server.faults().WaitUntilHeld("media/*", 1, 5000)) << "the picture was never asked for";
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    // Counted before the release, so that the line logged for the held request is seen as new.
    // Counting afterwards could include it already and leave the wait below hanging until it
    // fails.
    const std::size_t before = server.logLines().size();
    server.faults().Release("media/*");
    server.faults().Clear();
    ASSERT_TRUE(WaitFor([&] { return server.logLines().size() > before; }, 2000));
    // The log tells that the service has answered, not that the app has dealt with the answer.
    // This gives the app time to do so; checked at once, the sprite could be null just because the
    // picture was not in yet.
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

    // The teacher comes first and the student second, on the same drawer object, so rows hidden or
    // filled for one user have to be set anew for the other.
    ASSERT_NO_FATAL_FAILURE(SignInSeeded("teacher"));
    ASSERT_TRUE(Lands(AccountScreenName::TeacherDashboard));
    // The dashboard's spinner covers it until its class list is in.
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->Popup->activeSelf(); }, 2000));
    EXPECT_EQ(ui::Find("Canvas/TeacherDashboard/UserProfileWidget/Name")->GetComponent<engine::ui::Text>()->text(),
              "Ana");
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    ASSERT_TRUE(drawer->gameObject()->activeSelf());
    EXPECT_EQ(Line(drawer->nameDisplay), "Ana");
    // A teacher's career row is visible but empty, while the grade and birth date rows are hidden;
    // Line keeps the two cases apart.
    EXPECT_EQ(Line(drawer->careerDisplay), "");
    EXPECT_EQ(Line(drawer->gradeDisplay), "(hidden)");
    EXPECT_EQ(Line(drawer->bitrhdateDisplay), "(hidden)");
    // The spacer goes with the hidden rows: on for the teacher, off for the student below, whose
    // grade and birth date are shown.
    EXPECT_TRUE(drawer->Spacer->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/CloseButton"));
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    // Logs out by the service and changes the screen by hand, just to make way for the student.
    // The drawer's own button is tried at the end of the student's part.
    App::reference->authService->Logout();
    manager->ChangeTo(AccountScreenName::Start);
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    ASSERT_NO_FATAL_FAILURE(SignInStudentToPicker("Grade1"));
    // The student's picture is downloaded once and shared by the widget and the drawer.
    auto* widget = engine::GameObject::Find("Canvas/GameSelectionScreen/UserProfileWidget")
                       ->GetComponent<::UI::Widgets::UserProfileWidget>();
    ASSERT_NE(widget, nullptr);
    // Makes sure the student has a picture to download at all; without one the wait on the next
    // line would run out and not say why.
    ASSERT_FALSE(ZeltorKorvo::ZeltorLib::User().data()->avatar.empty());
    ASSERT_TRUE(WaitFor([] { return App::reference->persistance->GetCurrentAvatarSprite() != nullptr; }));
    // Held in a local so that the widget and the drawer are both compared with the one stored
    // sprite. A second download would give the drawer a different one.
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

    // One press has to close the drawer, lead to the start screen and clear the user record, the
    // saved session and the picture. Whatever stayed would be seen by the next user of the device.
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    EXPECT_TRUE(Lands(AccountScreenName::Start));
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
    EXPECT_EQ(App::reference->persistance->LoadSessionData(), nullptr);
    EXPECT_EQ(App::reference->persistance->GetCurrentAvatarSprite(), nullptr);
    // Nothing to resume: a fresh menu stays on the start screen and asks nothing.
    const std::size_t requests = server.logLines().size();
    // Loading the scene makes its objects anew, so the drawer and widget pointers from above must
    // not be used past this line, and the fixture's manager is looked up again below.
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    ASSERT_TRUE(WaitFor([] { return engine::Object::FindObjectOfType<ScreenManager>() != nullptr; }, 50));
    // Leaves time for an unwanted resume to be sent; compared straight away, the request count
    // would be equal in any case.
    Settle(60);
    manager = engine::Object::FindObjectOfType<ScreenManager>();
    EXPECT_TRUE(Shows(AccountScreenName::Start));
    EXPECT_EQ(server.logLines().size(), requests);
}

// Runs the edit twice, first with a name that is refused and then with a good one, and follows the
// good one into the service's store and the app's copy of the user.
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

    // The field already holds "Ana", so it is emptied before the new name is typed.
    field("FirstName")->SetText("");
    // The digit is what makes this name invalid.
    ASSERT_TRUE(Ui().Type("Canvas/EditUserScreen/FirstName", "Ana2"));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    EXPECT_TRUE(PopupShows("first name is invalid"));
    // The popup has to go before the next step, as it lies over the screen that is about to be
    // clicked.
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    field("FirstName")->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/EditUserScreen/FirstName", "Anabel"));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_TRUE(WaitFor([&] { return PopupShows("Info updated succesfully"); }));
    std::string stored;
    const auto& account = server.config().seedAccounts.at("teacher");
    // Reads the name from the service's own database. The app's copy, checked further down, could
    // have changed without anything being sent.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // A missing row turns into an empty string, so it fails the comparison below and does not
        // break the query.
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
    // Opened through the manager, since this student has no grade yet and stands on the grade
    // choice; the way in through the drawer is covered by the teacher's test.
    manager->ChangeTo(AccountScreenName::EditUser);
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    auto* email = engine::Object::FindObjectOfType<ZeltorKorvoGames::UI::Screens::EditUserProfile>()->emailField.Get();
    EXPECT_FALSE(email->gameObject()->activeSelf());
    // A student keeps the picture: no camera, gallery or bank is offered.
    auto* edit = engine::Object::FindObjectOfType<ZeltorKorvoGames::UI::Screens::EditUserProfile>();
    EXPECT_FALSE(edit->imageSelecter->imageButtonsGroup->activeSelf());
    // Taken before the update. The address field is hidden for a student, and the names are sent
    // without it, so the stored address must come out the same and not blank.
    const std::string address = App::reference->persistance->GetUser().email;
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_TRUE(WaitFor([&] { return PopupShows("Info updated succesfully"); }));
    EXPECT_EQ(App::reference->persistance->GetUser().email, address);
}

// Choice 0 is English and choice 1 is Spanish. The English label is read first, so that the switch
// back can be held against the very text the screen began with.
TEST_F(AccountScreensTest, TheStartScreensLanguageChoiceSwitchesTheTexts) {
    auto* dropdown = ui::Find("Canvas/StartScreen/LanguageDropdown")->GetComponent<engine::ui::Dropdown>();
    auto* login = ui::Find("Canvas/StartScreen/LoginButton/Text")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(dropdown->value(), 0);
    const std::string english = login->text();
    dropdown->SetValue(1);
    // The label is read after a short wait, to let the change of language reach the texts.
    Settle(2);
    EXPECT_EQ(App::reference->localization->GetLanguage(), "es");
    // Needed beside the next check: if the label and the table both stayed English, the comparison
    // with Localize alone would still pass.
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
    // The guest came from the start screen: that is the way back, game chosen or not.
    EXPECT_TRUE(ui::Find("Canvas/GameSelectionScreen/BackButton") != nullptr);
    // The popup is looked up before it is shown; its inner Popup object is what goes on and off,
    // which is why the checks read that one's activeSelf.
    auto* question = engine::GameObject::Find("Canvas/ConfirmationPopup")
                         ->GetComponent<ZeltorKorvoGames::UI::Popups::ConfirmationPopup>();
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(question->Popup->activeSelf());
    EXPECT_EQ(question->PopupBody->text(), "Are you sure you want to play Tickrush?");
    // The tap saves the game before the question is answered, so tickrush is already stored while
    // the popup is open.
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::tickrush);
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    // Gives a wrong change of screen time to happen before the picker is checked to be still
    // there.
    Settle(30);
    EXPECT_FALSE(question->Popup->activeSelf());
    EXPECT_TRUE(Shows(AccountScreenName::GameSelection));

    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    EXPECT_TRUE(Lands(AccountScreenName::ResourceList));
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::quizmore);
    // The guest's list holds the service's Quizmore resources.
    auto* list = manager->GetScreen<ZeltorKorvoGames::UI::Screens::ResourceListScreen>();
    ASSERT_NE(list, nullptr);
    // Waits for the entries as well as for the loading popup to go, because the checks that follow
    // look at what the user sees once loading has ended.
    ASSERT_TRUE(WaitFor([list] {
        return !list->zeltorPooledScroll->data().empty() &&
               (!LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf());
    }));
    // Neither the list's own message nor an error popup may be showing: with entries in the list
    // there is nothing to explain.
    EXPECT_FALSE(list->listMessage->gameObject()->activeInHierarchy());
    EXPECT_FALSE(SimplePopup::instance->Popup->activeSelf());
    // Back on the picker, Back leads out to the start screen, not into the saved game's list.
    manager->ChangeTo(AccountScreenName::GameSelection);
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    // Quizmore is still the saved game here, which is what makes this a test: for a guest the
    // saved game must not decide where Back leads.
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/BackButton"));
    EXPECT_TRUE(Lands(AccountScreenName::Start));
}

TEST_F(AccountScreensTest, ASignedInStudentStartsTickrushFromThePicker) {
    ASSERT_NO_FATAL_FAILURE(SignInStudentToPicker("Grade2"));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/YesButton"));
    // Tickrush has a scene of its own, unlike Quizmore, whose list is a screen of the menu. So the
    // name of the active scene is checked and not the manager's screen.
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Tickrush_Game"; }, 600));
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::tickrush);
}

// The menu scene makes every accounts screen with the registry's services and the hub's:
// a screen left without one would quietly do nothing when its button is pressed.
TEST_F(AccountScreensTest, EveryScreenIsMadeWithTheRegistrysServices) {
    using namespace ZeltorKorvoGames::UI::Screens;
    // The checks below compare with the registry's own service objects. A screen holding a
    // separate service of the same kind fails, since it would not share the session or the
    // settings.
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
    // The drawer is checked while open, so its services have to be in place by then. It is closed
    // again at the end of its checks.
    drawer->Open();
    EXPECT_EQ(drawer->presenter()->persistance, registry->persistance);
    EXPECT_EQ(drawer->presenter()->authenticationService, registry->authService);
    EXPECT_EQ(drawer->presenter()->registry, registry);
    // These come from the hub and not from the registry. The addresses are compared, so the drawer
    // has to use the hub's own events and web API, and the manager of this very scene.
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
    // The exact count matters: with no widget found the loop below would check nothing and pass.
    ASSERT_EQ(languages.size(), 2u);
    for (const LanguageWidget* widget : languages) EXPECT_EQ(widget->localization, registry->localization);
}

// The ids are those the grade choice produces: "7" is grade 1 (id minus 6) and "13" is grade 6 (id
// minus 7), with 12 left out between them.
TEST_F(AccountScreensTest, GradeIdsReadAsOrdinals) {
    using ::UI::Widgets::UserProfileDrawerPresenter;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"5", "profile_grade_prek"}, {"6", "profile_grade_k"},   {"7", "profile_grade_1"},
        {"11", "profile_grade_5"},   {"13", "profile_grade_6"}, {"19", "profile_grade_12"}};
    for (const auto& [id, key] : cases) {
        EXPECT_EQ(UserProfileDrawerPresenter::GradeLine(id), LocalizationManger::Localize(key)) << id;
    }
    // The loop takes both sides from the same text table, so it cannot notice a wrong wording.
    // These lines fix the English words themselves.
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("7"), "1st grade");
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("13"), "6th grade");
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("5"), "Pre-kindergarten");
    // Nothing, the gap at 12, the numbers just outside 5 to 19 and the marker for no grade all
    // give an empty line, not a number.
    for (const std::string id : {"", "12", "4", "20", "-10"}) {
        EXPECT_EQ(UserProfileDrawerPresenter::GradeLine(id), "") << id;
    }
    // Text that is not a number is taken for the grade's name and passed through; the service's
    // user record holds such a name, as the drawer test shows.
    EXPECT_EQ(UserProfileDrawerPresenter::GradeLine("3rd Grade"), "3rd Grade");
}

// A plain test, as the names need neither the app nor the service. "2" alone gives Spanish. The
// app's own code "es" is not among the values understood here and falls back to English, like an
// empty or unknown one.
TEST(UserProfileDrawerPresenter, LanguageNames) {
    for (const auto& [code, name] : {std::pair<std::string, std::string>{"", "English"}, {"1", "English"},
                                     {"2", "Español"}, {"3", "English"}, {"es", "English"}}) {
        EXPECT_EQ(::UI::Widgets::UserProfileDrawerPresenter::LanguageName(code), name) << code;
    }
}

}  // namespace
