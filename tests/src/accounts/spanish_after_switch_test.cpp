// After a switch to Spanish on the start screen, in the screen UI against the stand-in
// service: the sign-up screen and its check, the forgot-password check, the profile's checks,
// the game picker's Tickrush question, the school search, a parent's "My Kids" and the
// class-room popups, the resource list's header and the editor's messages and question all
// speak Spanish, every text from the string table, and the sign-up's role line is whole on
// its one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "service/database.h"
#include "src/accounts/select_school_popup.h"
#include "engine/ui/text.h"
#include "src/authoring/screens/add_question_panel.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/core/app.h"
#include "src/core/localization_manger.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "src/ui/custom_dropdown.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/popups.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "tests/src/accounts/english_left.h"
#include "tests/src/classroom/classroom_screens_fixture.h"
#include "tests/src/core/served_app_support.h"

namespace {

using namespace classroomtest;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;
using zeltor_test::CutTexts;
using zeltor_test::StillEnglish;

// The expected value for StillEnglish and CutTexts. Comparing against an empty list, rather than
// asking for empty(), makes a failed check print the very texts that are still English or cut off.
const std::vector<std::string> kNone;

// Each test starts on the start screen with Spanish already chosen through the dropdown a user
// would use. The tests then walk to their own screens and compare in two ways: against the string
// table through Es, or against a literal where the exact wording or a filled-in name matters.
class SpanishAfterSwitch : public ClassroomScreensTest {
protected:
    void SetUp() override {
        // An ASSERT inside a called function only leaves that function. The wrapper is what stops
        // this SetUp when the base class could not bring the app up, before Find looks for
        // screens.
        ASSERT_NO_FATAL_FAILURE(ClassroomScreensTest::SetUp());
        table = zeltor_test::ReadEnglishTable(ZK_SOURCE_DIR);
        // This and the next check prove the detector before it is relied on. The table must hold
        // something, and the start screen, still English here, must be reported as English.
        // Without that, a later empty result could simply mean that nothing was ever compared.
        ASSERT_FALSE(table.english.empty());
        // The start screen speaks English until its language dropdown says otherwise.
        ASSERT_FALSE(StillEnglish(Find("Canvas/StartScreen"), table).empty());
        // Index 1 is Spanish, as the "es" check below confirms; index 0 is English, which the
        // parent's test uses to switch back. Settle comes before the check so that the change can
        // take effect first.
        Find("Canvas/StartScreen/LanguageDropdown")->GetComponent<engine::ui::Dropdown>()->SetValue(1);
        Settle(3);
        ASSERT_EQ(App::reference->localization->GetLanguage(), "es");
    }

    // Runs even when an assertion ended the test halfway, so it cannot count on which screen is
    // open. That is why English is restored through the manager and not through a dropdown, and
    // before the base class takes its part down.
    void TearDown() override {
        LocalizationManger::instance()->ChangeLanguage("en");
        ClassroomScreensTest::TearDown();
    }

    // The null test lets WaitFor poll this before the popup exists: it then answers false instead
    // of dereferencing nothing. Visibility is read from the inner Popup object, not from the
    // component's own object.
    static bool Asking() {
        auto* ask = ClassroomPopups::confirmation.Get();
        return ask != nullptr && ask->Popup->activeInHierarchy();
    }

    static bool Telling() { return SimplePopup::instance && SimplePopup::instance->Popup->activeInHierarchy(); }

    // Looks the key up in whatever language is current, so it yields Spanish only while the switch
    // holds. A match with Es shows that a text comes from the table under this key; that it is not
    // English is for StillEnglish to show.
    static std::string Es(const std::string& key) { return LocalizationManger::Localize(key); }

    // The message box says `body` in Spanish under the table's title, all of it Spanish and whole.
    void ExpectTold(const std::string& titleKey, const std::string& body) {
        // The title is passed as a table key but the body as finished text, so callers can give
        // either a lookup or a literal for the body. Callers wrap the whole call in
        // ASSERT_NO_FATAL_FAILURE, because a failure here would otherwise return to a test that
        // carries on with no message box.
        ASSERT_TRUE(WaitFor([] { return Telling(); }, 2000));
        EXPECT_EQ(SimplePopup::instance->popupTitle->text(), Es(titleKey));
        EXPECT_EQ(MessageBody(), body);
        EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
        EXPECT_EQ(CutTexts(Find("Canvas/SimplePopup")), kNone);
        // Closing the box is part of the helper, so the caller can go on clicking the screen
        // beneath it. Nothing about the message can be read after ExpectTold returns.
        ASSERT_NO_FATAL_FAILURE(Dismiss());
    }

    // Filled in SetUp from the source tree and then only read. Every StillEnglish call in the
    // tests compares against this one copy.
    zeltor_test::EnglishTable table;
};

TEST_F(SpanishAfterSwitch, TheSignUpScreenSpeaksSpanishAndItsRoleLineFitsForEitherRole) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    // Both roles write to the same line, so the component is looked up once and read again after
    // each toggle.
    auto* line = Find("Canvas/CreateUserScreen/RoleLine")->GetComponent<engine::ui::Text>();
    // Each std::pair deduces two const char* members, so the entries share one type and can stand
    // in one list although the literals differ in length.
    for (const auto& [toggle, key] : {std::pair{"ToggleParent", "register_creating_parent"},
                                      std::pair{"ToggleTeacher", "register_creating_teacher"}}) {
        SCOPED_TRACE(toggle);
        ASSERT_TRUE(Ui().Click(std::string("Canvas/CreateUserScreen/Roles/") + toggle));
        Settle(2);
        EXPECT_EQ(line->text(), Es(key));
        // Whole, on its one line, at a readable size.
        EXPECT_TRUE(line->layout().fits) << line->text();
        // Fitting alone would not do: a text can also fit by wrapping onto a second line or by
        // being set smaller. The line count and the size actually used close both ways out, with
        // 18 the smallest size accepted.
        EXPECT_EQ(line->layout().lineCount(), 1) << line->text();
        EXPECT_GE(line->layout().fontSizeUsed, 18.0f);
        EXPECT_EQ(StillEnglish(Find("Canvas/CreateUserScreen"), table), kNone);
        EXPECT_EQ(CutTexts(Find("Canvas/CreateUserScreen")), kNone);
    }
}

TEST_F(SpanishAfterSwitch, TheSignUpAndForgotPasswordChecksSpeakSpanish) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    // All filled, with an address that is none: the form's check.
    for (const auto& [field, typed] : {std::pair{"FirstName", "Mika"}, std::pair{"LastName", "Sol"},
                                       std::pair{"Username", "mikasol"}, std::pair{"Password", "secreto1"},
                                       std::pair{"Email", "no-address"}}) {
        ASSERT_TRUE(Ui().Type(std::string("Canvas/CreateUserScreen/") + field, typed));
    }
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectTold("error", Es("email_format_incorrect")));
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/ForgotPasswordButton"));
    ASSERT_TRUE(Lands(AccountScreenName::ForgotPassword));
    EXPECT_EQ(StillEnglish(Find("Canvas/ForgotPasswordScreen"), table), kNone);
    // Submitted with both fields untouched. The user name is the one reported, so it is checked
    // ahead of the address.
    ASSERT_TRUE(Ui().Click("Canvas/ForgotPasswordScreen/SubmitButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectTold("error", "Falta el nombre de usuario"));
    // The space inside "mi ka" is what makes the name invalid. The address is well formed, so the
    // refusal can only concern the user name, and the message changes from "missing" to "not
    // valid".
    ASSERT_TRUE(Ui().Type("Canvas/ForgotPasswordScreen/Username", "mi ka"));
    ASSERT_TRUE(Ui().Type("Canvas/ForgotPasswordScreen/Email", "mika@example.org"));
    ASSERT_TRUE(Ui().Click("Canvas/ForgotPasswordScreen/SubmitButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectTold("error", "Nombre de usuario no v\xC3\xA1lido"));
}

TEST_F(SpanishAfterSwitch, TheGamePickersTickrushQuestionSpeaksSpanish) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    // This popup is found by its path while still closed, and its Popup child tells whether it is
    // showing. The resource list further down asks through the popup that Popups::instance holds,
    // so that one is fetched separately.
    auto* ask = Find("Canvas/ConfirmationPopup")->GetComponent<ZeltorKorvoGames::UI::Popups::ConfirmationPopup>();
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Tickrush"));
    ASSERT_TRUE(ask->Popup->activeSelf());
    // Written out instead of looked up with Es, because the game's name is filled into the
    // sentence: the literal checks the finished text, name included.
    EXPECT_EQ(ask->popupTitle->text(), "Abriendo Tickrush");
    EXPECT_EQ(ask->PopupBody->text(), "\xC2\xBF" "Seguro que quieres jugar a Tickrush?");
    EXPECT_EQ(ask->yesText->text(), Es("yes"));
    EXPECT_EQ(StillEnglish(ask->gameObject(), table), kNone);
    EXPECT_EQ(CutTexts(ask->gameObject()), kNone);
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/NoButton"));
    // The popup needs time to go away after "No"; the next click is meant for the picker below it.
    Settle(30);

    // The list's game dropdown asks the same, then says what it loads.
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    auto* list = Screen<ResourceListScreen>();
    // A hidden spinner alone could also mean that loading has not begun. The filter having a value
    // shows that the presenter has got as far as a search.
    ASSERT_TRUE(WaitFor([&] { return SpinnerHidden() && list->presenter()->GetFilter().has_value(); }));
    const auto& games = list->searchWidget->gameList;
    // The row is found by the game's id, so the test does not depend on the order of the list. It
    // stays -1 when Tickrush is not offered, and the check after the loop stops the test there.
    int row = -1;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i].id == ZeltorKorvoGames::UI::Screens::GameID::tickrush) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/GameDropdown"));
    engine::GameObject* content = Find("Canvas/Dropdown List/Content");
    ASSERT_NE(content, nullptr);
    // The colon keeps row numbers apart: for row 1 the prefix is "Item 1:", which does not match
    // "Item 10:". The rfind call with position 0 below is a plain "starts with" test.
    const std::string prefix = "Item " + std::to_string(row) + ":";
    engine::GameObject* item = nullptr;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        engine::GameObject* child = content->transform()->GetChild(i)->gameObject();
        if (child->name.rfind(prefix, 0) == 0) item = child;
    }
    ASSERT_NE(item, nullptr);
    // Only the start of the item's name is known here, so it is clicked at its centre and not by a
    // path.
    Ui().ClickAt(Ui().CenterOf(item));
    auto* question = ZeltorKorvoGames::UI::Popups::Popups::instance->confirmationPopup.Get();
    ASSERT_TRUE(question->Popup->activeInHierarchy());
    EXPECT_EQ(question->popupTitle->text(), "Abriendo Tickrush");
    EXPECT_EQ(StillEnglish(question->gameObject(), table), kNone);
    EXPECT_EQ(CutTexts(question->gameObject()), kNone);
    ASSERT_TRUE(Ui().Click("Canvas/" + question->gameObject()->name + "/Panel/Card/YesButton"));
    // No wait here: the loading box has to be up as soon as "Yes" is clicked. The test ends on its
    // title and does not follow the load any further.
    ASSERT_TRUE(LoadingPopup::instance->Popup->activeInHierarchy());
    EXPECT_EQ(LoadingPopup::instance->popupTitle->text(), "Cargando Tickrush...");
}

TEST_F(SpanishAfterSwitch, TheProfilesChecksSpeakSpanish) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/EditButton"));
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    EXPECT_EQ(StillEnglish(Find("Canvas/EditUserScreen"), table), kNone);
    auto* first = Find("Canvas/EditUserScreen/FirstName")->GetComponent<engine::ui::InputField>();
    // The field is emptied first so that the typed text is the whole name. "Ana2" is refused for
    // its digit; "Anabel" then goes through the same button and is accepted.
    first->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/EditUserScreen/FirstName", "Ana2"));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectTold("error", "el nombre no es v\xC3\xA1lido"));
    first->SetText("");
    ASSERT_TRUE(Ui().Type("Canvas/EditUserScreen/FirstName", "Anabel"));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    // Waits for a text as well as for the box, so the body is not read while still empty. The
    // title is left unchecked here, which is why ExpectTold is not used.
    ASSERT_TRUE(WaitFor([] { return Telling() && !MessageBody().empty(); }, 2000));
    EXPECT_EQ(MessageBody(), "Datos actualizados correctamente");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
}

TEST_F(SpanishAfterSwitch, TheSchoolSearchsMissingTermSpeaksSpanish) {
    // The seeded teacher's record names no school: the class-room screen asks for one.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Written straight into the service's store, and before the teacher reaches the dashboard,
        // so that the app reads a record without a school. The id is bound to the placeholder.
        store.Run("UPDATE users SET school_id = 0 WHERE id = ?", server.seeded().teacherId);
    });
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    const std::string popup = "Canvas/SelectSchoolPopup/PanelSearchSchools/";
    // The popup's instance may still be null when the screen lands, so the wait covers both its
    // creation and its showing.
    ASSERT_TRUE(WaitFor([] {
        auto* choice = ZeltorKorvo::SelectSchoolPopup::instance.Get();
        return choice != nullptr && choice->gameObject()->activeInHierarchy();
    }));
    Settle(2);
    EXPECT_EQ(StillEnglish(Find("Canvas/SelectSchoolPopup"), table), kNone);
    // Searched with nothing typed. This message has a title key of its own instead of the shared
    // "error".
    ASSERT_TRUE(Ui().Click(popup + "SearchButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectTold("school_no_search_term_title", Es("school_no_search_term")));
}

TEST_F(SpanishAfterSwitch, AParentsMyKidsAndTheAddAChildPopupsSpeakSpanish) {
    ASSERT_NO_FATAL_FAILURE(SignIn("parent"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kStudentRows, "StudentName").empty() && SpinnerHidden(); }));
    // The translation happens only where the name is shown. The bar reads "Mis hijos" while the
    // stored name stays "My Kids", and the end of this test sees the bar change back when the
    // language does.
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Mis hijos");
    EXPECT_EQ(StillEnglish(Find("Canvas/ClassroomDetails"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/ClassroomDetails")), kNone);
    // What is stored for the screens that follow keeps the class's own name.
    EXPECT_EQ(App::reference->persistance->GetSelectedClassName(), "My Kids");

    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = Screen<CreateStudent>();
    // The grades arrive after the screen does. Waiting for them means the language check sees the
    // filled form, and that the form has its grades before it is submitted.
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    EXPECT_EQ(StillEnglish(Find("Canvas/CreateStudent"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/CreateStudent")), kNone);
    // A first name with a digit in it is refused.
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Tomas2"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Okafor"));
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    ASSERT_TRUE(WaitFor([] { return Telling(); }, 2000));
    EXPECT_EQ(MessageBody(), "el nombre no es v\xC3\xA1lido");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // Both names are cleared so that the second try starts from blank fields, whatever the refused
    // one left there. Otherwise the new text could end up next to the old.
    for (const char* field : {"FirstName", "LastName"}) {
        Find(std::string("Canvas/CreateStudent/") + field)->GetComponent<engine::ui::InputField>()->SetText("");
    }
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Tomas"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Okafor"));
    Settle(2);
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    // The new account, then what the copy did.
    ASSERT_TRUE(WaitFor([] { return Asking(); }, 2000)) << MessageBody();
    // Two boxes follow each other under the same title: first this question, then, after "Yes", a
    // plain message. They are separate popups, so Asking waits for the first and Telling for the
    // second.
    EXPECT_EQ(ClassroomPopups::confirmation->popupTitle->text(), "Estudiante creado");
    EXPECT_EQ(StillEnglish(Find("Canvas/ConfirmationPopup"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/ConfirmationPopup")), kNone);
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/YesButton"));
    ASSERT_TRUE(WaitFor([] { return Telling(); }));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "Estudiante creado");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/SimplePopup")), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "Mis hijos");

    // Back to English in the drawer: the bar follows at once.
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/UserProfileWidget"));
    Settle(2);
    // The details screen is not opened again after this, so the bar can only read "My Kids" if its
    // text is updated in place.
    Find("Canvas/UserProfileDrawer/Panel/LanguageChoice/LanguageDropdown")->GetComponent<engine::ui::Dropdown>()->SetValue(0);
    Settle(3);
    EXPECT_EQ(Text("Canvas/ClassroomDetails/TopBar/ClassroomName"), "My Kids");
}

TEST_F(SpanishAfterSwitch, ATeachersClassRoomPopupsTheListHeaderAndTheEditorSpeakSpanish) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    EXPECT_EQ(StillEnglish(Find("Canvas/TeacherDashboard"), table), kNone);

    // A new class room: the message that says so.
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    auto* create = Screen<CreateClassroom>();
    // The types are loaded after the screen appears. Index 1 is chosen below, so the list has to
    // be complete first.
    ASSERT_TRUE(WaitFor([&] { return create->ClassesTypesIDs.size() == 3; }));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", "Cuentos"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "Cuentos y canciones"));
    create->classesType->SetValue(1);
    Settle(2);
    // Checked before the click so that an incomplete form fails here, and not later as a screen
    // change that never came.
    ASSERT_TRUE(create->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/CreateButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard)) << MessageBody();
    ASSERT_TRUE(Telling());
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "CLASE CREADA");
    EXPECT_EQ(MessageBody(), "Tu clase 'Cuentos' se cre\xC3\xB3 correctamente.");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/SimplePopup")), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // The resource list's header names the category in Spanish.
    ScreenManager* screens = manager;
    screens->ChangeTo(ResourceListScreen::kName);
    auto* list = Screen<ResourceListScreen>();
    // The conditions are tested from left to right: the screen must be showing and have its
    // presenter before a hidden spinner counts as loading finished.
    ASSERT_TRUE(WaitFor([&] { return list->gameObject()->activeSelf() && list->presenter() != nullptr && SpinnerHidden(); }));
    Settle(10);
    EXPECT_EQ(list->filterText->text(), "Todos los juegos");
    EXPECT_EQ(StillEnglish(Find("Canvas/ResourceList"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/ResourceList")), kNone);

    // The editor: its missing title, its empty question and its cancel question.
    const std::string editor = "Canvas/CreateResource/";
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/CreateButton"));
    auto* screen = Screen<ZeltorKorvoGames::UI::Screens::CreateResourceScreen>();
    ASSERT_NE(screen, nullptr);
    // The grade options are the last thing waited for, so the language check covers them too. On
    // failure the message names the screen that was open instead.
    ASSERT_TRUE(WaitFor([&] {
        return screen->gameObject()->activeInHierarchy() && SpinnerHidden() && !screen->gradeDropdown->options.empty();
    })) << screens->GetCurrentScreen()->gameObject()->name;
    EXPECT_EQ(StillEnglish(Find("Canvas/CreateResource"), table), kNone);
    ASSERT_TRUE(Ui().Click(editor + "ContinueButton"));
    ASSERT_TRUE(WaitFor([] { return Telling(); }));
    EXPECT_EQ(MessageBody(), "Falta el t\xC3\xADtulo");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/SimplePopup")), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    ASSERT_TRUE(Ui().Type(editor + "ResourceTitle", "Animales"));
    ASSERT_TRUE(Ui().Type(editor + "ResourceDescription", "Cinco animales"));
    ASSERT_TRUE(Ui().Click(editor + "ContinueButton"));
    ASSERT_TRUE(screen->questionsPopup->gameObject()->activeSelf());
    // A game without questions: the editor's own check says so.
    ASSERT_TRUE(Ui().Click(editor + "QuestionsPanel/FinishButton"));
    // The panel has just been opened and no question added. This check uses the title key
    // "error_title", while the other checks that go through ExpectTold use "error" or a key of
    // their own.
    ASSERT_NO_FATAL_FAILURE(ExpectTold("error_title", "el juego debe tener preguntas"));
    const std::string card = editor + "QuestionsPanel/Cards/QuestionCardCenter/";
    ASSERT_TRUE(Ui().Click(editor + "QuestionsPanel/AddQuestionButton"));
    // Its delete asks first; "No" keeps the question.
    ASSERT_TRUE(Ui().Click(card + "DeleteQuestionButton"));
    auto* remove = screen->confirmationPopup.Get();
    ASSERT_TRUE(remove->Popup->activeInHierarchy());
    // The literal is split because a hex escape takes every hex digit that follows. Unsplit, the B
    // of "Borrar" would be read as part of \xBF. The same goes for the C of "Cancelar", the E of
    // "Error" and the final a of "vacía" elsewhere in these tests.
    EXPECT_EQ(remove->popupTitle->text(), "\xC2\xBF" "Borrar?");
    EXPECT_EQ(StillEnglish(remove->gameObject(), table), kNone);
    EXPECT_EQ(CutTexts(remove->gameObject()), kNone);
    ASSERT_TRUE(Ui().Click("Canvas/" + remove->gameObject()->name + "/Panel/Card/NoButton"));
    Settle(30);
    // The cancel question later uses this same popup. Seeing it closed here means that finding it
    // open there shows a new question and not this one left over.
    ASSERT_FALSE(remove->Popup->activeInHierarchy());
    // Both answers are filled and the question's own text is left empty, so that is all the check
    // can complain about. The message counts from 1, so the only question is number 1.
    ASSERT_TRUE(Ui().Type(card + "Answers/RightAnswer1/AnswerText", "perro"));
    ASSERT_TRUE(Ui().Type(card + "Answers/WrongAnswer1/AnswerText", "mesa"));
    ASSERT_TRUE(Ui().Click(editor + "QuestionsPanel/FinishButton"));
    ASSERT_TRUE(WaitFor([] { return Telling(); }, 2000));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "Error:");
    EXPECT_EQ(MessageBody(), "La pregunta o palabra n.\xC2\xBA 1 no puede estar vac\xC3\xAD" "a");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/SimplePopup")), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // Two different Back buttons: this one only closes the questions panel and returns to the
    // editor's form; the next one leaves the editor, and that is the one that asks.
    ASSERT_TRUE(Ui().Click(editor + "QuestionsPanel/TopBar/BackButton"));
    ASSERT_FALSE(screen->questionsPopup->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click(editor + "TopBar/BackButton"));
    auto* ask = screen->confirmationPopup.Get();
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(ask->Popup->activeInHierarchy());
    EXPECT_EQ(ask->popupTitle->text(), "\xC2\xBF" "Cancelar el proceso?");
    EXPECT_EQ(ask->yesText->text(), "s\xC3\xAD");
    EXPECT_EQ(StillEnglish(ask->gameObject(), table), kNone);
}

TEST_F(SpanishAfterSwitch, TheListsLoadingAndItsFailureSpeakSpanish) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    zeltor::service::FaultRule hold;
    hold.path = "api/get_resources/";
    // Holding the answer keeps the loading box up long enough to be read. The rule has to be in
    // place before the screen change, which sends the request.
    hold.hold = true;
    server.faults().Add(hold);
    manager->ChangeTo(ResourceListScreen::kName);
    // The held count shows that the request has reached the service, so the spinner waited for
    // next belongs to this load. Without the release further down, the wait for a hidden spinner
    // could not succeed.
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount(hold.path) > 0; }));
    ASSERT_TRUE(WaitFor([] { return !SpinnerHidden(); }));
    EXPECT_EQ(LoadingPopup::instance->popupTitle->text(), "CARGANDO");
    EXPECT_EQ(StillEnglish(LoadingPopup::instance->gameObject(), table), kNone);
    server.faults().Release(hold.path);
    auto* list = Screen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] { return SpinnerHidden() && list->presenter()->GetFilter().has_value(); }));
    Settle(5);

    // Another grade searches again; when that fails, the list says so.
    zeltor::service::FaultRule fail;
    fail.path = "api/get_resources/";
    fail.status = 500;
    fail.body = "{}";
    server.faults().Add(fail);
    // The error log is announced before the grade change that causes it, since the failed request
    // follows from that change.
    h.ExpectLog(engine::LogLevel::Error, "500");
    list->searchWidget->gradesDropdown->SetValue(3);
    ASSERT_NO_FATAL_FAILURE(ExpectTold("error", "Error al cargar la lista"));
    // Index 3 of the grades is shown as "1.º", the Spanish form of first grade. The choice keeps
    // its label even though the search for it failed.
    EXPECT_EQ(list->searchWidget->customDropdown->text->text(), "1.\xC2\xBA");
    server.faults().Clear();
}

TEST_F(SpanishAfterSwitch, AStudentsAssignmentsSayTheirDueDateInSpanish) {
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
    ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Noosle"));
    ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
    auto* list = Screen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] { return SpinnerHidden() && list->presenter()->GetFilter().has_value(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/AssignToggle"));
    ASSERT_TRUE(WaitFor([&] {
        // Rows alone would not prove anything, as the earlier search may have left some. The
        // filter must already be the one for assignments, and the rows must be there before
        // front() is called on them below.
        return SpinnerHidden() &&
               list->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyAssignments &&
               !list->zeltorPooledScroll->activeElements().empty();
    }));
    Settle(10);
    auto* card = list->zeltorPooledScroll->activeElements().front();
    ASSERT_TRUE(card->resource.isAssignment);
    ASSERT_TRUE(card->message->gameObject()->activeInHierarchy());
    // Only the start of the text is compared, because the due date after "Entrega: " depends on
    // the assignment. A result of 0 from rfind means that the text begins with it.
    EXPECT_EQ(card->message->text().rfind("Entrega: ", 0), 0u) << card->message->text();
    EXPECT_EQ(StillEnglish(Find("Canvas/ResourceList"), table), kNone);
    EXPECT_EQ(CutTexts(Find("Canvas/ResourceList")), kNone);
}

TEST_F(SpanishAfterSwitch, AResourcesDetailItsReflectionAndItsAssignCheckSpeakSpanish) {
    ASSERT_NO_FATAL_FAILURE(TeacherOnDashboard());
    manager->ChangeTo(ResourceListScreen::kName);
    auto* list = Screen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] {
        return list->gameObject()->activeSelf() && list->presenter() != nullptr && SpinnerHidden() &&
               !list->zeltorPooledScroll->activeElements().empty();
    }));
    Settle(10);
    auto* card = list->zeltorPooledScroll->activeElements().front();
    // The card is opened through its title, clicked by position because the cards come from a
    // pooled scroll and have no fixed path to name here.
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = list->resourceDetailScreen.Get();
    ASSERT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy() && SpinnerHidden(); }));
    Settle(3);
    EXPECT_EQ(StillEnglish(detail->gameObject(), table), kNone);
    EXPECT_EQ(CutTexts(detail->gameObject()), kNone);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    auto* popup = detail->reflectionsPopup.Get();
    // The reflections popup is active before its content is in, so the language check waits for
    // the spinner as well.
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeSelf() && SpinnerHidden(); }));
    EXPECT_EQ(StillEnglish(popup->gameObject(), table), kNone);
    ASSERT_TRUE(Ui().Type("Canvas/ScreenReflectionsPopup/Card/ReflectionInput", "Muy divertido"));
    ASSERT_TRUE(Ui().Click("Canvas/ScreenReflectionsPopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([] { return Telling(); }));
    EXPECT_EQ(MessageBody(), "Tu mensaje se envi\xC3\xB3");
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // The assign popup's check, with nothing filled in.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    ASSERT_TRUE(WaitFor([] { return Find("Canvas/AssignResourcePopup/Card") != nullptr && SpinnerHidden(); }));
    EXPECT_EQ(StillEnglish(Find("Canvas/AssignResourcePopup"), table), kNone);
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(WaitFor([] { return Telling(); }));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "\xC2\xA1" "Error!");
    // With the whole form empty, the missing message is what gets reported. The box is left open,
    // as nothing is clicked after it.
    EXPECT_EQ(MessageBody(), Es("assign_no_message"));
    EXPECT_EQ(StillEnglish(Find("Canvas/SimplePopup"), table), kNone);
}

}  // namespace
