// Scriblet's row of the game roads: the seeded resources traced by pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/shell/game_events.h"
#include "tests/src/games/game_road.h"
#include "tests/src/games/scriblet/scriblet_play.h"

namespace {

using namespace game_roads;
using namespace scriblet_test;

constexpr int kScriblet = 4;

// A seeded Scriblet resource the student was not assigned (so the game ends on the
// leaderboard), the one with the fewest questions.
int64_t PickResource(RoadApp& app) {
    const auto& assigned = app.server.seeded().assignedResourceIds;
    int64_t best = 0;
    long long fewest = 1 << 30;
    for (int64_t id : app.server.seeded().resourcesByGame.at(kScriblet)) {
        if (std::count(assigned.begin(), assigned.end(), id) != 0) continue;
        const long long n = app.QuestionsOf(id);
        if (n > 0 && n < fewest) {
            fewest = n;
            best = id;
        }
    }
    return best;
}

bool TitleReady() {
    auto* game = Game();
    return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
           (!game->_questionsList.empty() || Active(game->popUpMessage->gameObject())) && !Loading();
}

// Opens the resource as the game picker and a resource card do.
void Open(RoadApp& app, int64_t id) {
    RoadApp::ChooseResource(kScriblet, id);
    ASSERT_TRUE(app.WaitFor(&TitleReady));
}

// Plays every letter by pointer; with bumpStones the bee touches a stone in each letter
// first. Gives the score the rules give: the seeds, plus 10 for each letter without a
// stone; `rockHits` counts the stones touched.
int PlayAll(RoadApp& app, bool bumpStones, int& rockHits) {
    auto& ui = app.ui;
    rockHits = 0;
    const auto token = GameEvents::OnRockHit.Add([&rockHits] { ++rockHits; });
    EXPECT_TRUE(ui.Click("Canvas/TitlePanel/PlayButton"));
    EXPECT_TRUE(ui.Click("Canvas/InstructionsPanel/StartButton"));
    int expected = 0;
    const int letters = static_cast<int>(Game()->_questionsList.size());
    for (int i = 0; i < letters; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(app.WaitFor([] { return !OpenSeeds().empty(); }, 400));
        const int hitsBefore = rockHits;
        const int seeds = LetterSeeds();
        if (bumpStones) BumpStone(ui, CurrentStones().front());
        EXPECT_TRUE(TraceLetter(ui));
        ui.PointerUp(BeePoint());
        expected += seeds + (rockHits == hitsBefore ? 10 : 0);
        app.h.StepSeconds(3.1f);  // celebration, then the next caption
    }
    GameEvents::OnRockHit.Remove(token);
    return expected;
}

// Every letter traced clear of the stones.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    const int letters = static_cast<int>(Game()->_questionsList.size());
    ASSERT_GE(letters, 3);
    int rockHits = 0;
    const int score = PlayAll(app, false, rockHits);
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    EXPECT_EQ(Game()->Game_Interface->Score, score);
    expected = {score, letters, letters};
    app.playedController = Game();
}

// Replay starts afresh from the title; its exit goes back to the menu scene.
void AfterReplay(RoadApp& app, int64_t) {
    const engine::Ref<engine::Component> first = app.playedController;
    ASSERT_TRUE(app.WaitFor([first] { return !first && Game() != nullptr && !Game()->_questionsList.empty(); }));
    EXPECT_TRUE(Active(Game()->TitleObj));
    EXPECT_EQ(Game()->Game_Interface->Score, 0);
    ASSERT_TRUE(app.WaitFor([] { return !Loading(); }));
    ASSERT_TRUE(app.ui.Click("Canvas/TitlePanel/ExitButton"));
    EXPECT_TRUE(app.WaitFor(&OnTheStartScene));
}

// A stone touched in every letter: only the seeds count.
void StonesRound(RoadApp& app, int64_t, Posted& expected) {
    const int letters = static_cast<int>(Game()->_questionsList.size());
    int rockHits = 0;
    const int score = PlayAll(app, true, rockHits);
    EXPECT_GE(rockHits, letters);
    expected = {score, letters, letters};
}

void IdleBehindThePopup(RoadApp&) { EXPECT_TRUE(Game()->_questionsList.empty()); }

// A card opens the title; played to the first letter, the game's exit comes back.
bool OnTheTitle() { return TitleReady() && !Game()->_questionsList.empty(); }

void LeaveForTheList(RoadApp& app, int64_t) {
    EXPECT_TRUE(Active(Game()->TitleObj));
    ASSERT_TRUE(app.ui.Click("Canvas/TitlePanel/PlayButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/InstructionsPanel/StartButton"));
    ASSERT_TRUE(app.WaitFor([] { return !OpenSeeds().empty(); }, 400));
    ASSERT_TRUE(app.ui.Click("Canvas/GamePanel/TopBar/ExitButton"));
    ASSERT_TRUE(app.WaitFor(&OnTheStartScene));
}

}  // namespace

game_roads::GameRoad game_roads::ScribletRoad() {
    return {
        .name = "Scriblet",
        .game = kScriblet,
        .options = RoadApp::Frames(0.05f),
        .scene = GameController::kSceneName,
        .resource = PickResource,
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .loseRound = StonesRound,
        .emptied = GameRoad::Emptied::kQuestionsRemoved,
        .idleBehindThePopup = IdleBehindThePopup,
        .openedFromTheList = OnTheTitle,
        .leaveForTheList = LeaveForTheList,
    };
}
