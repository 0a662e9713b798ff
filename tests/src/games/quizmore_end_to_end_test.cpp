#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/storage/resource_service.h"
#include "src/core/ui_database.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Quizmore::GameController;

GameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>() : nullptr;
}

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The score the leaderboard shows.
std::string FinalScore() {
    auto* label = engine::GameObject::Find("Canvas/LeaderboardPopup/Card/FinalScore");
    return label != nullptr ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
}

// A player booted on the app against the in-process service, signed in as the seeded
// student through the login window.
class QuizmoreEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    QuizmoreEndToEnd() : ServedApp(Options()) {}

    // Coarse frames: every reveal waits three seconds of game time.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    void SetUp() override {
        // The media loader names every sound it fetches.
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));

        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // Picks Quizmore and chooses the last seeded Quizmore resource (not assigned to the
    // student, so the game ends on the leaderboard; its odd questions have pictures), as the
    // game picker and a resource card do; waits until its first question is ready.
    void OpenQuizmoreResource() {
        const auto& quizmore = server.seeded().resourcesByGame.at(3);
        ASSERT_FALSE(quizmore.empty());
        const auto& assigned = server.seeded().assignedResourceIds;
        ASSERT_EQ(std::count(assigned.begin(), assigned.end(), quizmore.back()), 0);
        ZeltorLib::AppSettings()->Set(3);
        ZeltorLib::ResourceService->SelectResource(static_cast<int>(quizmore.back()));
        WaitUntilReady();
    }

    void WaitUntilReady() {
        ASSERT_TRUE(WaitFor([] {
            auto* game = Game();
            return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
                   !game->_questionsList.empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }));
    }

    // Plays every question by clicking: the right answer for right, another for wrong.
    void PlayToTheEnd(const std::function<bool(int)>& right) {
        ASSERT_TRUE(ui.Click("Canvas/HomePanel/PlayButton"));
        ASSERT_TRUE(ui.Click("Canvas/InstructionsPanel/StartButton"));
        auto* game = Game();
        const int questions = static_cast<int>(game->_questionsList.size());
        for (int i = 0; i < questions; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(game->_currentQuestionIndex, i);
            ASSERT_TRUE(game->canChoose);
            const int slot = right(i) ? game->correctAnswerIndex : (game->correctAnswerIndex + 1) % 4;
            ASSERT_TRUE(ui.Click("Canvas/GamePanel/Answer" + std::to_string(slot + 1)));
            ASSERT_TRUE(ui.Click("Canvas/GamePanel/SubmitButton"));
            ASSERT_FALSE(game->canChoose);
            h.StepSeconds(GameController::kRevealSeconds + 0.1f);
        }
    }

    engine::testing::UiDriver& ui{Ui()};
};

TEST_F(QuizmoreEndToEnd, AStudentPlaysAResourceToTheLeaderboardReplaysAndExits) {
    ASSERT_NO_FATAL_FAILURE(OpenQuizmoreResource());
    auto* game = Game();
    const int questions = static_cast<int>(game->_questionsList.size());
    ASSERT_GT(questions, 1);
    EXPECT_FALSE(game->GameTitle->text().empty());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int i) { return i != 0; }));  // the first one wrong

    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), std::to_string(game->currentScore));
    EXPECT_TRUE(game->gameEnded());
    EXPECT_EQ(game->correctAnswers(), questions - 1);
    EXPECT_FALSE(Active(game->GamePanel));

    // Replay loads the scene anew: a fresh controller from the home panel.
    engine::Ref<GameController> first(game);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    ASSERT_TRUE(WaitFor([first] { return !first && Game() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(WaitUntilReady());
    EXPECT_EQ(Game()->currentScore, 0);
    EXPECT_FALSE(Game()->gameEnded());
    EXPECT_TRUE(Active(Game()->HomePanel));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int) { return true; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(Game()->currentScore, 10);
    EXPECT_EQ(FinalScore(), "10");

    // Exit returns to the menu scene.
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

// The first question of the resource has a picture, the second none.
TEST_F(QuizmoreEndToEnd, TheQuestionPictureOpensTheScenesInspector) {
    ASSERT_NO_FATAL_FAILURE(OpenQuizmoreResource());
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
