// Dashlo's row of the game roads: the game opened as a resource card opens it and played
// with the arrow keys by the driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/utils.h"
#include "tests/src/games/dashlo/dashlo_driver.h"
#include "tests/src/games/game_road.h"

namespace {

using dashlo_test::DashloDriver;
using dashlo_test::Style;
using namespace game_roads;
using ZeltorKorvo::Dashlo::GameManager;

constexpr int kDashlo = 14;

bool PopupShown(GameManager* game) { return Active(engine::Ref<engine::GameObject>(game->popUpMessage->gameObject())); }

// The last seeded Dashlo resource: assigned to nobody, so its end posts the score.
int64_t SeededResource(RoadApp& app) { return app.LastUnassigned(kDashlo); }

void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kDashlo, resource);
    ASSERT_TRUE(app.WaitFor([] {
        auto* game = DashloDriver::Game();
        return engine::SceneManager::activeSceneName() == GameManager::kSceneName && game != nullptr &&
               (game->moving() || PopupShown(game)) && !Loading();
    }, 2000));
}

void StartPlaying(RoadApp& app) {
    ASSERT_TRUE(app.ui.Click("Canvas/StartButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/InstructionsPanel/PlayButton"));
    ASSERT_TRUE(app.WaitFor([] { return DashloDriver::Game()->gameIsStarted; }, 200));
}

bool PlayToLeaderboard(RoadApp& app, DashloDriver& driver, Style style) {
    return app.WaitFor([&] {
        driver.AfterFrame();
        driver.Tick(style);
        return LeaderboardShown();
    }, 40000);
}

// The right coins collected to the leaderboard.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    DashloDriver driver{app.ui};
    auto* game = DashloDriver::Game();
    const int questions = game->questionCount();
    ASSERT_GE(questions, 3);
    ASSERT_NO_FATAL_FAILURE(StartPlaying(app));
    ASSERT_TRUE(PlayToLeaderboard(app, driver, Style::Right));
    game = DashloDriver::Game();
    EXPECT_EQ(driver.questionsSeen, questions);
    // The seeded answers: two to four per question, never one text twice (the second
    // question lists a wrong answer with the right one's text before it).
    ASSERT_EQ(static_cast<int>(driver.panelRows.size()), questions);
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
    expected = {game->score, questions, game->numberOfCorrectAnswers};
}

// The replay loads the game again; the exit of its pause menu returns to the start.
void AfterReplay(RoadApp& app, int64_t) {
    ASSERT_TRUE(app.WaitFor([] {
        auto* again = DashloDriver::Game();
        // A new manager (it may sit where the old one stood): nothing posted yet.
        return again != nullptr && !again->hasPostedScore && again->moving();
    }, 2000));
    ASSERT_NO_FATAL_FAILURE(StartPlaying(app));
    ASSERT_TRUE(app.ui.Click("Canvas/Hud/PauseButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/PausePanel/PauseObjects/ExitButton"));
    EXPECT_TRUE(app.WaitFor(&OnTheStartScene, 2000));
}

// Running into the spikes loses the lives before the last question.
void LoseRound(RoadApp& app, int64_t, Posted& expected) {
    DashloDriver driver{app.ui};
    const int questions = DashloDriver::Game()->questionCount();
    ASSERT_NO_FATAL_FAILURE(StartPlaying(app));
    ASSERT_TRUE(PlayToLeaderboard(app, driver, Style::Spikes));
    auto* game = DashloDriver::Game();
    EXPECT_EQ(game->player->lives, 0);
    EXPECT_LT(game->currentQuestionNum, questions);
    expected = {game->score, questions, game->numberOfCorrectAnswers};
}

void IdleBehindThePopup(RoadApp&) { EXPECT_FALSE(DashloDriver::Game()->moving()); }

}  // namespace

game_roads::GameRoad game_roads::DashloRoad() {
    return {
        .name = "Dashlo",
        .game = kDashlo,
        .options = RoadApp::Frames(1.0f / 12.0f),
        // The same draws every run: the coins' letters and the spikes' places.
        .beforeStart = [] { ZeltorKorvo::Dashlo::Utils::Seed(17); },
        .scene = GameManager::kSceneName,
        .resource = SeededResource,
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kQuestionsRemoved,
        .idleBehindThePopup = IdleBehindThePopup,
    };
}
