/*
 * Plays the whole app against a service in the same process, from sign-in through a Dashlo game to
 * the leaderboard, and compares the score row in the database with the game's own totals. SetUp
 * leaves each test with a signed-in student on a running app. A test then opens a resource, starts
 * play and lets the driver play one step per poll until the leaderboard shows. The steps depend on
 * each other in that order, because each helper waits for the state the next one clicks on.
 * Pointers to the game manager are fetched again after a scene load, since the load brings a new
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/utils.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"
#include "tests/src/games/dashlo/dashlo_driver.h"

namespace {

using dashlo_test::DashloDriver;
using dashlo_test::Style;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Dashlo::GameManager;

// Used both as the key into the seeded resources and as the setting chosen before a resource is
// selected, so the two must stay the same number.
constexpr int kDashlo = 14;

// A null reference counts as not active, so this can be polled before the object exists. An object
// under a hidden parent is not active either.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Twelve frames make one simulated second, so six seconds of play cost 72 frames instead of 360 at
// sixty a second.
engine::testing::HarnessOptions LongFrames() {
    engine::testing::HarnessOptions options;
    options.frameDelta = 1.0f / 12.0f;
    return options;
}

// The app against the in-process service, signed in as the seeded student; the game is
// opened as a resource card opens it and played with the arrow keys.
class DashloEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // The options go through the base constructor because the app is built there, before the
    // members below that use its UI.
    DashloEndToEnd() : zeltor_test::ServedApp(LongFrames()) {}

    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on being
    // signed in.
    void SetUp() override {
        // The same draws every run: the coins' letters and the spikes' places.
        ZeltorKorvo::Dashlo::Utils::Seed(17);
        ASSERT_TRUE(Start());
        // The UI database is tested for null first, because this polls while the app is still
        // coming up.
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // The last seeded Dashlo resource: assigned to nobody, so its end posts the score.
    int SeededResource() {
        const auto& dashlo = server.seeded().resourcesByGame.at(kDashlo);
        EXPECT_FALSE(dashlo.empty());
        const auto& assigned = server.seeded().assignedResourceIds;
        // A non-fatal check, since the fatal ones can only be used in functions returning void and
        // this one returns the id.
        EXPECT_EQ(std::count(assigned.begin(), assigned.end(), dashlo.back()), 0);
        return static_cast<int>(dashlo.back());
    }

    // Needs a signed-in app. The game number is set before the resource is selected. The wait
    // accepts either a moving game or its pop-up, because a resource without questions never
    // starts moving, and in both cases the loading widget must be gone.
    void Open(int resourceId) {
        ZeltorLib::AppSettings()->Set(kDashlo);
        ZeltorLib::ResourceService->SelectResource(resourceId);
        ASSERT_TRUE(WaitFor([] {
            // Looked up on every poll and tested for null before use, since the manager only
            // exists once the scene has loaded.
            auto* game = DashloDriver::Game();
            return engine::SceneManager::activeSceneName() == GameManager::kSceneName && game != nullptr &&
                   (game->moving() || Active(engine::Ref<engine::GameObject>(game->popUpMessage->gameObject()))) &&
                   !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }, 2000));
    }

    // Call after Open. The Play click does not start the game at once, so this waits for the flag
    // before a test begins to steer.
    void StartPlaying() {
        ASSERT_TRUE(ui.Click("Canvas/StartButton"));
        ASSERT_TRUE(ui.Click("Canvas/InstructionsPanel/PlayButton"));
        ASSERT_TRUE(WaitFor([] { return DashloDriver::Game()->gameIsStarted; }, 200));
    }

    // The predicate is what plays the game: each poll takes one AfterFrame and one Tick, so it
    // must run exactly once per poll. Returns false if the limit is reached before the leaderboard
    // appears.
    bool PlayToLeaderboard(Style style) {
        return WaitFor([&] {
            driver.AfterFrame();
            driver.Tick(style);
            return Active(ZeltorLib::UIDatabase()->LeaderboardPopup);
        }, 40000);
    }

    // Gives score, number of questions and number of correct answers from the student's newest row
    // for the resource, in the order the tests compare them. Without a row all three stay -1.
    std::vector<long long> PostedScore(int resourceId) {
        // A score of 0 is a valid result, so -1 marks "nothing stored yet" and callers wait for a
        // value of 0 or more.
        std::vector<long long> row{-1, -1, -1};
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            // Shared by the three queries, so the resource id must be bound before the student id
            // in each of them.
            const std::string where = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
            const auto student = static_cast<int64_t>(server.seeded().studentId);
            row[0] = store.QueryInt("SELECT score" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
            row[1] = store.QueryInt("SELECT number_of_questions" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
            row[2] = store.QueryInt("SELECT number_of_correct_answers" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
        });
        return row;
    }

    // Must be declared before the driver, because members are built in declaration order and the
    // driver takes this reference.
    engine::testing::UiDriver& ui{Ui()};
    DashloDriver driver{ui};
};

TEST_F(DashloEndToEnd, AStudentCollectsTheRightCoinsToTheLeaderboardAndItsScoreIsPosted) {
    // The media loader names every sound it fetches.
    const int resourceId = SeededResource();
    // A fatal check inside a helper only leaves the helper. The wrapper makes the test stop too,
    // instead of going on with a game that never opened.
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    auto* game = DashloDriver::Game();
    const int questions = game->questionCount();
    ASSERT_GE(questions, 3);
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_TRUE(PlayToLeaderboard(Style::Right));
    game = DashloDriver::Game();
    EXPECT_EQ(driver.questionsSeen, questions);
    // The seeded answers: two to four per question, never one text twice (the second
    // question lists a wrong answer with the right one's text before it).
    ASSERT_EQ(static_cast<int>(driver.panelRows.size()), questions);
    // The set drops repeats, so its size matches only when all rows differ: rows 4, 5, 5 would
    // give 2 against 3.
    for (const auto& rows : driver.panelRows) {
        EXPECT_GE(rows.size(), 2u);
        EXPECT_LE(rows.size(), 4u);
        EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), rows.size());
    }
    EXPECT_EQ(driver.panelRows[1].size(), 3u);
    EXPECT_EQ(game->currentQuestionNum, questions);
    EXPECT_GE(game->numberOfCorrectAnswers, 1);
    EXPECT_GT(game->player->lives, 0);
    // Each right coin is worth 100, and a counted question took six of them.
    EXPECT_GE(game->score, 600 * game->numberOfCorrectAnswers);
    // The leaderboard can show before the row is stored, so the test waits for it before
    // comparing.
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));
    EXPECT_EQ(PostedScore(resourceId),
              (std::vector<long long>{game->score, questions, game->numberOfCorrectAnswers}));
}

TEST_F(DashloEndToEnd, ReplayFromTheLeaderboardLoadsTheGameAgainAndItsPauseExitReturnsToTheStart) {
    const int resourceId = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    // The spikes end the game soonest.
    ASSERT_TRUE(PlayToLeaderboard(Style::Spikes));
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));

    // Replay loads the scene again; exit returns to the start scene.
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    ASSERT_TRUE(WaitFor([&] {
        auto* again = DashloDriver::Game();
        // A new manager (it may sit where the old one stood): nothing posted yet.
        return again != nullptr && !again->hasPostedScore && again->moving();
    }, 2000));
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_TRUE(ui.Click("Canvas/Hud/PauseButton"));
    ASSERT_TRUE(ui.Click("Canvas/PausePanel/PauseObjects/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }, 2000));
}

// The game ends before its last question, yet the stored row carries the full question count of
// the resource, not the number reached.
TEST_F(DashloEndToEnd, RunningIntoSpikesLosesTheLivesAndPostsWhatWasCounted) {
    const int resourceId = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    const int questions = DashloDriver::Game()->questionCount();
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    ASSERT_TRUE(PlayToLeaderboard(Style::Spikes));
    auto* game = DashloDriver::Game();
    EXPECT_EQ(game->player->lives, 0);
    EXPECT_LT(game->currentQuestionNum, questions);
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));
    EXPECT_EQ(PostedScore(resourceId), (std::vector<long long>{game->score, questions, game->numberOfCorrectAnswers}));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }, 2000));
}

TEST_F(DashloEndToEnd, AResourceWithoutQuestionsSaysSoAndLeaves) {
    // A resource of the game with its questions removed on the service.
    const int resourceId = SeededResource();
    // Runs before Open so that the game is served the emptied resource. The answers go first,
    // because they are found through their questions: with the questions deleted, the subquery
    // would match nothing and the answers would stay.
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("DELETE FROM answers WHERE question_id IN (SELECT id FROM questions WHERE resource_id = ?)",
                  static_cast<int64_t>(resourceId));
        store.Run("DELETE FROM questions WHERE resource_id = ?", static_cast<int64_t>(resourceId));
    });
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    auto* game = DashloDriver::Game();
    ASSERT_TRUE(game->popUpMessage->gameObject()->activeInHierarchy());
    EXPECT_EQ(game->popUpMessage->messageString, "Resource is Empty");
    // The ball stays still, so the pop-up is the only one of Open's two conditions that can hold
    // here.
    EXPECT_FALSE(game->moving());
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }, 2000));
}

}  // namespace
