// Peekaroo played whole in the app booted against the in-process service: chosen from the
// game picker and the game list by clicks, played by tilting, a mouse-wheel turn and the
// arrow keys, ended on the leaderboard, whose score reaches the service.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key_code.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/shell/pop_up_message.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Peekaroo::GameStates;
using ZeltorKorvo::Peekaroo::PeekarooGameController;

// One number serves two purposes here: it is set as the app's appID, and it finds the seeded
// resources of this game.
constexpr int kPeekaroo = 12;

// An empty or destroyed reference counts as inactive, so the waits below can poll while a scene is
// being swapped.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
bool Active(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
}

// Looks the controller up anew on each call, because a replay replaces the object. The result is
// null while the scene has no such object.
PeekarooGameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<PeekarooGameController>() : nullptr;
}

// Idle also stands for a missing game and for a game that has no state. Waiting for Idle through
// this helper would therefore prove little, and GameReady looks at the controller and its optional
// state itself.
GameStates State() {
    auto* game = Game();
    return game != nullptr ? game->state().value_or(GameStates::Idle) : GameStates::Idle;
}

std::string FinalScore() {
    auto* label = engine::GameObject::Find("Canvas/LeaderboardPopup/Card/FinalScore");
    return label != nullptr ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
}

class PeekarooEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    PeekarooEndToEnd() : ServedApp(Options()) {}

    // Coarse frames: a game lasts a minute of game time.
    static engine::testing::HarnessOptions Options() {
        // At 0.05 seconds a frame, a 60 second game takes 1200 frames, where 60 frames a second
        // would need 3600.
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    // The order matters: the service and app have to be up before the start screen can show, and
    // signing in clicks on that screen. A failed step ends the set-up there.
    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // The driver's input stays installed until the player shuts down.
    void TearDown() override { h.Shutdown(); }

    // The first column of the service store's first row (-1 for none).
    template <class... Args>
    long long Query(const std::string& sql, const Args&... args) {
        // The value -1 keeps a query without a row apart from a count of 0. The store is handed to
        // the callback, so the number is carried out through this local.
        long long n = -1;
        server.api().WithStore([&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            auto st = db.Prepare(sql);
            // Each argument is cast to a 64-bit integer, so this helper binds numbers only.
            st.BindAll(static_cast<int64_t>(args)...);
            if (st.Step()) n = st.Int(0);
        });
        return n;
    }
    long long Questions(long long resource) { return Query("SELECT count(*) FROM questions WHERE resource_id = ?", resource); }
    // Scores the student has on the resource with exactly this score and these counts.
    long long ScoresOf(long long resource, long long score, long long questions, long long correct) {
        // Score, question count and correct count must all match on one row, so a result of 1
        // means exactly one such post by the seeded student.
        return Query(
            "SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ? AND score = ? AND "
            "number_of_questions = ? AND number_of_correct_answers = ?",
            resource, server.seeded().studentId, score, questions, correct);
    }
    long long AllScoresOf(long long resource) {
        return Query("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ?", resource,
                     server.seeded().studentId);
    }

    // The optional is compared with Idle directly, so a game that never got a state does not pass
    // as ready. The loading widget has to be gone as well before the tests begin to click.
    bool GameReady() {
        return WaitFor([] {
            return engine::SceneManager::activeSceneName() == PeekarooGameController::kSceneName && Game() != nullptr &&
                   Game()->state() == GameStates::Idle && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        });
    }

    // Play from the start panel, upright, to the first word.
    void PlayToFirstWord() {
        // Gravity along negative y is the upright pose. It is set before the click so that the
        // forehead prompt is satisfied and the game runs on to its first word.
        ui.SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        ASSERT_TRUE(ui.Click("Canvas/StartPanel/PlayButton"));
        ASSERT_TRUE(WaitFor([] { return State() == GameStates::Gameplay; }, 400));
    }

    // Tilts toward the floor (guessed) or the ceiling (pass) and back upright; waits for the
    // next word or the end.
    void Tilt(bool guessed) {
        // The vector keeps about the length of gravity: 0.4 squared plus 0.92 squared is 1.006.
        // The sign of z alone decides between a guess and a pass.
        ui.SetAcceleration(engine::Vector3(0.0f, -0.4f, guessed ? 0.92f : -0.92f));
        ASSERT_TRUE(WaitFor([] { return State() == GameStates::Correct || State() == GameStates::Pass; }, 10));
        // The phone has to come upright again, since the game holds the result on screen for as
        // long as it is tilted.
        ui.SetAcceleration(engine::Vector3(0.0f, -1.0f, 0.0f));
        // Finish is accepted too, because the last word has no next word to wait for.
        ASSERT_TRUE(WaitFor([] { return State() == GameStates::Gameplay || State() == GameStates::Finish; }, 60));
    }

    // Bound while the fixture is built. The served app is a base class and so is complete before
    // this member asks it for the driver.
    engine::testing::UiDriver& ui{Ui()};
};

TEST_F(PeekarooEndToEnd, AStudentPicksPeekarooGuessesEveryWordAndTheScoreReachesTheService) {
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Peekaroo"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    auto cards = [] {
        auto* window = ZeltorLib::UIDatabase()->GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
        return gamelisttest::ListedCards(*window->resourceListPanel);
    };
    // The window is tested before the cards are read, because the helper above follows the
    // window's pointer without a check of its own.
    ASSERT_TRUE(WaitFor([&] {
        return Active(ZeltorLib::UIDatabase()->GameListWindow) && !cards().empty() &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kPeekaroo));
    // The later score queries use this id, so opening some other resource by the click would leave
    // them without a match.
    const long long resource = cards()[0]->resource.id;
    const long long words = Questions(resource);
    // Three ways of answering follow, the wheel, the Up arrow and the tilt, and each needs a word
    // of its own.
    ASSERT_GE(words, 3);
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(GameReady());
    auto* game = Game();
    EXPECT_EQ(static_cast<long long>(game->words.size()), words);

    ASSERT_NO_FATAL_FAILURE(PlayToFirstWord());
    // The first word by a turn of the mouse wheel, the others by tilting.
    ui.Scroll(ui.CenterOf(engine::GameObject::Find("Canvas/GameCard")), engine::Vector2(0.0f, 1.0f));
    // The state is already Gameplay before the wheel is handled, so the count of results is what
    // shows that the turn was taken.
    ASSERT_TRUE(WaitFor([game] { return game->wordStates.size() == 1 && State() == GameStates::Gameplay; }, 60));
    // The second by the Up arrow, as on the desktop; the others by tilting.
    ui.PressKey(engine::input::KeyCode::UpArrow);
    ASSERT_TRUE(WaitFor([game] { return game->wordStates.size() == 2 && State() == GameStates::Gameplay; }, 60));
    // Starts at 2 because two words are already answered. With three words the loop runs once, and
    // its last tilt leads to Finish.
    for (long long i = 2; i < words; ++i) ASSERT_NO_FATAL_FAILURE(Tilt(true));
    ASSERT_EQ(State(), GameStates::Finish);
    EXPECT_EQ(game->mainLabel->text(), "COMPLETE!");
    ASSERT_TRUE(WaitFor([] { return Active("Canvas/EndPanel/ContinueButton"); }, 600));
    EXPECT_EQ(game->wordRowContainer->childCount(), static_cast<int>(words));

    ASSERT_TRUE(ui.Click("Canvas/EndPanel/ContinueButton"));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), std::to_string(words));
    // With every word guessed, score, number of questions and number of correct answers are the
    // same figure. The wait is needed because the post reaches the service some time after the
    // popup shows.
    ASSERT_TRUE(WaitFor([&] { return ScoresOf(resource, words, words, words) == 1; }));

    // To the word list and back: the score is not posted again.
    ASSERT_TRUE(ui.Click("Canvas/ViewWordsButton"));
    EXPECT_FALSE(Active(ZeltorLib::UIDatabase()->LeaderboardPopup));
    EXPECT_TRUE(Active("Canvas/EndPanel/WordList"));
    ASSERT_TRUE(ui.Click("Canvas/EndPanel/ContinueButton"));
    EXPECT_TRUE(Active(ZeltorLib::UIDatabase()->LeaderboardPopup));
    // A second post would need time to arrive, so the count is taken after a pause; read at once,
    // a count of 1 would prove nothing.
    Settle(60);
    EXPECT_EQ(AllScoresOf(resource), 1);

    // Replay: the scene anew, on its start panel.
    engine::Ref<PeekarooGameController> first(game);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    // The reference turns false when the old controller is destroyed. Without that half of the
    // condition the wait could end on the old game.
    ASSERT_TRUE(WaitFor([&first] { return !first && Game() != nullptr; }));
    ASSERT_TRUE(GameReady());
    EXPECT_TRUE(Active("Canvas/StartPanel"));
    EXPECT_EQ(Game()->score, 0);

    // Exit from the start panel: back to the list it came from.
    ASSERT_TRUE(ui.Click("Canvas/StartPanel/ExitButton"));
    // The UI database can be null while the scenes change, so it is checked before its windows are
    // read.
    ASSERT_TRUE(WaitFor([] {
        auto* db = ZeltorLib::UIDatabase();
        return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && Active(db->GameListWindow) &&
               !Active(db->LoadingWidget);
    }));
}

TEST_F(PeekarooEndToEnd, TimeRunsOutAfterOneGuessAndOnePassAndTheServiceGetsOne) {
    const auto& resources = server.seeded().resourcesByGame.at(kPeekaroo);
    ASSERT_FALSE(resources.empty());
    const long long resource = resources.front();
    const long long words = Questions(resource);
    ASSERT_GE(words, 3);
    // Setting the app and selecting the resource replace the clicks through the picker and the
    // list, which the test above covers.
    ZeltorLib::AppSettings()->Set(kPeekaroo);
    ZeltorLib::ResourceService->SelectResource(static_cast<int>(resource));
    ASSERT_TRUE(GameReady());
    auto* game = Game();

    ASSERT_NO_FATAL_FAILURE(PlayToFirstWord());
    ASSERT_NO_FATAL_FAILURE(Tilt(true));
    // Passed by the Down arrow.
    ui.PressKey(engine::input::KeyCode::DownArrow);
    // A pass is recorded like a guess, so the second result in the list marks the end of this
    // turn.
    ASSERT_TRUE(WaitFor([game] { return game->wordStates.size() == 2 && State() == GameStates::Gameplay; }, 60));
    EXPECT_EQ(game->wordStates.back(), ZeltorKorvo::Peekaroo::WordStates::Pass);
    // The third word stays on screen until the minute is over.
    h.StepSeconds(60.0f);
    // The first two words have used up part of the minute, so a further 60 seconds passes its end
    // however long they took.
    ASSERT_EQ(State(), GameStates::Finish);
    EXPECT_EQ(game->mainLabel->text(), "TIME'S UP!");
    ASSERT_TRUE(WaitFor([] { return Active("Canvas/EndPanel/ContinueButton"); }, 600));
    // The rows are the guessed word, the passed one and the one on screen at the end. Words that
    // never came up get no row.
    EXPECT_EQ(game->wordRowContainer->childCount(), 3);
    EXPECT_EQ(game->endingLabel->text(), "You got <color=#00FF00>1</color> word correct");

    ASSERT_TRUE(ui.Click("Canvas/EndPanel/ContinueButton"));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), "1");
    // The number of questions posted is the size of the whole resource, not the three words seen,
    // while score and correct answers are both 1.
    ASSERT_TRUE(WaitFor([&] { return ScoresOf(resource, 1, words, 1) == 1; }));

    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(PeekarooEndToEnd, AResourceWithoutWordsSaysSoAndItsButtonLeaves) {
    // Takes the last seeded resource and empties it in this fixture's own service before the game
    // asks for it.
    const long long resource = server.seeded().resourcesByGame.at(kPeekaroo).back();
    server.api().WithStore([&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        // The answers go first, because they are found through the question rows that the next
        // statement removes.
        db.Run("DELETE FROM answers WHERE question_id IN (SELECT id FROM questions WHERE resource_id = ?)",
               static_cast<int64_t>(resource));
        db.Run("DELETE FROM questions WHERE resource_id = ?", static_cast<int64_t>(resource));
    });
    ZeltorLib::AppSettings()->Set(kPeekaroo);
    ZeltorLib::ResourceService->SelectResource(static_cast<int>(resource));
    // The message is waited for in place of GameReady, which needs an Idle state that this game
    // never gets.
    ASSERT_TRUE(WaitFor([] { return Active("Canvas/PopUpMessage") && !Active(ZeltorLib::UIDatabase()->LoadingWidget); }));
    auto* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->popUpMessage->message->text(), "Resource is Empty");
    EXPECT_EQ(game->popUpMessage->buttonText->text(), "EXIT");
    EXPECT_FALSE(game->state().has_value());
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    // Leaving through the message must not post a score, not even one of zero.
    EXPECT_EQ(AllScoresOf(resource), 0);
}

}  // namespace
