// Quizmore played in the app booted against the in-process service, signed in as the
// seeded student through the login window: its row of the game roads, and what only
// Quizmore has.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "tests/src/games/game_road.h"

namespace {

using namespace game_roads;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Quizmore::GameController;

constexpr int kQuizmore = 3;

GameController* Game() { return ComponentAt<GameController>("GameController"); }

bool Ready() {
    auto* game = Game();
    return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
           !game->_questionsList.empty() && !Loading();
}

// Chooses the resource as the game picker and a resource card do; waits until its first
// question is ready. The last seeded resource is assigned to nobody, so the game ends on
// the leaderboard; its odd questions have pictures.
void Open(RoadApp& app, int64_t resource) {
    RoadApp::ChooseResource(kQuizmore, resource);
    ASSERT_TRUE(app.WaitFor([] {
        return Ready() || (engine::SceneManager::activeSceneName() == GameController::kSceneName &&
                           ActiveAt("Canvas/PopUpMessage") && !Loading());
    }));
}

// Plays every question by clicking: the right answer for right, another for wrong.
void PlayToTheEnd(RoadApp& app, const std::function<bool(int)>& right) {
    ASSERT_TRUE(app.ui.Click("Canvas/HomePanel/PlayButton"));
    ASSERT_TRUE(app.ui.Click("Canvas/InstructionsPanel/StartButton"));
    auto* game = Game();
    const int questions = static_cast<int>(game->_questionsList.size());
    for (int i = 0; i < questions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(game->_currentQuestionIndex, i);
        ASSERT_TRUE(game->canChoose);
        const int slot = right(i) ? game->correctAnswerIndex : (game->correctAnswerIndex + 1) % 4;
        ASSERT_TRUE(app.ui.Click("Canvas/GamePanel/Answer" + std::to_string(slot + 1)));
        ASSERT_TRUE(app.ui.Click("Canvas/GamePanel/SubmitButton"));
        ASSERT_FALSE(game->canChoose);
        app.h.StepSeconds(GameController::kRevealSeconds + 0.1f);
    }
}

// Every question right but the first.
void WinRound(RoadApp& app, int64_t, Posted& expected) {
    ASSERT_TRUE(Ready());
    auto* game = Game();
    const int questions = static_cast<int>(game->_questionsList.size());
    ASSERT_GT(questions, 1);
    EXPECT_FALSE(game->GameTitle->text().empty());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(app, [](int i) { return i != 0; }));
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    EXPECT_TRUE(game->gameEnded());
    EXPECT_EQ(game->correctAnswers(), questions - 1);
    EXPECT_FALSE(Active(game->GamePanel));
    expected = {game->currentScore, questions, questions - 1};
    app.playedController = game;
}

// Replay loads the scene anew: a fresh controller from the home panel, whose round all
// right is worth 10; the exit returns to the menu scene.
void AfterReplay(RoadApp& app, int64_t) {
    const engine::Ref<engine::Component> first = app.playedController;
    ASSERT_TRUE(app.WaitFor([first] { return !first && Game() != nullptr; }));
    ASSERT_TRUE(app.WaitFor(&Ready));
    EXPECT_EQ(Game()->currentScore, 0);
    EXPECT_FALSE(Game()->gameEnded());
    EXPECT_TRUE(Active(Game()->HomePanel));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(app, [](int) { return true; }));
    ASSERT_TRUE(app.WaitFor(&LeaderboardShown));
    EXPECT_EQ(Game()->currentScore, 10);
    EXPECT_EQ(FinalScore(), "10");
    ASSERT_TRUE(app.ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(app.WaitFor(&OnTheStartScene));
}

// Behind the empty resource's popup the home panel stays, but the popup takes a tap on its
// play button: the game goes no further.
void IdleBehindThePopup(RoadApp& app) {
    auto* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->_questionsList.empty());
    ASSERT_TRUE(app.ui.Click("Canvas/HomePanel/PlayButton"));
    EXPECT_TRUE(Active(game->HomePanel));
    EXPECT_FALSE(Active(game->InstructionsPanel));
    EXPECT_FALSE(Active(game->GamePanel));
    EXPECT_TRUE(ActiveAt("Canvas/PopUpMessage"));
}

class QuizmoreEndToEnd : public ::testing::Test, public RoadApp {
protected:
    // Coarse frames: every reveal waits three seconds of game time.
    QuizmoreEndToEnd() : RoadApp(Frames(0.05f)) {}

    void SetUp() override { ASSERT_TRUE(SignInAsStudent()); }
};

// The first question of the resource has a picture, the second none.
TEST_F(QuizmoreEndToEnd, TheQuestionPictureOpensTheScenesInspector) {
    ASSERT_NO_FATAL_FAILURE(Open(*this, LastUnassigned(kQuizmore)));
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(ui.Click("Canvas/HomePanel/PlayButton"));
    ASSERT_TRUE(ui.Click("Canvas/InstructionsPanel/StartButton"));
    auto* game = Game();
    auto* database = ZeltorLib::UIDatabase();
    ASSERT_TRUE(database->ImageInspectorPopup);
    auto* icon = engine::GameObject::Find("Canvas/GamePanel/QuestionImageFrame/InspectorIcon");
    ASSERT_NE(icon, nullptr);
    auto picture = game->Game_Interface->QuestionImage;
    ASSERT_TRUE(game->_currentSprite);
    // The screen's own download of the same picture replaces the preloaded one; let it land.
    ASSERT_TRUE(WaitFor([&] { return picture->sprite() && picture->sprite() != game->_currentSprite; }));
    EXPECT_TRUE(Active(picture->gameObject()));
    EXPECT_TRUE(icon->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/QuestionImageFrame"));
    ASSERT_TRUE(Active(database->ImageInspectorPopup));
    auto* inspector = database->ImageInspectorPopup->GetComponent<ImageInspectorPopup>();
    EXPECT_EQ(inspector->popupImage->sprite(), picture->sprite());
    ASSERT_TRUE(ui.Click("Canvas/ImageInspectorPopup/CloseButton"));
    EXPECT_FALSE(Active(database->ImageInspectorPopup));

    ASSERT_TRUE(ui.Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/SubmitButton"));
    h.StepSeconds(GameController::kRevealSeconds + 0.1f);
    ASSERT_EQ(game->_currentQuestionIndex, 1);
    EXPECT_FALSE(Active(picture->gameObject()));
    EXPECT_FALSE(icon->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/QuestionImageFrame"));
    EXPECT_FALSE(Active(database->ImageInspectorPopup));
}

}  // namespace

game_roads::GameRoad game_roads::QuizmoreRoad() {
    return {
        .name = "Quizmore",
        .game = kQuizmore,
        .options = RoadApp::Frames(0.05f),
        .scene = GameController::kSceneName,
        .resource = [](RoadApp& app) { return app.LastUnassigned(kQuizmore); },
        .open = Open,
        .winRound = WinRound,
        .afterReplay = AfterReplay,
        .emptied = GameRoad::Emptied::kNewResource,
        .idleBehindThePopup = IdleBehindThePopup,
    };
}
