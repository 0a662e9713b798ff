// A student completes an assignment while the service cannot be reached, in the screen UI,
// by clicks: the completion is kept and said once; leaving the game says "no connection"
// once more on the list and nothing else (no late "took too long" after it); and when
// the service is back, the first reply brings the list and the Assigned badge up to date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "service/database.h"
#include "src/core/localization_manger.h"
#include "src/data/api_game_ids.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/quizmore/game_controller.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/notification_popup.h"
#include "src/web/assignment_completion_queue.h"
#include "src/web/web_api.h"
#include "tests/src/classroom/classroom_screens_road.h"
#include "tests/src/web/web_test_tools.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Quizmore::GameController;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

class OfflineCompletionRoadTest : public zeltor_test::ClassroomScreensRoad {
protected:
    ResourceListScreen* List() { return manager->GetScreen<ResourceListScreen>(); }

    // The menu scene is built anew after a game: so is its screen manager.
    bool FollowMenuScene() {
        if (engine::SceneManager::activeSceneName() != "NewStart") return false;
        manager = engine::Object::FindObjectOfType<ScreenManager>();
        return manager != nullptr;
    }

    bool ListSettled() {
        return FollowMenuScene() && Shows(AccountScreenName::ResourceList) && SpinnerHidden() &&
               List()->presenter()->GetFilter().has_value();
    }

    static GameController* Game() {
        auto* object = engine::GameObject::Find("GameController");
        return object != nullptr ? object->GetComponent<GameController>() : nullptr;
    }

    bool BadgeShown() {
        auto* widget = List()->searchWidget.Get();
        return widget != nullptr && widget->anyAssignmentBadged && widget->anyAssignmentBadged->activeInHierarchy();
    }

    // From the start screen: the student's Quizmore assignment played right to the
    // completion popup, with a reflection typed.
    void PlayTheAssignmentToItsCompletion(int* resourceId) {
        ASSERT_NO_FATAL_FAILURE(SignIn("student"));
        ASSERT_TRUE(Lands(AccountScreenName::GradeSelect));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/Grade1"));
        ASSERT_TRUE(Ui().Click("Canvas/GradeSelectScreen/ContinueButton"));
        ASSERT_TRUE(Lands(AccountScreenName::GameSelection));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionScreen/ButtonsParent/Quizmore"));
        ASSERT_TRUE(Lands(AccountScreenName::ResourceList));
        ASSERT_TRUE(WaitFor([this] { return ListSettled(); }));
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/AssignToggle"));
        ASSERT_TRUE(WaitFor([this] {
            return ListSettled() && List()->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchMyAssignments &&
                   !List()->zeltorPooledScroll->activeElements().empty();
        }));
        ASSERT_TRUE(WaitFor([this] { return BadgeShown(); }));
        auto* card = List()->zeltorPooledScroll->activeElements().front();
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
                       !game->_questionsList.empty() && db != nullptr &&
                       !(db->LoadingWidget && db->LoadingWidget->activeInHierarchy());
            },
            3000));
        ASSERT_TRUE(Ui().Click("Canvas/HomePanel/PlayButton"));
        ASSERT_TRUE(Ui().Click("Canvas/InstructionsPanel/StartButton"));
        GameController* game = Game();
        const int questions = static_cast<int>(game->_questionsList.size());
        for (int i = 0; i < questions; ++i) {
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/SubmitButton"));
            h.StepSeconds(GameController::kRevealSeconds + 0.1f);
        }
        ASSERT_TRUE(WaitFor([] {
            auto* db = ZeltorLib::UIDatabase();
            return db != nullptr && db->completeAssignmentPopup && db->completeAssignmentPopup->activeInHierarchy();
        }));
        ASSERT_TRUE(Ui().Type("Canvas/CompleteAssignmentPopup/Card/ReflectionInput", "Kept for later"));
        Settle(2);
    }

    std::int64_t Completed(int resourceId) {
        std::int64_t done = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            done = store
                       .QueryInt("SELECT count(*) FROM assignment_students s JOIN assignments a ON a.id = s.assignment_id "
                                 "WHERE a.resource_id = ? AND s.student_id = ? AND s.completed = 1",
                                 resourceId, server.seeded().studentId)
                       .value_or(-1);
        });
        return done;
    }
};

TEST_F(OfflineCompletionRoadTest, OneMessageForTheFailureAndTheListFollowsTheSentCompletion) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    h.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
    // The Quizmore assignment is the student's only open one: the Assigned badge then
    // stands for it alone.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("DELETE FROM assignment_students WHERE student_id = ? AND assignment_id IN "
                  "(SELECT id FROM assignments WHERE game != ?)",
                  server.seeded().studentId, static_cast<int>(APIGameIDs::quizmore));
    });
    int resource = 0;
    ASSERT_NO_FATAL_FAILURE(PlayTheAssignmentToItsCompletion(&resource));

    // The service goes away; the completion is kept, and the game says so.
    const std::string serviceAddress = ZeltorLib::WebAPI().url;
    ZeltorLib::WebAPI().url = webtest::ClosedAddress();
    ASSERT_TRUE(Ui().Click("Canvas/CompleteAssignmentPopup/Card/CompleteButton"));
    const std::string kept = LocalizationManger::Localize("assignment_completion_kept");
    ASSERT_TRUE(WaitFor([&kept] {
        auto* db = ZeltorLib::UIDatabase();
        if (db == nullptr || !db->NoConnectionPopup || !db->NoConnectionPopup->activeInHierarchy()) return false;
        auto* notice = db->NoConnectionPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
        return notice->notificationMessage->text() == kept;
    }));
    ASSERT_TRUE(Ui().Click("Canvas/NoConnectionPopup/Card/CancelButton"));
    ASSERT_TRUE(Ui().Click("Canvas/CompleteAssignmentPopup/Card/ExitButton"));

    // Back on the list, which cannot be had: "no connection" once, the spinner down.
    const std::string noConnection = LocalizationManger::Localize("no_connection");
    ASSERT_TRUE(WaitFor([this, &noConnection] { return FollowMenuScene() && MessageShows(noConnection); }, 3000))
        << MessageBody();
    EXPECT_TRUE(SpinnerHidden());
    // Well past the spinner's own deadline, the message is still the one it was: no
    // second message says the wait took too long.
    std::vector<std::string> said;
    for (int second = 0; second < 25; ++second) {
        h.StepSeconds(1.0f);
        const std::string body = MessageBody();
        if (!body.empty() && (said.empty() || said.back() != body)) said.push_back(body);
    }
    EXPECT_EQ(said, std::vector<std::string>{noConnection});
    EXPECT_TRUE(SpinnerHidden());
    EXPECT_EQ(LoadingPopup::instance->PendingDeadlines(), 0u);
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    EXPECT_EQ(Completed(resource), 0);

    // The service is back: one search, and its reply brings the kept completion to the
    // service, the list without the assignment and the badge down.
    ZeltorLib::WebAPI().url = serviceAddress;
    // The game was started from the assignment's detail, which opens again over the list.
    auto* detail = List()->resourceDetailScreen.Get();
    if (detail->gameObject()->activeInHierarchy()) {
        ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/CloseButton"));
        ASSERT_TRUE(WaitFor([detail] { return !detail->gameObject()->activeInHierarchy(); }));
    }
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/SearchButton"));
    ASSERT_TRUE(WaitFor([&] { return Completed(resource) == 1; }, 3000));
    EXPECT_TRUE(WaitFor([this] { return ListSettled() && List()->zeltorPooledScroll->data().empty(); }, 3000))
        << List()->zeltorPooledScroll->data().size();
    EXPECT_TRUE(WaitFor([this] { return !BadgeShown(); }, 3000));
    EXPECT_EQ(MessageBody(), "");
}

}  // namespace
