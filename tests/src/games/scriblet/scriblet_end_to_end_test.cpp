/*
 * Plays the Scriblet game from sign-in to posted score against an in-process service, then asks
 * the service's database what was stored. The fixture starts the app and signs in by clicks;
 * PickResource and Open bring up a game, and PlayAll traces its letters while working out the
 * score to expect. Steps that depend on loading or replies are waited for, as they finish some
 * frames later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/shell/game_events.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"
#include "tests/src/games/scriblet/scriblet_play.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using namespace scriblet_test;

// A null or destroyed reference counts as inactive, so this can be polled while scenes change. An
// object under a hidden parent is inactive as well.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The app against the in-process service, signed in as the seeded student, playing the
// seeded Scriblet resources by pointer.
class ScribletEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // Options is static because it is called to build the base class, before this object's own
    // members exist.
    ScribletEndToEnd() : ServedApp(Options()) {}

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        // Twenty frames make one simulated second, so the 3.1 seconds after each letter take 62
        // frames.
        options.frameDelta = 0.05f;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(Start());
        // The UI database may not exist in the first frames, so it is checked for null before its
        // start window is.
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
        rockHits_ = GameEvents::OnRockHit.Add([this] { ++rockHits; });
    }
    // The handler holds this fixture's address and the event outlives the test, so it has to be
    // taken off before the fixture goes.
    void TearDown() override { GameEvents::OnRockHit.Remove(rockHits_); }

    // A seeded Scriblet resource the student was not assigned (so the game ends on the
    // leaderboard), the one with the fewest questions.
    int64_t PickResource() {
        const auto& assigned = server.seeded().assignedResourceIds;
        int64_t best = 0;
        // A starting value above any real question count, so the first usable resource replaces
        // it. With counts 5, 3 and 3 the second resource wins, since a tie does not replace.
        long long fewest = 1 << 30;
        for (int64_t id : server.seeded().resourcesByGame.at(4)) {
            if (std::count(assigned.begin(), assigned.end(), id) != 0) continue;
            const long long n = Query("SELECT count(*) FROM questions WHERE resource_id = ?", id);
            // Skips resources without questions and also the -1 that Query gives for no value. If
            // nothing fits, the function returns 0.
            if (n > 0 && n < fewest) {
                fewest = n;
                best = id;
            }
        }
        return best;
    }

    // Runs the query inside the callback that lends out the store and carries the number out by
    // reference.
    long long Query(const std::string& sql, int64_t id) {
        long long n = -1;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            n = store.QueryInt(sql, id).value_or(-1);
        });
        return n;
    }

    // Opens the resource as the game picker and a resource card do.
    void Open(int64_t id) {
        // Sets the app to 4, the same key under which PickResource looks up its resources, before
        // the resource is selected.
        ZeltorLib::AppSettings()->Set(4);
        ZeltorLib::ResourceService->SelectResource(static_cast<int>(id));
        // Loading may end in two ways, with questions or with the empty-resource message, and both
        // count as open. A failed assertion leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(WaitFor([] {
            auto* game = Game();
            return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
                   (!game->_questionsList.empty() || Active(game->popUpMessage->gameObject())) &&
                   !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }));
    }

    // Plays every letter by pointer; with bumpStones the bee touches a stone in each letter
    // first. Returns the score the rules give: the seeds, plus 10 for each letter without a
    // stone.
    int PlayAll(bool bumpStones) {
        // Uses EXPECT throughout, because the fatal ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(ui.Click("Canvas/TitlePanel/PlayButton"));
        EXPECT_TRUE(ui.Click("Canvas/InstructionsPanel/StartButton"));
        int expected = 0;
        const int letters = static_cast<int>(Game()->_questionsList.size());
        for (int i = 0; i < letters; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(WaitFor([] { return !OpenSeeds().empty(); }, 400));
            const int hitsBefore = rockHits;
            // Seeds and hits are noted before the letter is played, while its seeds are still
            // there to count.
            const int seeds = LetterSeeds();
            if (bumpStones) BumpStone(ui, CurrentStones().front());
            EXPECT_TRUE(TraceLetter(ui));
            ui.PointerUp(BeePoint());
            // Goes by the hits that happened, not by bumpStones, so an accidental touch is also
            // allowed for. A letter with 12 seeds adds 22 untouched and 12 after a touch.
            expected += seeds + (rockHits == hitsBefore ? 10 : 0);
            h.StepSeconds(3.1f);  // celebration, then the next caption
        }
        return expected;
    }

    // Bound to the driver that the base class, already built by then, provides.
    engine::testing::UiDriver& ui{Ui()};
    int rockHits = 0;

private:
    engine::Event<>::Token rockHits_{};
};

TEST_F(ScribletEndToEnd, AStudentTracesEveryLetterAndTheScoreReachesTheService) {
    const int64_t id = PickResource();
    ASSERT_NE(id, 0);
    ASSERT_NO_FATAL_FAILURE(Open(id));
    const int letters = static_cast<int>(Game()->_questionsList.size());
    ASSERT_GE(letters, 3);
    const int expected = PlayAll(false);
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(Game()->Game_Interface->Score, expected);
    // Every letter was traced, so both the number of questions and the number of correct answers
    // equal the letter count.
    const std::string posted = "SELECT count(*) FROM scores WHERE resource_id = ? AND score = " + std::to_string(expected) +
                               " AND number_of_questions = " + std::to_string(letters) +
                               " AND number_of_correct_answers = " + std::to_string(letters);
    // The score may reach the database after the leaderboard appears. Asking for exactly one row
    // would also expose a double post.
    EXPECT_TRUE(WaitFor([&] { return Query(posted, id) == 1; }));

    // Replay starts afresh from the title; exit goes back to the menu scene.
    engine::Ref<GameController> first(Game());
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    // Replay reloads the scene. The old controller's reference turning false tells the new game
    // from the old one, which would otherwise satisfy the rest of the condition.
    ASSERT_TRUE(WaitFor([first] { return !first && Game() != nullptr && !Game()->_questionsList.empty(); }));
    EXPECT_TRUE(Active(Game()->TitleObj));
    EXPECT_EQ(Game()->Game_Interface->Score, 0);
    // The loading widget has to be gone before the exit button is pressed.
    ASSERT_TRUE(WaitFor([] { return !Active(ZeltorLib::UIDatabase()->LoadingWidget); }));
    ASSERT_TRUE(ui.Click("Canvas/TitlePanel/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(ScribletEndToEnd, TouchingAStoneInEveryLetterPostsOnlyTheSeeds) {
    const int64_t id = PickResource();
    ASSERT_NO_FATAL_FAILURE(Open(id));
    const int letters = static_cast<int>(Game()->_questionsList.size());
    const int expected = PlayAll(true);
    // At least one hit per letter; tracing may touch further stones, which costs nothing more in
    // that letter.
    EXPECT_GE(rockHits, letters);
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    // A touched stone costs the bonus but does not make the letter wrong, so the correct answers
    // still equal the letters.
    const std::string posted = "SELECT count(*) FROM scores WHERE resource_id = ? AND score = " + std::to_string(expected) +
                               " AND number_of_correct_answers = " + std::to_string(letters);
    EXPECT_TRUE(WaitFor([&] { return Query(posted, id) == 1; }));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(ScribletEndToEnd, AResourceWithoutQuestionsSaysSoAndExits) {
    const int64_t id = PickResource();
    server.api().WithStore([id](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Answers go first because they are found through their questions; with the questions
        // deleted, the subquery would match nothing.
        store.Run("DELETE FROM answers WHERE question_id IN (SELECT id FROM questions WHERE resource_id = ?)", id);
        store.Run("DELETE FROM questions WHERE resource_id = ?", id);
    });
    ASSERT_NO_FATAL_FAILURE(Open(id));
    // Open has already accepted the message as a finished load, so it can be read at once.
    auto* popup = Game()->popUpMessage.Get();
    ASSERT_TRUE(Active(popup->gameObject()));
    EXPECT_EQ(popup->message->text(), "Resource is Empty");
    EXPECT_EQ(popup->buttonText->text(), "EXIT");
    EXPECT_TRUE(Game()->_questionsList.empty());
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

// The window UI's road: the game picker, the game list, a card's play, and the way back.
TEST_F(ScribletEndToEnd, ChosenFromTheGameListItLoadsAndExitsBackToTheList) {
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Scriblet"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    const std::string card = "Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover";
    // The card exists only after the list has been built, and the click must also wait until the
    // loading widget is gone.
    ASSERT_TRUE(WaitFor([&card] {
        return engine::GameObject::Find(card) != nullptr && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    ASSERT_TRUE(ui.Click(card));
    ASSERT_TRUE(WaitFor([] {
        auto* game = Game();
        return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
               !game->_questionsList.empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_TRUE(Active(Game()->TitleObj));
    ASSERT_TRUE(ui.Click("Canvas/TitlePanel/PlayButton"));
    ASSERT_TRUE(ui.Click("Canvas/InstructionsPanel/StartButton"));
    // Waits until seeds are open, so the exit is tried in the middle of a letter.
    ASSERT_TRUE(WaitFor([] { return !OpenSeeds().empty(); }, 400));
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/TopBar/ExitButton"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    EXPECT_TRUE(WaitFor([] {
        auto* db = ZeltorLib::UIDatabase();
        // The database pointer is fetched anew and checked for null on each poll, as the scene has
        // just changed.
        return db != nullptr && Active(db->GameListWindow) && !Active(db->LoadingWidget);
    }));
    // The chosen game survives the trip, which fits the return to its list instead of the picker.
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, 4u);
}

}  // namespace
