// One device, several people in turn, in the screen UI against the stand-in service: what
// one user leaves (lists, filters, the open resource, the sign-up role and picture) never
// reaches the next, and every signed-in role reaches the drawer with its language choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/texture2d.h"
#include "engine/net/reachability.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "service/database.h"
#include "src/accounts/screens/create_user.h"
#include "src/accounts/screens/edit_user_profile.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/ui/app_screens.h"
#include "src/ui/popups.h"
#include "src/core/localization_manger.h"
#include "src/core/localization_table.h"
#include "src/data/i_persistance.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/screen_history_manager.h"
#include "tests/src/accounts/english_left.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvoGames::UI::Screens::CreateUser;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::EditUserProfile;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListData;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

class SessionHandoverTest : public zeltor_test::ClassroomScreensRoad {
protected:
    ResourceListScreen* List() const { return Screen<ResourceListScreen>(); }

    // The titles of the cards the list holds.
    std::vector<std::string> ListedTitles() const {
        std::vector<std::string> titles;
        // Reads the scroll's data and not its active elements, so a title counts even when no card
        // object shows it at the moment.
        for (const auto& item : List()->zeltorPooledScroll->data()) titles.push_back(item.resource.title);
        return titles;
    }

    // Says only that loading has ended and that the presenter exists. It does not promise a filter
    // or cards, so callers that read those add their own conditions.
    bool ListSettled() const { return SpinnerHidden() && List()->presenter() != nullptr; }

    UI::Widgets::UserProfileDrawer* Drawer() const {
        // The argument includes inactive objects. The drawer is closed most of the time and would
        // not be found without it.
        return engine::Object::FindObjectOfType<UI::Widgets::UserProfileDrawer>(true);
    }

    std::string StoredText(const std::string& sql, const std::string& username) {
        // "(none)" means that the query gave no value, which is different from an empty text in
        // the column. A check for an empty avatar thus also proves that the account exists.
        std::string value = "(none)";
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = store.QueryText(sql, username).value_or("(none)");
        });
        return value;
    }

    // The teacher, from the dashboard: the resource list on "My games", one of the
    // teacher's resources opened and assigned to a student, then back to the dashboard.
    // The resource list stays behind with its filter, its cards and the open detail.
    std::vector<std::string> TeacherAssignsFromMyGames() {
        // The helper returns a value, so gtest's fatal assertions cannot be used in it. The steps
        // use EXPECT and carry on after a failure; callers have to look at HasFailure and at the
        // returned titles.
        std::vector<std::string> mine;
        SignIn("teacher");
        EXPECT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
        EXPECT_TRUE(WaitFor([] { return SpinnerHidden(); }));
        EXPECT_TRUE(Ui().Click("Canvas/TeacherDashboard/AssignResourceButton"));
        EXPECT_TRUE(Lands(ScreenName::ResourceListScreen));
        // Cards of the first query must be there before the category changes, so that the change
        // starts from a list that is loaded.
        EXPECT_TRUE(WaitFor([&] { return !List()->zeltorPooledScroll->data().empty() && ListSettled(); }));
        // The search widget's category, as a person picks it: option 1, "My games".
        List()->searchWidget->categoryDropdown->SetValue(1);
        EXPECT_TRUE(WaitFor([&] {
            // Waiting for cards alone would be met at once by those of the first query. The filter
            // has to read searchMyResources first, and only then do a hidden spinner and active
            // cards belong to the new query.
            const auto& filter = List()->presenter()->GetFilter();
            return filter.has_value() && filter->searchBy() == SearchFilterBy::searchMyResources && ListSettled() &&
                   !List()->zeltorPooledScroll->activeElements().empty();
        }));
        // Taken while the list shows "My games". These are the titles that must not turn up for
        // the next user.
        mine = ListedTitles();
        ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
        // Touch is turned on for the tap on the card alone and off again straight after, since the
        // later clicks share the same driver.
        Ui().useTouch = true;
        Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
        Ui().useTouch = false;
        auto* detail = List()->resourceDetailScreen.Get();
        EXPECT_TRUE(WaitFor([&] { return detail->gameObject()->activeInHierarchy(); }));
        EXPECT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
        const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
        // The student rows are loaded after the popup opens, so both a named row and the end of
        // loading are awaited.
        EXPECT_TRUE(WaitFor([&] { return !RowTexts(rows, "StudentName").empty() && SpinnerHidden(); }));
        // If the row is missing, nothing is selected and the helper does not crash; the landing
        // expected after the press on Assign then reports the problem.
        if (auto* first = Find(rows + "/SelectableStudentItem0")) {
            first->GetComponent<ZeltorKorvoGames::UI::Popups::SelectableStudentItem>()->Select();
        }
        EXPECT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Play it today"));
        EXPECT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
        EXPECT_TRUE(Lands(ClassroomScreenName::AssignedResources));
        EXPECT_TRUE(WaitFor([] { return MessageShows("Assignment completed!."); }));
        Dismiss();
        // The way back takes two steps: from the assigned resources to the class room's details,
        // and from there to the dashboard, where the logout and the profile widget are.
        EXPECT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/TopBar/BackButton"));
        EXPECT_TRUE(Lands(ClassroomScreenName::ClassroomDetails));
        EXPECT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
        EXPECT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
        return mine;
    }

    // The seeded student signs in, picks 1st grade the first time, and opens Kartlane's
    // resources from the game picker.
    void StudentOpensKartlane() {
        SignIn("student");
        // Either screen may come first, depending on whether the student has picked a grade
        // before. The wait accepts both, and the branch below deals with the grade when it is
        // asked.
        ASSERT_TRUE(WaitFor([&] { return Shows(AccountScreenName::GradeSelect) || Shows(AccountScreenName::GameSelection); },
                            2000));
        if (Shows(AccountScreenName::GradeSelect)) {
            ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
            ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        }
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Kartlane"));
        ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
        // The filter is part of the wait because ListSettled does not cover it, and
        // ExpectNothingOfTheTeacher reads through it without a test of its own.
        ASSERT_TRUE(WaitFor([&] { return ListSettled() && List()->presenter()->GetFilter().has_value(); }));
        Settle(10);
    }

    // Everything the student must not find of the teacher.
    void ExpectNothingOfTheTeacher(const std::vector<std::string>& teachersGames) {
        // activeSelf is the panel's own flag. The check cannot pass merely because some parent
        // happens to be hidden.
        EXPECT_FALSE(List()->resourceDetailScreen->gameObject()->activeSelf()) << "the teacher's resource is open";
        EXPECT_TRUE(List()->content->gameObject()->activeSelf());
        EXPECT_EQ(List()->presenter()->GetFilter()->searchBy(), SearchFilterBy::searchAllResources);
        // The dropdown and the presenter's filter are separate pieces of state. A reset that
        // reached only one of them would show the student one category and query another.
        EXPECT_EQ(List()->searchWidget->categoryDropdown->value(), 0);
        // The history keeps data for screens under a key. An entry left there would be the
        // teacher's list data, still within the student's reach.
        EXPECT_EQ(App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData(ResourceListData::kKey), nullptr);
        // The student's own games: none, and none of the teacher's.
        List()->searchWidget->categoryDropdown->SetValue(1);
        // Three things have to hold together: the new category is in the filter, loading has ended
        // and the list's message is up. Reading the titles earlier could still catch the cards of
        // the previous query.
        ASSERT_TRUE(WaitFor([&] {
            return List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyResources && ListSettled() &&
                   List()->listMessage->gameObject()->activeSelf();
        }));
        // Goes through the titles before the check for an empty list, so that a failure names the
        // teacher's resource that leaked.
        for (const std::string& title : ListedTitles()) {
            EXPECT_EQ(std::find(teachersGames.begin(), teachersGames.end(), title), teachersGames.end()) << title;
        }
        EXPECT_TRUE(ListedTitles().empty());
    }
};

TEST_F(SessionHandoverTest, TheStudentAfterATeacherFindsNothingOfTheTeacher) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const std::vector<std::string> mine = TeacherAssignsFromMyGames();
    // With no titles from the teacher, the comparison made for the student would prove nothing.
    ASSERT_FALSE(mine.empty());
    // Catches the steps inside the helper that failed without stopping it.
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/TopBar/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(StudentOpensKartlane());
    ExpectNothingOfTheTeacher(mine);
}

TEST_F(SessionHandoverTest, TheStudentAfterATeacherWhoLeftByTheDrawerFindsNothingOfTheTeacher) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const std::vector<std::string> mine = TeacherAssignsFromMyGames();
    ASSERT_FALSE(HasFailure());
    // The dashboard's own profile widget opens the drawer, whose logout ends the session.
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    // The click on the widget only has to open the drawer; the screen underneath stays the
    // dashboard until the logout below.
    ASSERT_TRUE(Drawer()->gameObject()->activeSelf());
    EXPECT_EQ(Drawer()->nameDisplay->text(), "Ana");
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    ASSERT_NO_FATAL_FAILURE(StudentOpensKartlane());
    ExpectNothingOfTheTeacher(mine);
}

// The principal plays Dashlo from its list and signs out; a teacher signs in after her and
// opens the list to assign: it is Kartlane's, in its header and in its game box alike.
TEST_F(SessionHandoverTest, AfterThePrincipalPlayedDashloTheTeachersAssignListIsKartlanesThroughout) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen");
    SignIn("principal");
    // As for the student, the first sign-in may stop at the grade choice, so both screens end the
    // wait.
    ASSERT_TRUE(WaitFor([&] { return Shows(AccountScreenName::GradeSelect) || Shows(AccountScreenName::GameSelection); },
                        2000));
    if (Shows(AccountScreenName::GradeSelect)) {
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
    }
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Dashlo"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([&] { return ListSettled() && List()->presenter()->GetFilter().has_value(); }));
    // Every grade, as a person picks it: the first row.
    List()->searchWidget->gradesDropdown->SetValue(0);
    // front() below needs at least one active card, and an empty list would leave it with nothing
    // to return.
    ASSERT_TRUE(WaitFor([&] { return ListSettled() && !List()->zeltorPooledScroll->activeElements().empty(); }));
    EXPECT_EQ(List()->searchWidget->gamesDropdown->captionText->text(), "Dashlo");
    ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
    Ui().ClickAt(Ui().CenterOf(card->playButton.Get()));
    // The scene's name alone is not enough: the exit button must exist, be visible and have no
    // spinner running before it can be pressed. The button is looked up for null before its state
    // is read.
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Dashlo_Game" && Find("Canvas/ExitButton") != nullptr &&
                                    Find("Canvas/ExitButton")->activeInHierarchy() && SpinnerHidden(); },
                        3000));
    Settle(10);
    ASSERT_TRUE(Ui().Click("Canvas/ExitButton"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 3000));
    // Coming back loads the menu scene anew, and the manager found earlier belonged to the one
    // that was left. The fixture's pointer has to be fetched again before Lands is used.
    manager = engine::Object::FindObjectOfType<ScreenManager>();
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([&] { return ListSettled(); }));
    // She leaves by the drawer of the game picker.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    SignIn("teacher");
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/AssignResourceButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([&] { return ListSettled() && !List()->zeltorPooledScroll->data().empty(); }));
    Settle(10);
    // The game is held in several places: the filter, the header and the caption of the game box.
    // Each is checked, because a reset that missed one would mix Dashlo and Kartlane on the same
    // screen.
    EXPECT_EQ(List()->presenter()->GetFilter()->gameID, GameID::Kartlane);
    EXPECT_EQ(List()->gameTitle->text(), "Kartlane");
    EXPECT_EQ(List()->searchWidget->gamesDropdown->captionText->text(), "Kartlane");
    // The cards themselves are checked too, since a right header over the wrong query's results
    // would look correct up to here.
    for (const auto& item : List()->zeltorPooledScroll->data()) EXPECT_EQ(item.resource.gameID, GameID::Kartlane);
}

// A guest leaves by Back to the start screen, signed out of nothing; whoever signs in or
// signs up next finds the screens as a fresh start has them: the sign-in's and the sign-up's
// reset reaches the menu scene's screens.
struct NextAfterTheGuest {
    // The name serves as the suffix of the test's name and as its printed form; the flag picks the
    // branch taken after the guest has left.
    const char* name;
    bool signsUp;
};

// gtest finds this by its name and prints the short text in failure messages, where it would
// otherwise show the raw bytes of the struct.
void PrintTo(const NextAfterTheGuest& next, std::ostream* os) { *os << next.name; }

// Adds a parameter to the existing fixture, so the helpers of SessionHandoverTest can be used in
// both runs.
class AfterTheGuest : public SessionHandoverTest, public ::testing::WithParamInterface<NextAfterTheGuest> {};

TEST_P(AfterTheGuest, TheNextUserFindsNoListNorFilterOfTheGuest) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([&] { return ListSettled() && !List()->zeltorPooledScroll->data().empty(); }));
    // Option 3 is the favorites, as the filter awaited below confirms. It differs from the
    // starting option 0, so a missing reset can be seen at the end.
    List()->searchWidget->categoryDropdown->SetValue(3);
    ASSERT_TRUE(WaitFor([&] {
        const auto& filter = List()->presenter()->GetFilter();
        return filter.has_value() && filter->searchBy() == SearchFilterBy::searchMyFavorites && ListSettled();
    }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    // The guest's filter has to be there still after leaving by Back. Only then does its absence
    // at the end show that the next person's arrival removed it.
    ASSERT_TRUE(List()->presenter()->GetFilter().has_value());

    if (GetParam().signsUp) {
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
        ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Tess"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Newton"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", "tess.newton"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", "tess.newton@example.org"));
        Settle(1);
        ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
        // Signing up ends on the login screen with a message over it, which is closed before the
        // list is looked at.
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        ASSERT_NO_FATAL_FAILURE(Dismiss());
    } else {
        SignIn("teacher");
        ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    }
    Settle(10);
    // Neither branch opens the resource list, so a list that was reset has no filter at all here,
    // not a default one.
    EXPECT_FALSE(List()->presenter()->GetFilter().has_value()) << "the guest's query is still the list's";
    EXPECT_TRUE(List()->zeltorPooledScroll->data().empty()) << "the guest's cards are still in the list";
    EXPECT_EQ(List()->searchWidget->categoryDropdown->value(), 0);
}

// Runs the test once per way of arriving. The suffixes are plain letters because gtest accepts
// only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(SignInOrSignUp, AfterTheGuest,
                         ::testing::Values(NextAfterTheGuest{"SignIn", false}, NextAfterTheGuest{"SignUp", true}),
                         [](const ::testing::TestParamInfo<NextAfterTheGuest>& p) { return std::string(p.param.name); });

TEST_F(SessionHandoverTest, AParentReachesTheDrawerFromTheClassAndLogsOutThere) {
    SignIn("parent");
    // A parent lands in the class room's details and not on a dashboard, so the drawer is opened
    // from that screen's top bar.
    ASSERT_TRUE(Lands(ClassroomScreenName::ClassroomDetails));
    Settle(30);
    // Read while the parent is still signed in and kept as a copy, to compare with what the drawer
    // shows.
    const std::string first = App::reference->persistance->GetUser().name;
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/UserProfileWidget"));
    ASSERT_TRUE(Drawer()->gameObject()->activeSelf());
    EXPECT_EQ(Drawer()->nameDisplay->text(), first);
    EXPECT_NE(Find("Canvas/UserProfileDrawer/Panel/LanguageChoice/LanguageDropdown"), nullptr);
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    // The session is held in two places, the persistence and the ZeltorLib user. Logging out has
    // to empty both, or the other menu would still see the parent.
    EXPECT_EQ(App::reference->persistance->LoadSessionData(), nullptr);
    EXPECT_FALSE(ZeltorKorvo::ZeltorLib::User().HasData());
}

using Table = zeltor_test::EnglishTable;
using zeltor_test::StillEnglish;

// Reads the table from the source tree, whose directory the build passes in as a macro.
Table ReadTable() { return zeltor_test::ReadEnglishTable(ZK_SOURCE_DIR); }

TEST_F(SessionHandoverTest, ATeacherSwitchesToSpanishInTheDrawerAndEveryLabelFollows) {
    const Table table = ReadTable();
    // An empty table would contain no English to look for, and the later checks for "nothing left
    // in English" would pass without testing a thing.
    ASSERT_FALSE(table.english.empty());
    SignIn("teacher");
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    Settle(2);
    auto* dropdown = Find("Canvas/UserProfileDrawer/Panel/LanguageChoice/LanguageDropdown")->GetComponent<engine::ui::Dropdown>();
    EXPECT_EQ(dropdown->value(), 0);
    // Before: the dashboard and the drawer speak English.
    EXPECT_FALSE(StillEnglish(Find("Canvas/TeacherDashboard"), table).empty());
    // The rows of the language box are 0 for English and 1 for Spanish, as the checks on the value
    // and on the language code show.
    dropdown->SetValue(1);
    Settle(3);
    EXPECT_EQ(App::reference->localization->GetLanguage(), "es");
    // Compared with an empty vector rather than asked whether it is empty, so that a failure
    // prints the labels that were left in English.
    EXPECT_EQ(StillEnglish(Find("Canvas/TeacherDashboard"), table), std::vector<std::string>{});
    EXPECT_EQ(StillEnglish(Find("Canvas/UserProfileDrawer"), table), std::vector<std::string>{});
    // The start screen, met after logging out, speaks Spanish as well and shows the choice.
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    EXPECT_EQ(StillEnglish(Find("Canvas/StartScreen"), table), std::vector<std::string>{});
    // The start screen has a language box of its own. It has to follow a choice made in the
    // drawer's box.
    EXPECT_EQ(Find("Canvas/StartScreen/LanguageDropdown")->GetComponent<engine::ui::Dropdown>()->value(), 1);
    // So do the other screens of signing in and up, opened for the first time after the switch.
    for (const char* name : {AccountScreenName::Login, AccountScreenName::CreateUser, AccountScreenName::ForgotPassword,
                             AccountScreenName::GradeSelect}) {
        // Names the screen in a failure message, since the checks in the loop are the same for
        // each of them.
        SCOPED_TRACE(name);
        // Goes to the screen directly, without the clicks that would normally lead there, because
        // only its labels matter here.
        manager->ChangeTo(name);
        ASSERT_TRUE(Lands(name));
        Settle(2);
        EXPECT_EQ(StillEnglish(manager->GetCurrentScreen()->gameObject(), table), std::vector<std::string>{});
    }
    // Puts the language back to English, as it is held by a shared instance that outlives this
    // screen.
    LocalizationManger::instance()->ChangeLanguage("en");
}

TEST_F(SessionHandoverTest, EachSignUpStartsOnTheTeacherRoleAndSaysWhichRoleItMakes) {
    // Looks the screen up at each use; the lambda keeps no pointer from one sign-up to the next.
    auto screen = [&] { return Screen<CreateUser>(); };
    auto roleLine = [&] { return Find("Canvas/CreateUserScreen/RoleLine")->GetComponent<engine::ui::Text>()->text(); };
    auto toggle = [&](const std::string& name) {
        return Find("Canvas/CreateUserScreen/Roles/" + name)->GetComponent<engine::ui::Toggle>();
    };
    struct Person {
        const char* toggle;  // "" keeps the role the screen starts on
        const char* username;
        const char* group;
    };
    // The order matters. The parent's sign-up comes first and moves the role away from the start
    // value; the teacher's then touches no role toggle. In the reverse order, a role left over
    // from the last sign-up would not be noticed.
    for (const Person& person : {Person{"ToggleParent", "padre.nuevo", "parent"}, Person{"", "maestra.nueva", "teacher"}}) {
        SCOPED_TRACE(person.username);
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
        ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
        // Every sign-up starts on the teacher's role, whatever the last one chose.
        EXPECT_TRUE(toggle("ToggleTeacher")->isOn());
        EXPECT_FALSE(toggle("ToggleParent")->isOn());
        EXPECT_EQ(roleLine(), LocalizationManger::Localize("register_creating_teacher"));
        // The age toggle is part of the reset too: the first pass turns it on, and the second has
        // to find it off.
        EXPECT_FALSE(Find("Canvas/CreateUserScreen/Over18/Over18Toggle")->GetComponent<engine::ui::Toggle>()->isOn());
        if (*person.toggle != '\0') {
            ASSERT_TRUE(Ui().Click(std::string("Canvas/CreateUserScreen/Roles/") + person.toggle));
            Settle(1);
            // Holds for the parent's toggle alone. Another role added to the list above would need
            // its own expected line here.
            EXPECT_EQ(roleLine(), LocalizationManger::Localize("register_creating_parent"));
            ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/Over18/Over18Toggle"));
        }
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Rosa"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Prieto"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", person.username));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
        ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", std::string(person.username) + "@example.org"));
        Settle(1);
        ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        // The role is checked where it counts, in the service's record. For the second person it
        // must be teacher, although no toggle was pressed.
        EXPECT_EQ(StoredText("SELECT grp FROM users WHERE username = ?", person.username), person.group);
        ASSERT_NO_FATAL_FAILURE(Dismiss());
        ASSERT_NE(screen(), nullptr);
        // Signed in by the sign-up; signing out leads back to the start screen.
        App::reference->authService->Logout();
        // The session has ended, but the login screen is still the one on show, so the way back
        // has to be taken before the next pass can press Sign up.
        ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/BackButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Start));
    }
}

TEST_F(SessionHandoverTest, APictureTakenAtSignUpIsTheNewAccountsAndNotTheNextOnes) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    // The pointer is kept for both sign-ups. The second one meets the same widget again, which is
    // why a picture could stay behind in it.
    auto* widget = Screen<CreateUser>()->imageWidget.Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isImageSelected());
    // Nobody is signed in: the service would refuse its picture bank, which is not offered.
    EXPECT_FALSE(widget->graphicsBankButton->gameObject()->activeSelf());
    EXPECT_TRUE(widget->galleryButton->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/ImageWidget/PictureButtons/CameraButton"));
    // Shows that the click reached the platform's picker. The picture can be injected only after
    // that, as the answer to the pending request.
    ASSERT_EQ(platform.imagePicker->cameraPicks(), 1);
    platform.imagePicker->InjectPicture(engine::media::Texture2D::Create(40, 30));
    ASSERT_TRUE(WaitFor([&] { return widget->isImageSelected(); }, 50));
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/Roles/ToggleParent"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Irene"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Vidal"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", "irene.vidal"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", "irene.vidal@example.org"));
    Settle(1);
    // Taken right before the sign-up is sent, so that the one profile update that follows can be
    // counted as a difference.
    const int updates = RequestsTo("edit_user_profile");
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    // The picture went with the sign-up, and the profile update followed the login.
    EXPECT_NE(StoredText("SELECT avatar FROM users WHERE username = ?", "irene.vidal"), "");
    // The update is sent after the login that the sign-up brings about, so it may still be on its
    // way when the screen has already changed.
    EXPECT_TRUE(WaitFor([&] { return RequestsTo("edit_user_profile") == updates + 1; }));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // A sign-up leaves the new user signed in. Without this the next sign-up would start inside
    // that person's session.
    App::reference->authService->Logout();
    ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    // The next person starts without it and, picking none, sends none.
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    EXPECT_FALSE(widget->isImageSelected());
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/FirstName", "Tomas"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/LastName", "Vidal"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Username", "tomas.vidal"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Password", "secret42"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateUserScreen/Email", "tomas.vidal@example.org"));
    Settle(1);
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/CreateUserButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Login));
    // An empty text, and not "(none)", is expected: the account was made and has no picture.
    EXPECT_EQ(StoredText("SELECT avatar FROM users WHERE username = ?", "tomas.vidal"), "");
    // Waits long enough for an update that should not come, since a late one would slip past an
    // immediate check.
    Settle(30);
    // The count covers both sign-ups: one update for the person with a picture and none for the
    // person without.
    EXPECT_EQ(RequestsTo("edit_user_profile"), updates + 1);
}

TEST_F(SessionHandoverTest, ATeacherChangesThePictureOnTheProfileScreen) {
    SignIn("teacher");
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    const auto& account = server.config().seedAccounts.at("teacher");
    // Keeps the picture stored at the start. The first save must leave this value alone and the
    // second must replace it.
    const std::string before = StoredText("SELECT avatar FROM users WHERE username = ?", account.username);
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/EditButton"));
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    auto* edit = Screen<EditUserProfile>();
    // The current picture shows; the picture buttons are offered to a teacher.
    ASSERT_TRUE(WaitFor([&] { return edit->pictureDisplay->gameObject()->activeSelf() && edit->pictureDisplay->sprite(); }));
    EXPECT_TRUE(Find("Canvas/EditUserScreen/ImageWidget/PictureButtons")->activeSelf());
    // The bank, which the sign-up screen hides, is offered here because the service knows who is
    // asking.
    EXPECT_TRUE(edit->imageSelecter->graphicsBankButton->gameObject()->activeSelf());
    // A machine without a camera says so in the message box.
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/ImageWidget/PictureButtons/CameraButton"));
    // Answers the pending camera request with a missing device in place of a picture.
    platform.imagePicker->InjectMissingDevice();
    ASSERT_TRUE(WaitFor([] { return MessageShows(LocalizationManger::Localize("error_no_camera")); }, 50)) << MessageBody();
    // The failed attempt must not count as a selection, or the save below would try to send a
    // picture that does not exist.
    EXPECT_FALSE(edit->imageSelecter->isImageSelected());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // Saving without a new picture keeps the stored one.
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows("Info updated succesfully"); }));
    // Saves first without a selection. If the screen sent an empty picture in that case, the
    // stored one would be lost here.
    EXPECT_EQ(StoredText("SELECT avatar FROM users WHERE username = ?", account.username), before);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // A picture from the camera replaces it.
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/ImageWidget/PictureButtons/CameraButton"));
    platform.imagePicker->InjectPicture(engine::media::Texture2D::Create(32, 32));
    // The picture arrives after the injection, not within it; pressing Update before the widget
    // holds it would save without a new picture.
    ASSERT_TRUE(WaitFor([&] { return edit->imageSelecter->isImageSelected(); }, 50));
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/UpdateButton"));
    ASSERT_TRUE(WaitFor([] { return MessageShows("Info updated succesfully"); }));
    const std::string after = StoredText("SELECT avatar FROM users WHERE username = ?", account.username);
    EXPECT_NE(after, before);
    // Being different from the old value is not enough, as a wiped avatar would be different too.
    EXPECT_NE(after, "");
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // The next visit starts with no new picture: it is not sent twice.
    ASSERT_TRUE(Ui().Click("Canvas/EditUserScreen/BackButton"));
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/EditButton"));
    ASSERT_TRUE(Lands(AccountScreenName::EditUser));
    // The screen object is the same as on the first visit, so the selection has to be cleared when
    // it opens again.
    EXPECT_FALSE(edit->imageSelecter->isImageSelected());
}

TEST_F(SessionHandoverTest, TheProfileScreenOfflineAsksToGoToAllGames) {
    SignIn("teacher");
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    // The menu's yes/no question: the popup hub's, else the game picker's.
    ZeltorKorvoGames::UI::Popups::ConfirmationPopup* question = nullptr;
    // Prefers the question of the popup hub and falls back to the game picker's when the hub or
    // its popup is missing, so the test watches the one that the menu will use.
    if (auto* hub = ZeltorKorvoGames::UI::Popups::Popups::instance.Get(); hub != nullptr && hub->confirmationPopup) {
        question = hub->confirmationPopup.Get();
    } else {
        question = Screen<ZeltorKorvoGames::UI::Screens::GameSelectionScreen>()->comfirmPopup.Get();
    }
    ASSERT_NE(question, nullptr);
    // "No" has to come first. It leads back to the dashboard, where the next pass begins, while
    // "yes" ends on the resource list, which has no dashboard widget to click.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
        // The network goes away only after the drawer is open, so that the profile screen is the
        // first to meet the missing connection.
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
        ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/EditButton"));
        ASSERT_TRUE(Lands(AccountScreenName::EditUser));
        ASSERT_TRUE(WaitFor([&] { return question->Popup->activeInHierarchy(); }, 50));
        EXPECT_EQ(question->PopupBody->text(), "Go to all games screen?");
        EXPECT_EQ(question->popupTitle->text(), "no internet");
        // Without a connection an edit could not be saved, so the button has to be off while the
        // question is open.
        EXPECT_FALSE(Screen<EditUserProfile>()->updateButton->interactable());
        // The connection returns before the question is answered, so the screen that follows can
        // load. The setting is static, and leaving it off would carry over into later steps.
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
        if (yes) {
            question->OnYes();
            EXPECT_TRUE(Lands(ScreenName::ResourceListScreen));
        } else {
            question->OnNo();
            EXPECT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
        }
        // Lets the screen change finish before the loop opens the drawer again or the test ends.
        Settle(30);
    }
}

TEST_F(SessionHandoverTest, AGuestIsToldToSignUpInsteadOfOfferedSend) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    EXPECT_TRUE(App::reference->persistance->GetUser().isGuest);
    manager->ChangeTo(ScreenName::ResourceListScreen);
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([&] { return ListSettled(); }));
    // A seeded resource, opened as its card would open it.
    ZeltorKorvoGames::Core::Resource resource;
    // Takes the first resource of the first seeded game; which one it is does not matter, only
    // that the service knows it.
    resource.id = static_cast<int>(server.seeded().resourcesByGame.begin()->second.front());
    resource.title = "A seeded resource";
    List()->OpenResourceDetail(resource, nullptr);
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    auto* popup = List()->resourceDetailScreen->reflectionsPopup.Get();
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeSelf(); }, 50));
    // The field and the send button are hidden for a guest, and the note that explains why takes
    // their place.
    EXPECT_FALSE(popup->inputField->gameObject()->activeSelf());
    EXPECT_FALSE(popup->submitButton->activeSelf());
    ASSERT_TRUE(popup->guestNote->gameObject()->activeSelf());
    EXPECT_EQ(popup->guestNote->text(), LocalizationManger::Localize("reflections_guest"));
    // A guest without a session is not served the list: nothing is asked for it.
    EXPECT_EQ(RequestsTo("api/reflections/"), 0);
    ASSERT_TRUE(Ui().Click("Canvas/ScreenReflectionsPopup/Card/CancelButton"));
    // The popup must be seen closed before it is opened again. Otherwise the next wait would be
    // met by the popup that is still open from the first time.
    ASSERT_TRUE(WaitFor([&] { return !popup->gameObject()->activeSelf(); }));
    // Nothing is sent for a guest, even when Send is reached another way: the popup closes.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ASSERT_TRUE(WaitFor([&] { return popup->gameObject()->activeSelf(); }, 50));
    const int posts = RequestsTo("new_reflections");
    // Calls the handler directly, since the button is hidden. The handler has to refuse a guest by
    // itself and not rely on the button being out of sight.
    popup->OnSubmit();
    // Gives a wrongly sent reflection time to reach the service before the requests are counted.
    Settle(30);
    EXPECT_EQ(RequestsTo("new_reflections"), posts);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SessionHandoverTest, AGuestsDrawerOffersSigningUpInsteadOfEditingAProfile) {
    ASSERT_TRUE(Ui().Click("Canvas/StartScreen/GuestButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    // The widget on the game picker and the drawer both name the user, and each must use the
    // guest's label.
    auto* name = Find("Canvas/GameSelectionScreen/UserProfileWidget/Name")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(name->text(), LocalizationManger::Localize("profile_guest"));
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    auto* drawer = Drawer();
    ASSERT_TRUE(drawer->gameObject()->activeSelf());
    EXPECT_EQ(drawer->nameDisplay->text(), LocalizationManger::Localize("profile_guest"));
    EXPECT_FALSE(drawer->editButton->activeSelf());
    EXPECT_TRUE(drawer->guestNote->gameObject()->activeSelf());
    // Goes over the addresses of the drawer's fields, so nothing is copied. activeInHierarchy also
    // accepts a line that is hidden through its parent, and a failure prints the text that was
    // left on show.
    for (const auto* line : {&drawer->usernameDisplay, &drawer->emailDisplay, &drawer->careerDisplay,
                             &drawer->gradeDisplay, &drawer->bitrhdateDisplay}) {
        EXPECT_FALSE((*line)->gameObject()->activeInHierarchy()) << (*line)->text();
    }
    // The language stays the guest's to choose.
    EXPECT_TRUE(Find("Canvas/UserProfileDrawer/Panel/LanguageChoice/LanguageDropdown")->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/SignUpButton"));
    ASSERT_TRUE(Lands(AccountScreenName::CreateUser));
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
    // Choosing to sign up ends the guest's stay: no session is stored, and the stored user is no
    // longer marked as a guest.
    EXPECT_EQ(App::reference->persistance->LoadSessionData(), nullptr);
    EXPECT_FALSE(App::reference->persistance->GetUser().isGuest);

    // A signed-in user's drawer after the guest's shows the account's lines and editing again.
    ASSERT_TRUE(Ui().Click("Canvas/CreateUserScreen/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));
    SignIn("teacher");
    ASSERT_TRUE(Lands(ClassroomScreenName::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/UserProfileWidget"));
    // The same drawer object serves the guest and then the teacher. Opening it has to set the
    // parts both ways, since whatever the guest's visit hid would otherwise stay hidden for the
    // teacher.
    EXPECT_TRUE(drawer->editButton->activeSelf());
    EXPECT_FALSE(drawer->signUpButton->activeSelf());
    EXPECT_FALSE(drawer->guestNote->gameObject()->activeSelf());
    // One of the lines that had to be hidden for the guest is checked again, now expecting it
    // back.
    EXPECT_TRUE(drawer->usernameDisplay->gameObject()->activeInHierarchy());
    EXPECT_EQ(drawer->nameDisplay->text(), "Ana");
}

}  // namespace
