// A student completes an assignment while the service cannot be reached, in the window UI,
// by clicks: the completion is kept, and when the service is back the first reply brings
// the kept completion to the service, and the Assigned tab's badge and list follow it
// without a second search.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "service/database.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/api_game_ids.h"
#include "src/games/quizmore/game_controller.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/ui/notification_popup.h"
#include "src/web/assignment_completion_queue.h"
#include "src/web/web_api.h"
#include "tests/src/core/served_app.h"
#include "tests/src/resources/game_list_test_support.h"
#include "tests/src/web/web_test_tools.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Quizmore::GameController;

constexpr const char* kList = "Canvas/GameListWindow/";

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorLib::UIDatabase(); }

GameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>() : nullptr;
}

class OfflineCompletionWindowRoadTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    OfflineCompletionWindowRoadTest() : ServedApp(Options()) {}

    // Coarse frames: every Quizmore reveal waits three seconds of game time.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(Db().Start); }));
    }
    void TearDown() override { h.Shutdown(); }

    // The menu scene is built anew after a game: so are the window and its search bar.
    static ZeltorKorvo::Panels::GameListWindow* Window() {
        if (engine::SceneManager::activeSceneName() != "Start" || ZeltorLib::UIDatabase() == nullptr) return nullptr;
        return Db().GameListWindow ? Db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>() : nullptr;
    }
    static ZeltorKorvo::SearchController& Bar() { return *Window()->searchController; }
    static bool ListSettled() { return Window() != nullptr && Active(Db().GameListWindow) && !Active(Db().LoadingWidget); }
    static bool AssignedShown() {
        return ListSettled() && Bar().filter.searchMyAssignments && Bar().currentTab.Get() == Bar().assigned.Get();
    }
    static std::size_t Listed() { return gamelisttest::ListedCards(*Window()->resourceListPanel).size(); }
    static bool BadgeShown() { return Active(Bar().assignIndicator); }
    static std::string BadgeCount() { return Bar().assignmentBadge ? Bar().assignmentBadge->text() : "(no badge)"; }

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

    // From the start window: the student's Quizmore assignment, chosen on the Assigned tab,
    // played right to the completion popup, with a reflection typed.
    void PlayTheAssignmentToItsCompletion(int* resourceId) {
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, Ui(), "student"));
        ASSERT_TRUE(WaitFor([] {
            return ZeltorKorvo::ZeltorLibUI::WindowManager->currentWindow.Get() == Db().GameSelectionWindow.Get();
        }));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionWindow/GameGrid/Quizmore"));
        ASSERT_TRUE(Ui().Click("Canvas/GameSelectionWindow/LaunchGameButton"));
        ASSERT_TRUE(WaitFor([] { return ListSettled() && Listed() > 0; }));
        ASSERT_TRUE(Ui().Click(std::string(kList) + "SearchBar/Tabs/AssignedTab"));
        ASSERT_TRUE(WaitFor([] { return AssignedShown() && Listed() == 1 && BadgeShown() && BadgeCount() == "1"; }))
            << Listed() << " listed, badge " << BadgeCount();
        auto* card = gamelisttest::ListedCards(*Window()->resourceListPanel).front();
        *resourceId = card->resource.id;
        ASSERT_TRUE(Ui().Click(std::string(kList) + "ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
        ASSERT_TRUE(WaitFor([] {
            GameController* game = Game();
            return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
                   !game->_questionsList.empty() && !Active(Db().LoadingWidget);
        }));
        ASSERT_TRUE(Ui().Click("Canvas/HomePanel/PlayButton"));
        ASSERT_TRUE(Ui().Click("Canvas/InstructionsPanel/StartButton"));
        GameController* game = Game();
        const int questions = static_cast<int>(game->_questionsList.size());
        for (int i = 0; i < questions; ++i) {
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/SubmitButton"));
            h.StepSeconds(GameController::kRevealSeconds + 0.1f);
        }
        ASSERT_TRUE(WaitFor([] { return Active(Db().completeAssignmentPopup); }));
        ASSERT_TRUE(Ui().Type("Canvas/CompleteAssignmentPopup/Card/ReflectionInput", "Kept for later"));
        Settle(2);
    }

    // The assignment played to its completion, which the service does not get: it is kept,
    // and the menu comes back on the game list without the service.
    void KeepTheCompletion(int* resource) {
        h.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
        // The Quizmore assignment is the student's only open one: the Assigned badge then
        // stands for it alone.
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            store.Run("DELETE FROM assignment_students WHERE student_id = ? AND assignment_id IN "
                      "(SELECT id FROM assignments WHERE game != ?)",
                      server.seeded().studentId, static_cast<int>(APIGameIDs::quizmore));
        });
        ASSERT_NO_FATAL_FAILURE(PlayTheAssignmentToItsCompletion(resource));

        // The service goes away; the completion is kept, and the game says so.
        serviceAddress = ZeltorLib::WebAPI().url;
        ZeltorLib::WebAPI().url = webtest::ClosedAddress();
        ASSERT_TRUE(Ui().Click("Canvas/CompleteAssignmentPopup/Card/CompleteButton"));
        const std::string kept = LocalizationManger::Localize("assignment_completion_kept");
        ASSERT_TRUE(WaitFor([&kept] {
            if (!Active(Db().NoConnectionPopup)) return false;
            auto* notice = Db().NoConnectionPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
            return notice->notificationMessage->text() == kept;
        }));
        ASSERT_EQ(ZeltorLib::Completions().Kept().size(), 1u);
        ASSERT_TRUE(Ui().Click("Canvas/NoConnectionPopup/Card/CancelButton"));
        ASSERT_TRUE(Ui().Click("Canvas/CompleteAssignmentPopup/Card/ExitButton"));

        // Back in the menu on the game list, which cannot be had: whatever says so is closed.
        ASSERT_TRUE(WaitFor([] { return ListSettled(); }, 3000));
        Settle(10);
        for (const char* button : {"Canvas/NoConnectionPopup/Card/CancelButton", "Canvas/ErrorPopup/Card/OkButton"}) {
            auto* object = engine::GameObject::Find(button);
            if (object != nullptr && object->activeInHierarchy()) {
                ASSERT_TRUE(Ui().Click(button));
            }
        }
        EXPECT_EQ(Completed(*resource), 0);
    }

    std::string serviceAddress;
};

TEST_F(OfflineCompletionWindowRoadTest, TheAssignedBadgeAndListFollowTheSentCompletionAtTheFirstReply) {
    int resource = 0;
    ASSERT_NO_FATAL_FAILURE(KeepTheCompletion(&resource));

    // The service is back: one tap on the Assigned tab, and its reply brings the kept
    // completion to the service, the list without the assignment and the badge down.
    ZeltorLib::WebAPI().url = serviceAddress;
    ASSERT_TRUE(Ui().Click(std::string(kList) + "SearchBar/Tabs/AssignedTab"));
    ASSERT_TRUE(WaitFor([&] { return Completed(resource) == 1; }, 3000));
    EXPECT_TRUE(WaitFor([] { return AssignedShown() && Listed() == 0; }, 3000)) << Listed() << " listed";
    EXPECT_TRUE(WaitFor([] { return !BadgeShown() && BadgeCount() == "0"; }, 3000)) << "badge " << BadgeCount();
    EXPECT_TRUE(ZeltorLib::Completions().Kept().empty());
}

// Under another tab the badge follows too, and the list shown stays the tab's own.
TEST_F(OfflineCompletionWindowRoadTest, UnderAnotherTabOnlyTheBadgeFollows) {
    int resource = 0;
    ASSERT_NO_FATAL_FAILURE(KeepTheCompletion(&resource));

    ZeltorLib::WebAPI().url = serviceAddress;
    ASSERT_TRUE(Ui().Click(std::string(kList) + "SearchBar/Tabs/AllGamesTab"));
    ASSERT_TRUE(WaitFor([&] { return Completed(resource) == 1; }, 3000));
    EXPECT_TRUE(WaitFor([] { return BadgeCount() == "0" && ListSettled(); }, 3000)) << "badge " << BadgeCount();
    EXPECT_FALSE(BadgeShown());
    Settle(10);
    EXPECT_EQ(Bar().currentTab.Get(), Bar().allGames.Get());
    EXPECT_FALSE(Bar().filter.searchMyAssignments);
    EXPECT_GT(Listed(), 1u) << "the list is the one of all games";
}

}  // namespace
