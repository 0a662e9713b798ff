// The window UI's main road, by clicks as a new user takes it: the start window, the login
// window, the game picker, the game list with its search bar and cards, a card's play, the
// Quizmore scene played to its leaderboard, and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/games/quizmore/game_controller.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "tests/src/core/served_app_support.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Quizmore::GameController;

constexpr int kQuizmore = 3;
constexpr const char* kPicker = "Canvas/GameSelectionWindow/";
constexpr const char* kList = "Canvas/GameListWindow/";

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

GameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>() : nullptr;
}

ZeltorKorvo::UI::UIDatabase& Db() { return *ZeltorLib::UIDatabase(); }

ZeltorKorvo::Panels::GameListWindow* ListWindow() {
    return Db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
}

ZeltorKorvo::ResourceListPanel* Panel() { return ListWindow()->resourceListPanel.Get(); }

std::vector<ZeltorKorvo::ResourceCard*> Cards() { return gamelisttest::ListedCards(*Panel()); }
std::vector<std::string> Titles() { return gamelisttest::ListedTitles(*Panel()); }

class MainRoad : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    MainRoad() : ServedApp(Options()) {}

    // Coarse frames: every Quizmore reveal waits three seconds of game time.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
    }

    // The driver's input stays installed until the player shuts down; the driver goes
    // with the fixture, after it.
    void TearDown() override { h.Shutdown(); }

    bool ListReady() {
        return WaitFor([] { return Active(Db().GameListWindow) && !Cards().empty() && !Active(Db().LoadingWidget); });
    }

    // From the start window through the login window to the game picker.
    void SignInByClicks() {
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, Ui(), "student"));
        ASSERT_TRUE(WaitFor([] { return ZeltorLibUI::WindowManager->currentWindow.Get() == Db().GameSelectionWindow.Get(); }));
    }

    // Picks a game in the picker and launches it; waits for the game list's first cards.
    void PickAndLaunch(const std::string& toggle) {
        ASSERT_TRUE(Ui().Click(std::string(kPicker) + "GameGrid/" + toggle));
        ASSERT_TRUE(Ui().Click(std::string(kPicker) + "LaunchGameButton"));
        ASSERT_TRUE(ListReady()) << toggle;
    }

    // The game's public resources in the list's language, newest first, as the list shows them.
    std::vector<std::string> SeededTitles(int game, const std::string& keyword = "") {
        std::vector<std::string> out;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            auto st = db.Prepare(
                "SELECT title FROM resources WHERE game = ? AND status = 4 AND language = 1 AND deleted = 0 AND "
                "title LIKE ? ORDER BY id DESC");
            st.BindAll(game, "%" + keyword + "%");
            while (st.Step()) out.push_back(st.Text(0));
        });
        return out;
    }

    int ScoresOf(int resourceId, int64_t userId, int score) {
        int n = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            auto st = db.Prepare("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ? AND score = ?");
            st.BindAll(resourceId, userId, score);
            if (st.Step()) n = static_cast<int>(st.Int(0));
        });
        return n;
    }

    void PlayToTheEnd() {
        ASSERT_TRUE(Ui().Click("Canvas/HomePanel/PlayButton"));
        ASSERT_TRUE(Ui().Click("Canvas/InstructionsPanel/StartButton"));
        auto* game = Game();
        const int questions = static_cast<int>(game->_questionsList.size());
        for (int i = 0; i < questions; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(game->canChoose);
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
            ASSERT_TRUE(Ui().Click("Canvas/GamePanel/SubmitButton"));
            h.StepSeconds(GameController::kRevealSeconds + 0.1f);
        }
    }
};

TEST_F(MainRoad, AStudentSignsInPicksQuizmoreSearchesPlaysAndComesBackToTheList) {
    // The media loader names every sound it fetches.
    ASSERT_NO_FATAL_FAILURE(SignInByClicks());
    ASSERT_NO_FATAL_FAILURE(PickAndLaunch("Quizmore"));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kQuizmore));
    const auto all = SeededTitles(kQuizmore);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(Titles(), all);
    // The seed fits one page: there is nothing to page to.
    EXPECT_EQ(Panel()->totalPageNumber, 1);

    // A keyword narrows the list to the resource that is not assigned to the student (it
    // ends on the leaderboard rather than the completion popup).
    const auto& assigned = server.seeded().assignedResourceIds;
    std::string target;
    for (auto* card : Cards()) {
        if (std::count(assigned.begin(), assigned.end(), card->resource.id) == 0) target = card->resource.title;
    }
    ASSERT_FALSE(target.empty());
    const std::string keyword = target.substr(target.size() - 1);  // "Play Quizmore N": its number
    ASSERT_EQ(SeededTitles(kQuizmore, keyword), std::vector<std::string>{target});
    ASSERT_TRUE(Ui().Type(std::string(kList) + "SearchBar/Keyword", keyword));
    ASSERT_TRUE(Ui().Click(std::string(kList) + "SearchBar/SearchButton"));
    ASSERT_TRUE(WaitFor([&] { return Titles() == std::vector<std::string>{target} && !Active(Db().LoadingWidget); }));
    auto* search = ListWindow()->searchController.Get();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->filter.keyword, keyword);
    ASSERT_TRUE(search->currentTab);
    const std::string tabBefore = search->currentTab->text();
    const int pageBefore = Panel()->currentPageNumber;
    const int resourceId = Cards()[0]->resource.id;

    ASSERT_TRUE(Ui().Click(std::string(kList) + "ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(WaitFor([] {
        auto* game = Game();
        return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
               !game->_questionsList.empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    const int score = Game()->currentScore;
    EXPECT_GT(score, 0);
    auto* finalScore = engine::GameObject::Find("Canvas/LeaderboardPopup/Card/FinalScore");
    ASSERT_NE(finalScore, nullptr);
    EXPECT_EQ(finalScore->GetComponent<engine::ui::Text>()->text(), std::to_string(score));
    ASSERT_TRUE(WaitFor([&] { return ScoresOf(resourceId, server.seeded().studentId, score) == 1; }));

    ASSERT_TRUE(Ui().Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    // The menu comes back on the game list of Quizmore, as it was left.
    ASSERT_TRUE(WaitFor([] {
        auto* db = ZeltorLib::UIDatabase();
        return db != nullptr && Active(db->GameListWindow) && !Active(db->LoadingWidget) && !Cards().empty();
    })) << "menu shows " << (ZeltorLibUI::WindowManager->currentWindow ? ZeltorLibUI::WindowManager->currentWindow->name : "nothing");
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kQuizmore));
    search = ListWindow()->searchController.Get();
    ASSERT_TRUE(search->currentTab);
    EXPECT_EQ(search->currentTab->text(), tabBefore);
    EXPECT_EQ(Panel()->currentPageNumber, pageBefore);
    // The menu scene is built anew, so the keyword typed before the game is not kept: the
    // list shows the tab's whole first page again.
    EXPECT_EQ(Titles(), all);
}

// Each game of the picker lists its own seeded resources.
TEST_F(MainRoad, EachPickedGameListsItsSeededResources) {
    struct Case {
        const char* toggle;
        int game;
    };
    const Case cases[] = {
        {"Kartlane", 16}, {"Gulpfin", 1},     {"Peekaroo", 12}, {"Noosle", 2},  {"Burstly", 6},
        {"Wobbler", 13},  {"Letterhive", 15}, {"Dashlo", 14},   {"Scriblet", 4}, {"Quizmore", 3},
    };
    ASSERT_NO_FATAL_FAILURE(SignInByClicks());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        if (!Active(Db().GameSelectionWindow)) {
            ASSERT_TRUE(Ui().Click(std::string(kList) + "TopBar/BackButton"));
        }
        ASSERT_TRUE(WaitFor([] { return Active(Db().GameSelectionWindow); }));
        ASSERT_NO_FATAL_FAILURE(PickAndLaunch(c.toggle));
        EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(c.game));
        const auto expected = SeededTitles(c.game);
        ASSERT_FALSE(expected.empty());
        ASSERT_TRUE(WaitFor([&] { return Titles() == expected; })) << ::testing::PrintToString(Titles());
        for (auto* card : Cards()) EXPECT_EQ(card->resource.game, c.game) << card->resource.title;
    }
}

}  // namespace
