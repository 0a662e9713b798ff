/*
 * Plays Burstly through the whole application: sign-in, choice of a resource, scene load, balloons
 * popped by taps, and the score row that ends up in the service's database. SetUp signs in, Open
 * or the game list brings up the intro, and PlayToTheEnd starts from that intro and answers each
 * question as a callback decides. ScoreRow then reads the store directly, so the result is checked
 * on the service's side and not just on screen. Many steps finish over several frames, which is
 * why tests wait for a condition before they touch or read anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/text.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/burstly/game_controller.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/resource_service.h"
#include "src/resources/game_list_window.h"
#include "tests/src/core/served_app.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Burstly::Balloon;
using ZeltorKorvo::Burstly::GameController;

// The game's number as the service and the app use it; the inserted resource row and the share
// identifier below spell out the same 6.
constexpr int kBurstly = 6;

// Looks the controller up afresh on each call, because a replay replaces the scene and with it the
// object. Null while no such object or component exists.
GameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>() : nullptr;
}

// A reference to a destroyed object counts as inactive, and an object under an inactive parent
// does too.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

float Middle() { return static_cast<float>(engine::Screen::height()) * 0.5f; }

// A missing label yields a readable text, so the comparison fails with a message instead of
// dereferencing null.
std::string FinalScore() {
    auto* label = engine::GameObject::Find("Canvas/LeaderboardPopup/Card/FinalScore");
    return label != nullptr ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
}

// The seeded student, signed in through the login window, plays Burstly resources of the
// stand-in service by tapping balloons.
class BurstlyEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    BurstlyEndToEnd() : ServedApp(Options()) {}

    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        // A fixed step makes timing repeatable: the 0.6 seconds waited in PlayToTheEnd come to
        // about 18 frames.
        options.frameDelta = 1.0f / 30.0f;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(Start());
        // Signing in clicks on the start window, so the wait covers both the UI database and that
        // window becoming active.
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        if (asGuest_) {
            ASSERT_TRUE(SignInAsGuest());
        } else {
            ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
        }
    }

    // Read by SetUp, so it has to be set during construction; changing it in a test body comes too
    // late.
    bool asGuest_ = false;

    // Chooses a resource as the game list's card does and waits for the intro.
    void Open(int64_t resourceId) {
        // The media loader names every sound it fetches.
        ZeltorLib::AppSettings()->Set(kBurstly);
        // Must follow the choice of game above, and it starts the load that WaitForIntro waits
        // for. The service's 64-bit id is narrowed to the int the client uses.
        ZeltorLib::ResourceService->SelectResource(static_cast<int>(resourceId));
        WaitForIntro();
    }

    void WaitForIntro() {
        // The active scene alone is not enough: questions arrive later and the loading widget may
        // still be up. The null check on the controller comes before its resource is read.
        ASSERT_TRUE(WaitFor([] {
            auto* game = Game();
            return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
                   !game->resourceInfo().questions.empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }));
    }

    // The seeded Burstly resource with pictures and sounds.
    int64_t SeededResource() const { return server.seeded().resourcesByGame.at(kBurstly).front(); }

    // The balloon is asked for again at every check because it may not exist yet when the wait
    // begins. The margin of 30 puts it clearly above the middle, since a balloon below the middle
    // ignores taps.
    bool BalloonPastTheMiddle(const std::function<Balloon*()>& which) {
        return WaitFor([&] {
            Balloon* b = which();
            return b != nullptr && b->ready() && b->transform()->position().y > Middle() + 30.0f;
        }, 600);
    }

    // Plays every question: pops the right answer when right(i), else a wrong one.
    void PlayToTheEnd(const std::function<bool(int)>& right) {
        // Needs the intro on screen. Play opens the description panel, and its Start button begins
        // the game.
        ASSERT_TRUE(ui.Click("Canvas/IntroUI/Card/PlayButton"));
        h.StepSeconds(0.6f);
        ASSERT_TRUE(ui.Click("Canvas/GameUI/DescriptionPanel/StartButton"));
        auto* game = Game();
        // Taken once before the loop, since the scene's state changes while the questions are
        // played.
        const int questions = static_cast<int>(game->resourceInfo().questions.size());
        for (int i = 0; i < questions; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(BalloonPastTheMiddle([game] { return game->questionBalloon(); }));
            ASSERT_TRUE(ui.Click("Canvas/GameUI/PlayField/BalloonsContainer/QuestionBalloon"));
            ASSERT_TRUE(BalloonPastTheMiddle([game] {
                const auto& answers = game->answerBalloons();
                // The first answer balloon stands for the whole group; an empty list gives null,
                // which keeps the wait going.
                return answers.empty() ? nullptr : answers.front().Get();
            }));
            const bool wantRight = right(i);
            Balloon* target = nullptr;
            // Runs through the whole list without stopping, so with several wrong answers the last
            // one is the target.
            for (const auto& b : game->answerBalloons()) {
                if (b && b->isCorrect == wantRight) target = b.Get();
            }
            ASSERT_NE(target, nullptr);
            // The target was picked by its isCorrect flag, so it is tapped at its position on
            // screen and not through a fixed path.
            ui.ClickAt(ui.CenterOf(target->gameObject()));
            ASSERT_TRUE(target->popped);
            // Waits until the question is truly over. For i = 0 currentQuestion is 1 once the
            // answers are up and stays 1 while the second question's balloon rises, so that state
            // is recognised by a question balloon at an odd step. The other ways out are a later
            // question already counted, or the end of the game.
            ASSERT_TRUE(WaitFor([game, i] { return game->gameOver || game->currentQuestion > i + 1 ||
                                                   (game->questionBalloon() != nullptr && game->step() % 2 == 1 &&
                                                    game->currentQuestion == i + 1); }, 600));
        }
    }

    // The score row the service keeps for the student and the resource (-1: none).
    struct Row {
        // Starting at -1 keeps "no row" distinct from a stored score of 0.
        long long questions = -1, right = -1, score = -1, rows = 0;
    };
    // Returns the number of rows together with the values of the newest one, because every
    // finished game adds a row.
    Row ScoreRow(int64_t resource) {
        Row row;
        const int64_t student = server.seeded().studentId;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            row.rows = store.QueryInt("SELECT count(*) FROM scores WHERE resource_id = ? AND user_id = ?", resource, student)
                           .value_or(0);
            // Shared tail of the three queries: ordering by falling id with a limit of one picks
            // the latest row.
            const std::string last = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
            row.questions = store.QueryInt("SELECT number_of_questions" + last, resource, student).value_or(-1);
            row.right = store.QueryInt("SELECT number_of_correct_answers" + last, resource, student).value_or(-1);
            row.score = store.QueryInt("SELECT score" + last, resource, student).value_or(-1);
        });
        return row;
    }

    // Lets tests write ui for the driver that the served application owns.
    engine::testing::UiDriver& ui{Ui()};
};

TEST_F(BurstlyEndToEnd, AStudentPopsTheRightBalloonsAndTheServiceKeepsTheScore) {
    const int64_t resource = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    auto* game = Game();
    const int questions = static_cast<int>(game->resourceInfo().questions.size());
    ASSERT_GE(questions, 3);
    // Holds the seeded data to three answers per question, so each question offers wrong balloons
    // as well.
    for (const auto& q : game->resourceInfo().questions) EXPECT_EQ(q.answer.size(), 3u) << q.title;
    // Every question but the second is answered right.
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int i) { return i != 1; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    // One question was missed on purpose, so three questions would show "2".
    EXPECT_EQ(FinalScore(), std::to_string(questions - 1));
    // The popup can appear before the service has stored the score, so the row is waited for
    // separately.
    ASSERT_TRUE(WaitFor([&] { return ScoreRow(resource).rows == 1; }));
    const Row row = ScoreRow(resource);
    EXPECT_EQ(row.questions, questions);
    EXPECT_EQ(row.right, questions - 1);
    EXPECT_EQ(row.score, questions - 1);

    // Replay loads the scene anew, and its exit returns to the menu scene.
    engine::Ref<GameController> first(game);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    // The reference turns false when the old controller is destroyed. Waiting for that as well as
    // for a new one keeps the test from going on with the scene that is about to vanish.
    ASSERT_TRUE(WaitFor([first] { return !first && Game() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(WaitForIntro());
    EXPECT_FALSE(Game()->started());
    EXPECT_EQ(Game()->correctAnswers, 0);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int) { return true; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), std::to_string(questions));
    // The replay must add a second row beside the first, not overwrite it.
    ASSERT_TRUE(WaitFor([&] { return ScoreRow(resource).rows == 2; }));
    EXPECT_EQ(ScoreRow(resource).score, questions);
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(BurstlyEndToEnd, PoppingOnlyWrongBalloonsPostsNoRightAnswers) {
    // The seeded resource without pictures or sounds.
    const auto& resources = server.seeded().resourcesByGame.at(kBurstly);
    // The second seeded resource of the game, as opposed to the first one that SeededResource
    // returns.
    const int64_t resource = resources.at(1);
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    const int questions = static_cast<int>(Game()->resourceInfo().questions.size());
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int) { return false; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), "0");
    ASSERT_TRUE(WaitFor([&] { return ScoreRow(resource).rows == 1; }));
    const Row row = ScoreRow(resource);
    EXPECT_EQ(row.questions, questions);
    // Zero and not -1: the row exists, and it records that nothing was answered correctly.
    EXPECT_EQ(row.right, 0);
    EXPECT_EQ(row.score, 0);
}

TEST_F(BurstlyEndToEnd, AResourceWithoutQuestionsSaysItIsEmptyAndExits) {
    int64_t empty = 0;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Written straight into the store with no questions attached, to get a Burstly resource
        // that has nothing to play.
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, status, created_at, updated_at) "
                  "VALUES (?, 'No balloons', 'Nothing here', 6, 1, 4, '2024-01-01', '2024-01-01')",
                  server.seeded().teacherId);
        // Read inside the same store access, directly after the insert, so it is the id of this
        // row.
        empty = store.LastInsertId();
    });
    ASSERT_GT(empty, 0);
    ZeltorLib::AppSettings()->Set(kBurstly);
    // Open cannot be used here: it waits for a non-empty question list, which this resource never
    // has.
    ZeltorLib::ResourceService->SelectResource(static_cast<int>(empty));
    ASSERT_TRUE(WaitFor([] {
        auto* popup = engine::GameObject::Find("Canvas/PopUpMessage");
        return engine::SceneManager::activeSceneName() == GameController::kSceneName && popup != nullptr &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    auto* popup = engine::GameObject::Find("Canvas/PopUpMessage")->GetComponent<PopUpMessage>();
    EXPECT_EQ(popup->message->text(), "Resource is Empty");
    EXPECT_EQ(popup->buttonText->text(), "EXIT");
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
    // Leaving an empty resource must not count as a finished game.
    EXPECT_EQ(ScoreRow(empty).rows, 0);
}

TEST_F(BurstlyEndToEnd, TheIntroSharesTheResourceAndEnlargesItsPicture) {
    const int64_t resource = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    ASSERT_TRUE(ui.Click("Canvas/IntroUI/Card/ShareButton"));
    ASSERT_EQ(platform.deepLinks->shares().size(), 1u);
    // The identifier joins game and resource, so resource 12 would be shared as "gameID/6/id/12".
    EXPECT_EQ(platform.deepLinks->shares()[0].content.canonicalIdentifier,
              "gameID/6/id/" + std::to_string(resource));
    // The seeded resource has a picture: its magnifier shows and a tap opens it large.
    auto* icon = engine::GameObject::Find("Canvas/IntroUI/Card/PictureFrame/InspectorIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(ui.Click("Canvas/IntroUI/Card/PictureFrame"));
    // Bound by reference, so the checks before and after closing look at the same popup entry.
    auto& inspector = ZeltorLib::UIDatabase()->ImageInspectorPopup;
    ASSERT_TRUE(Active(inspector));
    ASSERT_TRUE(ui.Click("Canvas/ImageInspectorPopup/CloseButton"));
    EXPECT_FALSE(Active(inspector));
}

// A guest plays to the end: told what signing in would keep, and no score is stored.
class BurstlyGuestEndToEnd : public BurstlyEndToEnd {
protected:
    // The constructor body runs before SetUp, so the base fixture already sees the flag when it
    // chooses how to sign in.
    BurstlyGuestEndToEnd() { asGuest_ = true; }
};

TEST_F(BurstlyGuestEndToEnd, AGuestIsShownTheGuestNoticeAtTheEnd) {
    const int64_t resource = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resource));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int) { return true; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GuestPopup); }));
    // Lets outstanding work finish first, so that a wrongly sent score would have reached the
    // store before the count.
    Settle();
    long long guestRows = -1;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // Counts over every resource, so a row stored under a different one would show up too. The
        // fallback of -1 makes a query without a result fail.
        guestRows = store.QueryInt("SELECT count(*) FROM scores WHERE user_id = ?", server.seeded().guestId).value_or(-1);
    });
    EXPECT_EQ(guestRows, 0);
}

// As a person gets there: the game picker, the game list's first card, play, and back to
// the list on exit.
TEST_F(BurstlyEndToEnd, ChosenFromTheGameListItPlaysAndItsExitReturnsToTheList) {
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Burstly"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    const auto cards = [] {
        // Goes through the UI database on each call because leaving the game loads the menu scene
        // again with a new window.
        auto* list = ZeltorLib::UIDatabase()->GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
        return gamelisttest::ListedCards(*list->resourceListPanel.Get());
    };
    ASSERT_TRUE(WaitFor([&] {
        // The window is tested before its cards are read; the short circuit keeps cards() from
        // running while it is closed.
        return Active(ZeltorLib::UIDatabase()->GameListWindow) && !cards().empty() &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kBurstly));
    // Copied now, as the card goes away with the menu scene once the game starts.
    const int resource = cards()[0]->resource.id;
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_NO_FATAL_FAILURE(WaitForIntro());
    EXPECT_EQ(Game()->resourceInfo().id, resource);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([](int) { return true; }));
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    ASSERT_TRUE(WaitFor([&] { return ScoreRow(resource).rows == 1; }));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    ASSERT_TRUE(WaitFor([&] {
        // Can be null while the menu scene is loading, so it is checked before the windows and
        // before cards(), which dereferences it.
        auto* db = ZeltorLib::UIDatabase();
        return engine::SceneManager::activeSceneName() == "Start" && db != nullptr && Active(db->GameListWindow) &&
               !Active(db->LoadingWidget) && !cards().empty();
    }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(kBurstly));
}

}  // namespace
