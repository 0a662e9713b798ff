// Peekaroo played whole in the app booted against the in-process service: chosen from the
// game picker and the game list by clicks, played by tilting, a mouse-wheel turn and the
// arrow keys, ended on the leaderboard, whose score reaches the service.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "tests/src/games/game_road.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using namespace game_roads;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Peekaroo::GameStates;
using ZeltorKorvo::Peekaroo::PeekarooGameController;

constexpr int kPeekaroo = 12;

PeekarooGameController* Game() { return ComponentAt<PeekarooGameController>("GameController"); }

GameStates State() {
    auto* game = Game();
    return game != nullptr ? game->state().value_or(GameStates::Idle) : GameStates::Idle;
}

bool GameReady() {
    return engine::SceneManager::activeSceneName() == PeekarooGameController::kSceneName && Game() != nullptr &&
           Game()->state() == GameStates::Idle && !Loading();
}

// The game's start panel, or the empty resource's popup.
void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kPeekaroo, resource);
    ASSERT_TRUE(app.WaitFor([] {
        return GameReady() || (engine::SceneManager::activeSceneName() == PeekarooGameController::kSceneName &&
                               ActiveAt("Canvas/PopUpMessage") && !Loading());
    }));
}

// Play from the start panel, upright, to the first word.
void PlayToFirstWord(RoadApp& app) {
    app.ui.SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(app.ui.Click("Canvas/StartPanel/PlayButton"));
    ASSERT_TRUE(app.WaitFor([] { return State() == GameStates::Gameplay; }, 400));
}

// Tilts toward the floor (guessed) or the ceiling (pass) and back upright; waits for the
// next word or the end.
void Tilt(RoadApp& app, bool guessed) {
    app.ui.SetAcceleration(engine::Vector3(0.0f, -0.4f, guessed ? 0.92f : -0.92f));
    ASSERT_TRUE(app.WaitFor([] { return State() == GameStates::Correct || State() == GameStates::Pass; }, 10));
    app.ui.SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(app.WaitFor([] { return State() == GameStates::Gameplay || State() == GameStates::Finish; }, 60));
}

class PeekarooEndToEnd : public ::testing::Test, public RoadApp {
protected:
    // Coarse frames: a game lasts a minute of game time.
    PeekarooEndToEnd() : RoadApp(Frames(0.05f)) {}

    void SetUp() override { ASSERT_TRUE(SignInAsStudent()); }

    // The driver's input stays installed until the player shuts down.
    void TearDown() override { h.Shutdown(); }
};

TEST_F(PeekarooEndToEnd, AStudentPicksPeekarooGuessesEveryWordAndTheScoreReachesTheService) {
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Peekaroo"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    auto cards = [] {
        auto* window = ZeltorLib::UIDatabase()->GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
        return gamelisttest::ListedCards(*window->resourceListPanel);
    };
    ASSERT_TRUE(WaitFor([&] {
        return Active(ZeltorLib::UIDatabase()->GameListWindow) && !cards().empty() &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kPeekaroo));
    const long long resource = cards()[0]->resource.id;
    const long long words = QuestionsOf(resource);
    ASSERT_GE(words, 3);
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(WaitFor(&GameReady));
    auto* game = Game();
    EXPECT_EQ(static_cast<long long>(game->words.size()), words);

    ASSERT_NO_FATAL_FAILURE(PlayToFirstWord(*this));
    // The first word by a turn of the mouse wheel, the others by tilting.
    ui.Scroll(ui.CenterOf(engine::GameObject::Find("Canvas/GameCard")), engine::Vector2(0.0f, 1.0f));
    ASSERT_TRUE(WaitFor([game] { return game->wordStates.size() == 1 && State() == GameStates::Gameplay; }, 60));
    // The second by the Up arrow, as on the desktop; the others by tilting.
    ui.PressKey(engine::input::KeyCode::UpArrow);
    ASSERT_TRUE(WaitFor([game] { return game->wordStates.size() == 2 && State() == GameStates::Gameplay; }, 60));
    for (long long i = 2; i < words; ++i) ASSERT_NO_FATAL_FAILURE(Tilt(*this, true));
    ASSERT_EQ(State(), GameStates::Finish);
    EXPECT_EQ(game->mainLabel->text(), "COMPLETE!");
    ASSERT_TRUE(WaitFor([] { return ActiveAt("Canvas/EndPanel/ContinueButton"); }, 600));
    EXPECT_EQ(game->wordRowContainer->childCount(), static_cast<int>(words));

    ASSERT_TRUE(ui.Click("Canvas/EndPanel/ContinueButton"));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), std::to_string(words));
    ASSERT_TRUE(WaitFor([&] { return PostedRows(resource) == 1 && LastPosted(resource) == Posted{words, words, words}; }));

    // To the word list and back: the score is not posted again.
    ASSERT_TRUE(ui.Click("Canvas/ViewWordsButton"));
    EXPECT_FALSE(Active(ZeltorLib::UIDatabase()->LeaderboardPopup));
    EXPECT_TRUE(ActiveAt("Canvas/EndPanel/WordList"));
    ASSERT_TRUE(ui.Click("Canvas/EndPanel/ContinueButton"));
    EXPECT_TRUE(Active(ZeltorLib::UIDatabase()->LeaderboardPopup));
    Settle(60);
    EXPECT_EQ(PostedRows(resource), 1);

    // Replay: the scene anew, on its start panel.
    engine::Ref<PeekarooGameController> first(game);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    ASSERT_TRUE(WaitFor([&first] { return !first && Game() != nullptr; }));
    ASSERT_TRUE(WaitFor(&GameReady));
    EXPECT_TRUE(ActiveAt("Canvas/StartPanel"));
    EXPECT_EQ(Game()->score, 0);

    // Exit from the start panel: back to the list it came from.
    ASSERT_TRUE(ui.Click("Canvas/StartPanel/ExitButton"));
    ASSERT_TRUE(WaitFor([] {
        auto* db = ZeltorLib::UIDatabase();
        return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && Active(db->GameListWindow) &&
               !Active(db->LoadingWidget);
    }));
}

// One word guessed and one passed (by the Down arrow); the third stays on screen until the
// minute is over.
void LoseRound(RoadApp& app, int64_t resource, Posted& expected) {
    const long long words = app.QuestionsOf(resource);
    ASSERT_GE(words, 3);
    ASSERT_TRUE(GameReady());
    auto* game = Game();
    ASSERT_NO_FATAL_FAILURE(PlayToFirstWord(app));
    ASSERT_NO_FATAL_FAILURE(Tilt(app, true));
    app.ui.PressKey(engine::input::KeyCode::DownArrow);
    ASSERT_TRUE(app.WaitFor([game] { return game->wordStates.size() == 2 && State() == GameStates::Gameplay; }, 60));
    EXPECT_EQ(game->wordStates.back(), ZeltorKorvo::Peekaroo::WordStates::Pass);
    app.h.StepSeconds(60.0f);
    ASSERT_EQ(State(), GameStates::Finish);
    EXPECT_EQ(game->mainLabel->text(), "TIME'S UP!");
    ASSERT_TRUE(app.WaitFor([] { return ActiveAt("Canvas/EndPanel/ContinueButton"); }, 600));
    EXPECT_EQ(game->wordRowContainer->childCount(), 3);
    EXPECT_EQ(game->endingLabel->text(), "You got <color=#00FF00>1</color> word correct");
    ASSERT_TRUE(app.ui.Click("Canvas/EndPanel/ContinueButton"));
    expected = {1, words, 1};
}

void IdleBehindThePopup(RoadApp&) {
    auto* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->state().has_value());
}

}  // namespace

game_roads::GameRoad game_roads::PeekarooRoad() {
    return {
        .name = "Peekaroo",
        .game = kPeekaroo,
        .options = RoadApp::Frames(0.05f),
        .scene = PeekarooGameController::kSceneName,
        .resource = [](RoadApp& app) { return app.server.seeded().resourcesByGame.at(kPeekaroo).back(); },
        .open = Open,
        .lostResource = [](RoadApp& app) { return app.server.seeded().resourcesByGame.at(kPeekaroo).front(); },
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kQuestionsRemoved,
        .idleBehindThePopup = IdleBehindThePopup,
    };
}
