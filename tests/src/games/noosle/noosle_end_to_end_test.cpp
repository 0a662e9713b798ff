// Noosle's row of the game roads: the words guessed by clicking the keys of their
// characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "tests/src/games/game_road.h"

namespace {

using namespace game_roads;
using ZeltorKorvo::Noosle::NoosleGameController;

constexpr int kNoosle = 2;

NoosleGameController* Game() { return ComponentAt<NoosleGameController>("GameController"); }

// The last seeded Noosle resource: in Spanish, with pictures and sounds, and assigned to
// nobody, so that its end shows the leaderboard and posts the score.
int64_t SeededResource(RoadApp& app) { return app.LastUnassigned(kNoosle); }

// The tutorial of the chosen resource (or the empty resource's popup).
bool TutorialReady() {
    return engine::SceneManager::activeSceneName() == NoosleGameController::kSceneName && Game() != nullptr &&
           (Active(Game()->Tutorial) || Active(Game()->popUpMessage->gameObject())) && !Loading();
}

void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kNoosle, resource);
    ASSERT_TRUE(app.WaitFor(&TutorialReady));
}

void Play(RoadApp& app) {
    ASSERT_TRUE(app.ui.Click("Canvas/Tutorial/NextButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/GameInstructions/PlayButton"));
}

// Waits until question `index` runs with its timer.
void WaitForQuestion(RoadApp& app, int index) {
    ASSERT_TRUE(app.WaitFor([index] {
        auto* game = Game();
        return game->currentQuestionIndex == index && game->timer->running && !game->currentAnswer.empty() &&
               !Loading();
    })) << "question " << index << " never started";
}

// Clicks the key of `character`, switching to its grid first when that is hidden.
void Press(RoadApp& app, const std::string& character) {
    auto* key = Game()->KeyFor(character);
    ASSERT_NE(key, nullptr) << "no key for " << character;
    const bool letters = key->transform()->parent()->gameObject()->name == "LettersGrid";
    if (!key->gameObject()->activeInHierarchy()) {
        ASSERT_TRUE(app.ui.Click(letters ? "Canvas/GameUI/LettersButton" : "Canvas/GameUI/NumbersButton"));
    }
    ASSERT_TRUE(app.ui.Click(std::string("Canvas/GameUI/") + (letters ? "LettersGrid" : "NumbersGrid") + "/Key_" + character));
}

// Every character of the answer once, spaces aside.
void Solve(RoadApp& app) {
    std::set<char32_t> pressed;
    for (char32_t c : engine::text::Utf8::Decode(Game()->currentAnswer)) {
        if (c == U' ' || !pressed.insert(c).second) continue;
        ASSERT_NO_FATAL_FAILURE(Press(app, engine::text::Utf8::Encode(std::u32string(1, c))));
    }
}

// Six keys whose characters the answer lacks.
void Fail(RoadApp& app) {
    const std::string answer = Game()->currentAnswer;
    int wrong = 0;
    for (const char* key : {"Q", "W", "X", "Z", "K", "J", "Y", "V", "F", "H"}) {
        if (wrong == 6) break;
        if (answer.find(key) != std::string::npos) continue;
        ASSERT_NO_FATAL_FAILURE(Press(app, key));
        ++wrong;
    }
    ASSERT_EQ(wrong, 6);
}

// The requests for resources the service had seen when the round ended.
int resourceLoadsBeforeReplay = 0;

// Every word guessed but the second.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    auto* game = Game();
    const int questions = static_cast<int>(game->questions().size());
    ASSERT_GT(questions, 2);
    ASSERT_NO_FATAL_FAILURE(Play(app));
    for (int i = 0; i < questions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(WaitForQuestion(app, i));
        EXPECT_EQ(game->questionText->text(), game->questions()[static_cast<std::size_t>(i)].title);
        if (i == 1) {
            ASSERT_NO_FATAL_FAILURE(Fail(app));  // the second one lost
        } else {
            ASSERT_NO_FATAL_FAILURE(Solve(app));
        }
        EXPECT_EQ(game->playerAnswerText->text(), game->currentAnswer);
    }
    expected = {questions - 1, questions, questions - 1};
    app.playedController = game;
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    resourceLoadsBeforeReplay = app.RequestsTo("/api/resources_info/");
}

// Replay restarts inside the scene: the same controller, back on its tutorial screen;
// the scene's exit leaves for the menu scene.
void AfterReplay(RoadApp& app, int64_t) {
    app.Settle(5);
    auto* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(static_cast<engine::Component*>(game), app.playedController.Get());
    EXPECT_TRUE(Active(game->Tutorial));
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->currentQuestionIndex, 0);
    EXPECT_EQ(app.RequestsTo("/api/resources_info/"), resourceLoadsBeforeReplay);
    ASSERT_NO_FATAL_FAILURE(Play(app));
    ASSERT_NO_FATAL_FAILURE(WaitForQuestion(app, 0));
    ASSERT_NO_FATAL_FAILURE(Solve(app));
    EXPECT_EQ(game->score, 1);
    ASSERT_TRUE(app.ui.Click("Canvas/GameUI/ExitButton"));
    EXPECT_TRUE(app.WaitFor(&OnTheStartScene));
}

// The first question timed out, the others lost: nothing scored.
void LoseRound(RoadApp& app, int64_t, Posted& expected) {
    auto* game = Game();
    const int questions = static_cast<int>(game->questions().size());
    ASSERT_NO_FATAL_FAILURE(Play(app));
    ASSERT_NO_FATAL_FAILURE(WaitForQuestion(app, 0));
    // The first question runs out of time: five minutes of long frames.
    const std::string hidden = game->playerAnswerText->text();
    for (int f = 0; f < 1220 && game->currentQuestionIndex == 0; ++f) {
        app.h.StepFrame(0.25f);
        if (!game->timer->running && game->currentQuestionIndex == 0) {
            EXPECT_EQ(game->playerAnswerText->text(), hidden) << "a timed-out answer stays hidden";
        }
    }
    for (int i = 1; i < questions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(WaitForQuestion(app, i));
        ASSERT_NO_FATAL_FAILURE(Fail(app));
    }
    expected = {0, questions, 0};
}

void IdleBehindThePopup(RoadApp&) { EXPECT_FALSE(Active(Game()->Tutorial)); }

// A card opens the game on its tutorial, whose exit comes back to the list.
bool OnTheTutorial() { return TutorialReady() && Active(Game()->Tutorial); }

void LeaveForTheList(RoadApp& app, int64_t) {
    EXPECT_FALSE(Game()->questions().empty());
    ASSERT_TRUE(app.ui.Click("Canvas/Tutorial/ExitButton"));
}

}  // namespace

game_roads::GameRoad game_roads::NoosleRoad() {
    return {
        .name = "Noosle",
        .game = kNoosle,
        .scene = NoosleGameController::kSceneName,
        .resource = SeededResource,
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .loseRound = LoseRound,
        .emptied = GameRoad::Emptied::kNewResource,
        .idleBehindThePopup = IdleBehindThePopup,
        .openedFromTheList = OnTheTutorial,
        .leaveForTheList = LeaveForTheList,
    };
}
