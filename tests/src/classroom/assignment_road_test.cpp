// An assignment from the student's side in the screen UI, by clicks against the stand-in
// service: the game picker's count of open assignments, playing the assigned resource to
// its end with a reflection, and what the picker and the list show afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/resources/screens/search_widget.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/screen_name.h"
#include "engine/ui/dropdown.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"
#include "src/games/quizmore/game_controller.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "tests/src/classroom/classroom_screens_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Quizmore::GameController;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

constexpr const char* kQuizmoreButton = "Canvas/GameSelectionScreen/ButtonsParent/Quizmore";

class AssignmentRoadTest : public zeltor_test::ClassroomScreensRoad {
protected:
    ResourceListScreen* List() { return manager->GetScreen<ResourceListScreen>(); }

    // What the picker's Quizmore button shows: its count when the badge is up, "" when it
    // is down, "…" while the spinner turns.
    static std::string QuizmoreBadge() {
        engine::GameObject* button = Find(kQuizmoreButton);
        if (button == nullptr) return "(no button)";
        engine::Transform* spinner = button->transform()->Find("Spinner");
        if (spinner != nullptr && spinner->gameObject()->activeSelf()) return "…";
        engine::Transform* badge = button->transform()->Find("Badge");
        if (badge == nullptr || !badge->gameObject()->activeSelf()) return "";
        return badge->Find("Count")->gameObject()->GetComponent<engine::ui::Text>()->text();
    }

    // The menu scene is built anew after a game: so is its screen manager.
    bool FollowMenuScene() {
        if (engine::SceneManager::activeSceneName() != "NewStart") return false;
        manager = engine::Object::FindObjectOfType<ScreenManager>();
        return manager != nullptr;
    }

    bool ListSettled() {
        return FollowMenuScene() && Shows(AccountScreenName::ResourceList) && SpinnerHidden() && List()->presenter()->GetFilter().has_value();
    }

    // From the login screen's answer to the picker, by the grade choice a new student makes.
    void ChooseGradeOnFirstSignIn() {
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    }

    // The search bar's assignments toggle, and the list it brings.
    void ShowAssignments() {
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/AssignToggle"));
        ASSERT_TRUE(WaitFor([this] {
            return ListSettled() && List()->presenter()->GetFilter()->searchBy() ==
                                        ZeltorKorvoGames::UI::Screens::SearchFilterBy::searchMyAssignments;
        }));
        Settle(5);
    }

    // The texts of the question popup while it shows.
    static std::string AskBody() {
        auto* ask = ClassroomPopups::confirmation.Get();
        return ask != nullptr && ask->Popup->activeInHierarchy() ? ask->PopupBody->text() : std::string();
    }

    // The line of the account popup that starts with `label`.
    static std::string AccountLine(const std::string& label) {
        const std::string body = AskBody();
        const auto at = body.find(label);
        if (at == std::string::npos) return std::string();
        const auto end = body.find('\n', at);
        return body.substr(at + label.size(), end == std::string::npos ? std::string::npos : end - at - label.size());
    }

    int RowIndex(const std::string& contentPath, const std::string& child, const std::string& text) const {
        const auto texts = RowTexts(contentPath, child);
        const auto found = std::find(texts.begin(), texts.end(), text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }

    // Opens the game dropdown of the list's search bar and taps the game's row.
    void ChooseGame(ZeltorKorvoGames::UI::Screens::GameID game) {
        auto* bar = List()->searchWidget.Get();
        int row = -1;
        for (std::size_t i = 0; i < bar->gameList.size(); ++i) {
            if (bar->gameList[i].id == game) row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0);
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/GameDropdown"));
        engine::GameObject* content = Find("Canvas/Dropdown List/Content");
        ASSERT_NE(content, nullptr);
        const std::string prefix = "Item " + std::to_string(row) + ":";
        engine::GameObject* item = nullptr;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            engine::GameObject* child = content->transform()->GetChild(i)->gameObject();
            if (child->name.rfind(prefix, 0) == 0) item = child;
        }
        ASSERT_NE(item, nullptr) << prefix;
        Ui().ClickAt(Ui().CenterOf(item));
    }

    // Signs in with a user name and password on the start and login screens.
    void SignInWith(const std::string& username, const std::string& password) {
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", username));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", password));
        ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    }

    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* text = go != nullptr ? go->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : "(none)";
    }

    static GameController* Game() {
        auto* object = engine::GameObject::Find("GameController");
        return object != nullptr ? object->GetComponent<GameController>() : nullptr;
    }

    // From the picker: Quizmore's list, its student's assignments, the first one's detail
    // and its play, up to the game's first question.
    void OpenTheQuizmoreAssignment(int* resourceId) {
        ASSERT_TRUE(Ui().Click(kQuizmoreButton));
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        ASSERT_TRUE(WaitFor([this] { return ListSettled(); }));
        ASSERT_NO_FATAL_FAILURE(ShowAssignments());
        ASSERT_FALSE(List()->zeltorPooledScroll->activeElements().empty());
        ZeltorKorvoGames::UI::Screens::ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
        ASSERT_TRUE(card->resource.isAssignment);
        *resourceId = card->resource.id;
        Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
        ASSERT_TRUE(WaitFor([this] { return List()->resourceDetailScreen->gameObject()->activeInHierarchy(); }));
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/PlayButton"));
        ASSERT_TRUE(WaitFor(
            [] {
                auto* db = ZeltorLib::UIDatabase();
                GameController* game = Game();
                return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
                       !game->_questionsList.empty() && db != nullptr && !(db->LoadingWidget && db->LoadingWidget->activeInHierarchy());
            },
            3000));
    }

    // Plays every question right by clicks, then completes the assignment with the
    // reflection, and waits for the menu scene the game returns to.
    void PlayRightAndComplete(const std::string& reflection, int* score = nullptr) {
        ASSERT_TRUE(Ui().Click("Canvas/HomePanel/PlayButton"));
        ASSERT_TRUE(Ui().Click("Canvas/InstructionsPanel/StartButton"));
        GameController* game = Game();
        const int questions = static_cast<int>(game->_questionsList.size());
        for (int i = 0; i < questions; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(game->canChoose);
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/SubmitButton"));
            h.StepSeconds(GameController::kRevealSeconds + 0.1f);
        }
        ASSERT_TRUE(WaitFor([] {
            auto* db = ZeltorLib::UIDatabase();
            return db != nullptr && db->completeAssignmentPopup && db->completeAssignmentPopup->activeInHierarchy();
        }));
        if (score != nullptr) *score = game->currentScore;
        ASSERT_TRUE(Ui().Type("Canvas/CompleteAssignmentPopup/Card/ReflectionInput", reflection));
        Settle(2);
        ASSERT_TRUE(Ui().Click("Canvas/CompleteAssignmentPopup/Card/CompleteButton"));
        ASSERT_TRUE(WaitFor([this] { return ListSettled(); },
                            3000));
    }

    std::int64_t Completed(int resourceId, long long studentId) {
        std::int64_t done = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            done = store
                       .QueryInt("SELECT count(*) FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id "
                                 "WHERE a.resource_id = ? AND s.student_id = ? AND s.completed = 1",
                                 resourceId, studentId)
                       .value_or(-1);
        });
        return done;
    }
};

// The student completes the one open Quizmore assignment and goes back to the picker at
// once (well within the badges' reload window): its count is gone, as the list is empty.
TEST_F(AssignmentRoadTest, AfterTheStudentCompletesTheAssignmentThePickerShowsNoCount) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_NO_FATAL_FAILURE(ChooseGradeOnFirstSignIn());
    ASSERT_TRUE(WaitFor([] { return QuizmoreBadge() == "1"; })) << QuizmoreBadge();
    int resource = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTheQuizmoreAssignment(&resource));
    ASSERT_NO_FATAL_FAILURE(PlayRightAndComplete("I knew them all"));
    EXPECT_EQ(Completed(resource, server.seeded().studentId), 1);
    // Back on the list of open assignments, now empty, under the detail it was played from.
    ASSERT_TRUE(WaitFor([this] { return ListSettled() && List()->zeltorPooledScroll->data().empty(); }))
        << List()->zeltorPooledScroll->data().size();
    ASSERT_TRUE(List()->resourceDetailScreen->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/CloseButton"));
    ASSERT_TRUE(WaitFor([this] { return !List()->resourceDetailScreen->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection))
        << (manager->GetCurrentScreen() ? manager->GetCurrentScreen()->gameObject()->name : "none") << " "
        << MessageBody();
    EXPECT_TRUE(WaitFor([] { return QuizmoreBadge() == ""; })) << QuizmoreBadge();
    // And it stays so.
    Settle(60);
    EXPECT_EQ(QuizmoreBadge(), "");
}


// The detail the assignment was played from comes back with it done: the completed mark
// in place of the to-do, though the list of open assignments behind it no longer has it.
TEST_F(AssignmentRoadTest, TheDetailTheAssignmentWasPlayedFromComesBackCompleted) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    ASSERT_NO_FATAL_FAILURE(SignIn("student"));
    ASSERT_NO_FATAL_FAILURE(ChooseGradeOnFirstSignIn());
    int resource = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTheQuizmoreAssignment(&resource));
    ASSERT_NO_FATAL_FAILURE(PlayRightAndComplete("Sums are easy"));
    ASSERT_EQ(Completed(resource, server.seeded().studentId), 1);
    ASSERT_TRUE(WaitFor([this] { return ListSettled() && List()->zeltorPooledScroll->data().empty(); }));
    auto* detail = List()->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeInHierarchy());
    ASSERT_EQ(detail->resource.id, resource);
    EXPECT_TRUE(detail->resource.completed);
    EXPECT_TRUE(detail->completedMark->activeSelf());
    EXPECT_FALSE(detail->todoButton->gameObject()->activeSelf());
    EXPECT_FALSE(detail->assignButton->gameObject()->activeSelf());
    EXPECT_NE(detail->descriptionText->text().find("\n\nMessage: "), std::string::npos) << "still the assignment's message";
}

// The whole road of an assignment in one session of the player: a teacher makes a class
// room and a student in it, assigns a Quizmore resource to the class and logs out; the new
// student signs in with the password the app showed, plays the resource to its end and
// sends a reflection; the teacher signs in again and finds the score and the reflection on
// the class's work.
TEST_F(AssignmentRoadTest, ATeachersNewStudentCompletesTheAssignmentAndTheTeacherSeesTheResult) {
    using Name = ClassroomScreenName;
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    constexpr const char* kClassRows = "Canvas/TeacherDashboard/ClassList/Content";
    const std::string className = "Sea Readers";

    // The teacher's class room.
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(WaitFor([] { return !RowTexts(kClassRows, "ClassName").empty() && SpinnerHidden(); }));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/CreateClassroomButton"));
    ASSERT_TRUE(Lands(Name::CreateClassroom));
    auto* create = manager->GetScreen<ZeltorKorvoGames::UI::Screens::CreateClassroom>();
    ASSERT_TRUE(WaitFor([&] { return !create->ClassesTypesIDs.empty(); }));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomName", className));
    ASSERT_TRUE(Ui().Type("Canvas/CreateClassroom/ClassroomDescription", "Stories of the sea"));
    Settle(2);
    ASSERT_TRUE(create->createButton->interactable());
    ASSERT_TRUE(Ui().Click("Canvas/CreateClassroom/CreateButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard)) << MessageBody();
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kClassRows, "ClassName", className) >= 0 && SpinnerHidden(); }));

    // A student in it, whose account the app shows once.
    auto openClass = [&] {
        const int index = RowIndex(kClassRows, "ClassName", className);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(Ui().Click(std::string(kClassRows) + "/ClassroomItem" + std::to_string(index)));
        ASSERT_TRUE(Lands(Name::ClassroomDetails));
        ASSERT_TRUE(WaitFor([] { return SpinnerHidden() && !Find("Canvas/ClassroomDetails/SparkLoading"); }));
    };
    ASSERT_NO_FATAL_FAILURE(openClass());
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AddStudentButton"));
    ASSERT_TRUE(Lands(Name::CreateStudent));
    auto* student = manager->GetScreen<ZeltorKorvoGames::UI::Screens::CreateStudent>();
    ASSERT_TRUE(WaitFor([&] { return !student->gradeIDs.empty(); }));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/FirstName", "Nora"));
    ASSERT_TRUE(Ui().Type("Canvas/CreateStudent/LastName", "Vance"));
    ASSERT_TRUE(Ui().Click("Canvas/CreateStudent/CreateButton"));
    ASSERT_TRUE(WaitFor([] { return !AccountLine("Password: ").empty(); }, 2000)) << MessageBody();
    const std::string username = AccountLine("User name: ");
    const std::string password = AccountLine("Password: ");
    ASSERT_FALSE(username.empty());
    ASSERT_TRUE(Ui().Click("Canvas/ConfirmationPopup/Panel/Card/YesButton"));
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_TRUE(WaitFor([] { return SpinnerHidden(); }));

    // A Quizmore resource assigned to the class.
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kClassRows, "ClassName", className) >= 0; }));
    ASSERT_NO_FATAL_FAILURE(openClass());
    EXPECT_EQ(RowTexts("Canvas/ClassroomDetails/StudentList/Content", "StudentName"), (std::vector<std::string>{"Nora"}));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/AssignResourceButton"));
    ASSERT_TRUE(Lands(ScreenName::ResourceListScreen));
    ASSERT_TRUE(WaitFor([this] { return ListSettled(); }));
    if (List()->presenter()->GetFilter()->gameID != ZeltorKorvoGames::UI::Screens::GameID::quizmore) {
        ASSERT_NO_FATAL_FAILURE(ChooseGame(ZeltorKorvoGames::UI::Screens::GameID::quizmore));
    }
    ASSERT_TRUE(WaitFor([this] {
        return ListSettled() && List()->presenter()->GetFilter()->gameID == ZeltorKorvoGames::UI::Screens::GameID::quizmore &&
               !List()->zeltorPooledScroll->activeElements().empty();
    }));
    ZeltorKorvoGames::UI::Screens::ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
    const int assigned = card->resource.id;
    const std::string title = card->resource.title;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ASSERT_TRUE(WaitFor([this] { return List()->resourceDetailScreen->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    const std::string rows = "Canvas/AssignResourcePopup/Card/StudentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowTexts(rows, "StudentName").size() == 1 && SpinnerHidden(); }))
        << RowTexts(rows, "StudentName").size() << " " << MessageBody();
    Find(rows + "/SelectableStudentItem0")->GetComponent<ZeltorKorvoGames::UI::Popups::SelectableStudentItem>()->Select();
    ASSERT_TRUE(Ui().Type("Canvas/AssignResourcePopup/Card/MessageInput", "Play it to the end"));
    ASSERT_TRUE(Ui().Click("Canvas/AssignResourcePopup/Card/AssignButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources)) << MessageBody();
    ASSERT_TRUE(MessageShows("Assignment completed!.")) << MessageBody();
    ASSERT_NO_FATAL_FAILURE(Dismiss());

    // The teacher leaves.
    ASSERT_TRUE(Ui().Click("Canvas/AssignedResourcesScreen/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::ClassroomDetails));
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/TopBar/BackButton"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(Ui().Click("Canvas/TeacherDashboard/TopBar/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    // The new student, with what the app showed.
    ASSERT_NO_FATAL_FAILURE(SignInWith(username, password));
    ASSERT_NO_FATAL_FAILURE(ChooseGradeOnFirstSignIn());
    ASSERT_TRUE(WaitFor([] { return QuizmoreBadge() == "1"; })) << QuizmoreBadge();
    int played = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTheQuizmoreAssignment(&played));
    EXPECT_EQ(played, assigned);
    int score = 0;
    ASSERT_NO_FATAL_FAILURE(PlayRightAndComplete("The whale question was hard", &score));
    ASSERT_GT(score, 0);
    ASSERT_TRUE(WaitFor([this] { return ListSettled() && List()->zeltorPooledScroll->data().empty(); }));
    ASSERT_TRUE(WaitFor([this] { return !List()->resourceDetailScreen->gameObject()->activeInHierarchy() ||
                                        Ui().Click("Canvas/ResourceList/ResourceDetail/CloseButton"); }));
    ASSERT_TRUE(WaitFor([this] { return !List()->resourceDetailScreen->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
    EXPECT_TRUE(WaitFor([] { return QuizmoreBadge() == ""; })) << QuizmoreBadge();
    ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/UserProfileWidget"));
    Settle(10);
    ASSERT_TRUE(Ui().Click("Canvas/UserProfileDrawer/Panel/LogoutButton"));
    ASSERT_TRUE(Lands(AccountScreenName::Start));

    // The teacher again: the class's work shows the student's score and reflection.
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(Lands(Name::TeacherDashboard));
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kClassRows, "ClassName", className) >= 0 && SpinnerHidden(); }));
    ASSERT_NO_FATAL_FAILURE(openClass());
    ASSERT_TRUE(Ui().Click("Canvas/ClassroomDetails/ViewAssignedButton"));
    ASSERT_TRUE(Lands(Name::AssignedResources));
    constexpr const char* kAssignmentRows = "Canvas/AssignedResourcesScreen/AssignmentList/Content";
    ASSERT_TRUE(WaitFor([&] { return RowIndex(kAssignmentRows, "ResourceName", title) >= 0 && SpinnerHidden(); }));
    const int row = RowIndex(kAssignmentRows, "ResourceName", title);
    ASSERT_TRUE(Ui().Click(std::string(kAssignmentRows) + "/AssignedResourceItem" + std::to_string(row)));
    ASSERT_TRUE(Lands(Name::AssignmentDetails));
    constexpr const char* kDetailRows = "Canvas/AssignmentDetails/StudentList/Content";
    ASSERT_TRUE(WaitFor([] { return RowTexts(kDetailRows, "StudentName") == std::vector<std::string>{"Nora"}; }))
        << RowTexts(kDetailRows, "StudentName").size();
    const std::string studentRow = std::string(kDetailRows) + "/StudentItem0";
    // The game's points, named as points: not a share of a hundred.
    EXPECT_EQ(TextAt(studentRow + "/ScoreButton/Text"), "Points: " + std::to_string(score));
    EXPECT_EQ(TextAt(studentRow + "/Reflection"), "The whale question was hard");
}

}  // namespace
