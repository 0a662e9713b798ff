/*
 * Plays whole Noosle games in the complete app against an in-process service, clicking interface
 * objects by path as a user would. The fixture starts the app and signs in, Open brings a resource
 * to its first screen, and WaitForQuestion, Press, Solve and Fail then drive the game from the
 * controller's live state. Results are read from two sides: the label on the leaderboard and the
 * scores table in the service's store. Order matters: the tutorial and instruction clicks come
 * after Open, and keys are pressed only once WaitForQuestion has seen the question running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "service/api_service.h"
#include "service/database.h"
#include "service/test_server.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/storage/resource_service.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Noosle::NoosleGameController;

// The same number keys the seeded resources, goes to AppSettings and fills the game column of the
// resource inserted below, so the three must agree.
constexpr int kNoosle = 2;

// Looks the controller up anew on each call, so a condition polled across a scene change sees the
// current object or null.
NoosleGameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<NoosleGameController>() : nullptr;
}

// A null reference counts as inactive, which lets wait conditions name windows that may not be
// there yet.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// A missing label gives a text no score can equal, so the comparison fails with a readable message
// instead of dereferencing null.
std::string FinalScore() {
    auto* label = engine::GameObject::Find("Canvas/LeaderboardPopup/Card/FinalScore");
    return label != nullptr ? label->GetComponent<engine::ui::Text>()->text() : "(no label)";
}

// The app against the in-process service, signed in as the seeded student through the
// login window; the game is opened as a resource card opens it.
class NoosleEndToEnd : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can count on a
    // signed-in app.
    void SetUp() override {
        ASSERT_TRUE(Start());
        // The null check comes first because polling may begin before the database object exists.
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(ZeltorLib::UIDatabase()->Start); }));
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
    }

    // The last seeded Noosle resource: in Spanish, with pictures and sounds, and assigned to
    // nobody, so that its end shows the leaderboard and posts the score.
    int SeededResource() {
        // The media loader names every sound it fetches.
        const auto& noosle = server.seeded().resourcesByGame.at(kNoosle);
        EXPECT_FALSE(noosle.empty());
        const auto& assigned = server.seeded().assignedResourceIds;
        EXPECT_EQ(std::count(assigned.begin(), assigned.end(), noosle.back()), 0);
        return static_cast<int>(noosle.back());
    }

    void Open(int resourceId) {
        ZeltorLib::AppSettings()->Set(kNoosle);
        ZeltorLib::ResourceService->SelectResource(resourceId);
        ASSERT_TRUE(WaitFor([] {
            // The order of the && chain matters: Tutorial and popUpMessage are read only once
            // Game() is known to be non-null. Either screen ends the wait, since a resource
            // without questions shows the popup instead of the tutorial; the caller checks which
            // one came.
            return engine::SceneManager::activeSceneName() == NoosleGameController::kSceneName && Game() != nullptr &&
                   (Active(Game()->Tutorial) || Active(Game()->popUpMessage->gameObject())) &&
                   !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        }));
    }

    // Waits until question `index` runs with its timer.
    void WaitForQuestion(int index) {
        // The index alone proves nothing for question 0, as it is already 0 on the tutorial
        // screen. The running timer shows that play has begun, and the answer must be filled in
        // because Solve and Fail read it.
        ASSERT_TRUE(WaitFor([index] {
            auto* game = Game();
            return game->currentQuestionIndex == index && game->timer->running && !game->currentAnswer.empty() &&
                   !Active(ZeltorLib::UIDatabase()->LoadingWidget);
        })) << "question " << index << " never started";
    }

    // Clicks the key of `character`, switching to its grid first when that is hidden.
    void Press(const std::string& character) {
        // An ASSERT leaves only the function it stands in, so callers wrap this helper in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        auto* key = Game()->KeyFor(character);
        ASSERT_NE(key, nullptr) << "no key for " << character;
        // The name of the key's parent decides both which button reveals the grid and which path
        // is clicked.
        const bool letters = key->transform()->parent()->gameObject()->name == "LettersGrid";
        if (!key->gameObject()->activeInHierarchy()) {
            ASSERT_TRUE(ui.Click(letters ? "Canvas/GameUI/LettersButton" : "Canvas/GameUI/NumbersButton"));
        }
        ASSERT_TRUE(ui.Click(std::string("Canvas/GameUI/") + (letters ? "LettersGrid" : "NumbersGrid") + "/Key_" + character));
    }

    // Every character of the answer once, spaces aside.
    void Solve() {
        // One press fills every place of its character and uses up the key, so repeats are
        // skipped: "ICE CREAM" has eight letters but takes six presses, I, C, E, R, A and M.
        std::set<char32_t> pressed;
        // Decoding to code points keeps a letter such as Ñ, two bytes in UTF-8, in one piece.
        for (char32_t c : engine::text::Utf8::Decode(Game()->currentAnswer)) {
            // The second member of insert's result is false when the character was already in the
            // set.
            if (c == U' ' || !pressed.insert(c).second) continue;
            ASSERT_NO_FATAL_FAILURE(Press(engine::text::Utf8::Encode(std::u32string(1, c))));
        }
    }

    // Six keys whose characters the answer lacks.
    void Fail() {
        // Copied before the first press, so that all candidates are judged against the same
        // question.
        const std::string answer = Game()->currentAnswer;
        int wrong = 0;
        // Ten candidates for six misses leave room for an answer that contains up to four of them.
        for (const char* key : {"Q", "W", "X", "Z", "K", "J", "Y", "V", "F", "H"}) {
            if (wrong == 6) break;
            // A byte search is enough here: the candidates are ASCII, and an ASCII byte never
            // occurs inside a longer UTF-8 character.
            if (answer.find(key) != std::string::npos) continue;
            ASSERT_NO_FATAL_FAILURE(Press(key));
            ++wrong;
        }
        // With fewer misses the question would still be running, so the test stops here rather
        // than in a later wait.
        ASSERT_EQ(wrong, 6);
    }

    // The best score row the service keeps for the student on the resource: score,
    // questions, right answers (-1 each when there is none).
    std::vector<long long> PostedScore(int resourceId) {
        // The -1 defaults let a caller poll until the score arrives, and keep a posted score of 0
        // apart from no row at all.
        std::vector<long long> row{-1, -1, -1};
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            // Of several rows for this student and resource, the one with the highest id is read.
            const std::string where = " FROM scores WHERE resource_id = ? AND user_id = ? ORDER BY id DESC LIMIT 1";
            const auto student = static_cast<int64_t>(server.seeded().studentId);
            row[0] = store.QueryInt("SELECT score" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
            row[1] = store.QueryInt("SELECT number_of_questions" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
            row[2] = store.QueryInt("SELECT number_of_correct_answers" + where, static_cast<int64_t>(resourceId), student).value_or(-1);
        });
        return row;
    }

    // The base class is constructed before this member, so Ui() can already be called here.
    engine::testing::UiDriver& ui{Ui()};
};

TEST_F(NoosleEndToEnd, AStudentGuessesTheWordsToTheLeaderboardReplaysInTheSceneAndExits) {
    const int resourceId = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    auto* game = Game();
    const int questions = static_cast<int>(game->questions().size());
    // With at least three questions, the lost one has a won one on both sides.
    ASSERT_GT(questions, 2);
    ASSERT_TRUE(ui.Click("Canvas/Tutorial/NextButton"));
    ASSERT_TRUE(ui.Click("Canvas/GameInstructions/PlayButton"));
    for (int i = 0; i < questions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(WaitForQuestion(i));
        EXPECT_EQ(game->questionText->text(), game->questions()[static_cast<std::size_t>(i)].title);
        if (i == 1) {
            ASSERT_NO_FATAL_FAILURE(Fail());  // the second one lost
        } else {
            ASSERT_NO_FATAL_FAILURE(Solve());
        }
        // Holds for both outcomes: a win has filled every place, and a loss reveals the answer.
        EXPECT_EQ(game->playerAnswerText->text(), game->currentAnswer);
    }
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), std::to_string(questions - 1));
    // The row is polled for, as the popup being visible does not prove that the service has stored
    // the score.
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));
    EXPECT_EQ(PostedScore(resourceId), (std::vector<long long>{questions - 1, questions, questions - 1}));

    // Replay restarts inside the scene: the same controller, back on its tutorial screen.
    const int loads = RequestsTo("/api/resources_info/");
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    // A few fixed frames instead of a condition, because the checks below include things that must
    // not happen: a new controller or another resource request.
    Settle(5);
    EXPECT_EQ(Game(), game);
    EXPECT_TRUE(Active(game->Tutorial));
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->currentQuestionIndex, 0);
    EXPECT_EQ(RequestsTo("/api/resources_info/"), loads);
    ASSERT_TRUE(ui.Click("Canvas/Tutorial/NextButton"));
    ASSERT_TRUE(ui.Click("Canvas/GameInstructions/PlayButton"));
    ASSERT_NO_FATAL_FAILURE(WaitForQuestion(0));
    ASSERT_NO_FATAL_FAILURE(Solve());
    // A score carried over from the first game would show here as the number of questions, not 1.
    EXPECT_EQ(game->score, 1);

    // The scene's exit leaves for the menu scene.
    ASSERT_TRUE(ui.Click("Canvas/GameUI/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(NoosleEndToEnd, ATimedOutAndLostGameScoresNothing) {
    const int resourceId = SeededResource();
    ASSERT_NO_FATAL_FAILURE(Open(resourceId));
    auto* game = Game();
    const int questions = static_cast<int>(game->questions().size());
    ASSERT_TRUE(ui.Click("Canvas/Tutorial/NextButton"));
    ASSERT_TRUE(ui.Click("Canvas/GameInstructions/PlayButton"));
    ASSERT_NO_FATAL_FAILURE(WaitForQuestion(0));
    // The first question runs out of time: five minutes of long frames.
    const std::string hidden = game->playerAnswerText->text();
    // 1220 frames of 0.25 s make 305 s: the 300 s of the question and 5 s for the move to the
    // next. The bound also ends the loop if the index never changes.
    for (int f = 0; f < 1220 && game->currentQuestionIndex == 0; ++f) {
        h.StepFrame(0.25f);
        // This is the gap after the timer has stopped and before the next question replaces the
        // text.
        if (!game->timer->running && game->currentQuestionIndex == 0) {
            EXPECT_EQ(game->playerAnswerText->text(), hidden) << "a timed-out answer stays hidden";
        }
    }
    for (int i = 1; i < questions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(WaitForQuestion(i));
        ASSERT_NO_FATAL_FAILURE(Fail());
    }
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    EXPECT_EQ(FinalScore(), "0");
    ASSERT_TRUE(WaitFor([&] { return PostedScore(resourceId)[0] >= 0; }));
    // The timed-out question and those lost by six misses all count as asked, none as right.
    EXPECT_EQ(PostedScore(resourceId), (std::vector<long long>{0, questions, 0}));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(NoosleEndToEnd, AResourceWithoutQuestionsSaysItIsEmptyAndItsButtonExits) {
    long long id = -1;
    // Writes the resource row straight into the store and adds no questions to it.
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        store.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, status, "
                  "created_at, updated_at) VALUES (?, 'Empty words', '', ?, 1, 7, 1, '5', 4, '', '')",
                  static_cast<int64_t>(server.seeded().teacherId), static_cast<int64_t>(kNoosle));
        // Read inside the same callback, right after the insert it refers to.
        id = store.LastInsertId();
    });
    ASSERT_GT(id, 0);
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(id)));
    auto* game = Game();
    // Open is also satisfied by the tutorial, so the popup has to be checked separately.
    ASSERT_TRUE(Active(game->popUpMessage->gameObject()));
    EXPECT_EQ(game->popUpMessage->message->text(), "Resource is Empty");
    EXPECT_EQ(game->popUpMessage->buttonText->text(), "EXIT");
    EXPECT_FALSE(Active(game->Tutorial));
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Start"; }));
}

TEST_F(NoosleEndToEnd, ChosenFromTheGameListItOpensOnItsTutorialAndItsExitReturnsToTheList) {
    // The media loader names every sound it fetches.
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->GameSelectionWindow); }));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Noosle"));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    const char* const card = "Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover";
    // The window being open is not enough: the card must exist before it can be clicked.
    ASSERT_TRUE(WaitFor([card] {
        return Active(ZeltorLib::UIDatabase()->GameListWindow) && engine::GameObject::Find(card) != nullptr &&
               !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    ASSERT_TRUE(ui.Click(card));
    // Stricter than Open: only the tutorial will do, so a resource that shows the empty popup
    // fails here.
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == NoosleGameController::kSceneName && Game() != nullptr &&
               Active(Game()->Tutorial) && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    EXPECT_FALSE(Game()->questions().empty());
    ASSERT_TRUE(ui.Click("Canvas/Tutorial/ExitButton"));
    // The window is checked as well as the scene, since returning to "Start" alone would not show
    // that the list was reopened.
    EXPECT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == "Start" && ZeltorLib::UIDatabase() != nullptr &&
               Active(ZeltorLib::UIDatabase()->GameListWindow);
    }));
}

}  // namespace
