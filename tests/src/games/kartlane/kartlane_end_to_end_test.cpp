// Kartlane's row of the game roads: the race opened as a resource card opens it and
// driven with the arrow keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/race_rules.h"
#include "tests/src/games/game_road.h"

namespace {

using namespace game_roads;
using ZeltorKorvo::Kartlane::GameManager;
using ZeltorKorvo::Kartlane::RaceRules;

constexpr int kKartlane = 16;

GameManager* Game() { return ComponentAt<GameManager>("GameManager"); }

// The seeded Kartlane resource with `questions` questions, assigned to nobody.
int64_t SeededResource(RoadApp& app, int questions) {
    const auto& assigned = app.server.seeded().assignedResourceIds;
    for (auto id : app.server.seeded().resourcesByGame.at(kKartlane)) {
        if (std::count(assigned.begin(), assigned.end(), id) != 0) continue;
        if (app.QuestionsOf(id) == questions) return id;
    }
    ADD_FAILURE() << "no unassigned Kartlane resource with " << questions << " questions";
    return -1;
}

void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kKartlane, resource);
    ASSERT_TRUE(app.WaitFor([] {
        return engine::SceneManager::activeSceneName() == GameManager::kSceneName && Game() != nullptr &&
               Game()->phase != GameManager::Phase::Loading && !Loading();
    }));
}

// Through the customisation as a child goes: the title shot of the intro camera, Play
// (the camera flies round to the front of the player's kart), the three pages and Race
// (the rig's camera takes over), then the instructions' start.
void ToRace(RoadApp& app) {
    GameManager* g = Game();
    ASSERT_EQ(g->phase, GameManager::Phase::Customising);
    ASSERT_TRUE(g->introCamera && g->mainCamera);
    auto* rigCamera = g->mainCamera->GetComponent<engine::Camera>();
    ASSERT_NE(rigCamera, nullptr);
    EXPECT_TRUE(g->introCamera->isActiveAndEnabled());
    EXPECT_FALSE(rigCamera->isActiveAndEnabled());
    const auto kart = g->playerKart->transform()->position();
    const auto titleShot = g->introCamera->transform()->position();
    // The title shot looks at the grid from behind the player's kart.
    EXPECT_LT(titleShot.z, kart.z);
    ASSERT_TRUE(app.ui.Click("Canvas/Customisation/PlayButton"));
    app.h.StepSeconds(1.0f);
    const auto midway = g->introCamera->transform()->position();
    app.h.StepSeconds(1.0f);
    const auto close = g->introCamera->transform()->position();
    EXPECT_NE(midway, titleShot);
    // In front of the kart, near enough to see its eyes, and there it stays.
    EXPECT_GT(close.z, kart.z + 2.0f);
    EXPECT_LT((close - kart).Magnitude(), (titleShot - kart).Magnitude());
    EXPECT_LT((close - kart).Magnitude(), 15.0f);
    app.h.StepSeconds(0.5f);
    EXPECT_EQ(g->introCamera->transform()->position(), close);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.ui.Click("Canvas/Customisation/NextButton"));
    EXPECT_TRUE(g->introCamera->isActiveAndEnabled());
    ASSERT_TRUE(app.ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
    EXPECT_FALSE(g->introCamera->isActiveAndEnabled());
    EXPECT_TRUE(rigCamera->isActiveAndEnabled());
    EXPECT_EQ(engine::Camera::main(), rigCamera);
    ASSERT_TRUE(app.ui.Click("Canvas/Instructions/StartButton"));
}

// Steers for the nearest token ahead of the wanted kind until the leaderboard shows.
void Drive(RoadApp& app, bool wantRight) {
    for (int f = 0; f < 20000 && !LeaderboardShown(); ++f) {
        GameManager* g = Game();
        if (g->phase == GameManager::Phase::Question) {
            ASSERT_TRUE(app.ui.Click("Canvas/QuestionPopup/ContinueButton"));
            continue;
        }
        if (g->phase == GameManager::Phase::Racing) {
            const float z = g->PlayerZ();
            float best = 1e9f, lane = g->kart.targetX;
            for (const auto& t : g->tokens) {
                if (!t.object || t.isCollected || t.isCorrect != wantRight) continue;
                const auto at = t.object->transform()->position();
                if (at.z > z + 2.0f && at.z < best) {
                    best = at.z;
                    lane = at.x;
                }
            }
            if (lane > g->kart.targetX + 0.1f) {
                app.ui.PressKey(engine::input::KeyCode::RightArrow);
                continue;
            }
            if (lane < g->kart.targetX - 0.1f) {
                app.ui.PressKey(engine::input::KeyCode::LeftArrow);
                continue;
            }
        }
        app.h.StepFrame();
    }
    ASSERT_TRUE(LeaderboardShown());
}

// Through the right letters on the resource of three questions.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_EQ(Game()->NumQuestions(), 3);
    EXPECT_EQ(Game()->track.numSegs, 30);
    ASSERT_NO_FATAL_FAILURE(ToRace(app));
    ASSERT_NO_FATAL_FAILURE(Drive(app, true));
    expected = {RaceRules::PlaceBonus(Game()->GetPolePosition()), 3, 3};
}

// Replay loads the race again on its customisation screen.
void AfterReplay(RoadApp& app, int64_t) {
    ASSERT_TRUE(app.WaitFor([] { return Game() != nullptr && Game()->phase == GameManager::Phase::Customising; }));
    EXPECT_EQ(Game()->numberOfCorrectAnswers, 0);
}

// Through the wrong letters on the resource of one question: no question counts.
void LoseRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_NO_FATAL_FAILURE(ToRace(app));
    ASSERT_NO_FATAL_FAILURE(Drive(app, false));
    expected = {RaceRules::PlaceBonus(Game()->GetPolePosition()), 1, 0};
}

void IdleBehindThePopup(RoadApp&) { EXPECT_FALSE(Active(Game()->customisationPanel)); }

// A card opens the race in portrait on its customisation.
bool OnItsCustomisation() {
    return engine::SceneManager::activeSceneName() == GameManager::kSceneName && Game() != nullptr &&
           Game()->phase == GameManager::Phase::Customising && !Loading();
}

void LeaveForTheList(RoadApp&, int64_t) {
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_GT(Game()->NumQuestions(), 0);
    Game()->ExitGame();
}

}  // namespace

game_roads::GameRoad game_roads::KartlaneRoad() {
    return {
        .name = "Kartlane",
        .game = kKartlane,
        // Twenty frames a second: a race of a few minutes in a few thousand frames.
        .options = RoadApp::Frames(1.0f / 20.0f),
        .scene = GameManager::kSceneName,
        .resource = [](RoadApp& app) { return SeededResource(app, 3); },
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .lostResource = [](RoadApp& app) { return SeededResource(app, 1); },
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kNewResource,
        .idleBehindThePopup = IdleBehindThePopup,
        .openedFromTheList = OnItsCustomisation,
        .leaveForTheList = LeaveForTheList,
    };
}
