/*
 * Plays the Quizmore scene with scripted services and checks scoring, question filtering, pausing,
 * preloading, the end of the game and the layout of its screens. QuizmoreRun builds the scene,
 * queues the resource reply and hands it over on a later frame, so a test starts with the
 * questions already delivered. Tests then either call the controller directly or click through a
 * UiDriver, and step game time just past the three-second reveal to reach the next question. The
 * last tests need less: one converts scores to ladder text, and one reads the pixels of the answer
 * marks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/games/quizmore/convert_score.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/quizmore/quizmore_scene.h"
#include "src/games/shell/game_events.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/ui/loading_widget.h"

namespace {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Quizmore::GameController;
using ZeltorKorvo::Quizmore::GameUI;
using ZeltorKorvo::Quizmore::QuizmoreScene;

// Keeps the answers in the given order and checks nothing, so tests can also build questions with
// no answers or with no right one.
Question MakeQuestion(const std::string& title, std::vector<std::pair<std::string, bool>> answers) {
    Question q;
    q.title = title;
    for (auto& [text, right] : answers) {
        Answer a;
        a.text = text;
        a.is_correct = right;
        q.answer.push_back(a);
    }
    return q;
}

// A question whose right answer is "right" among `count` answers.
Question FourChoice(int n, int count = 4) {
    // The right answer is put first. FourChoice(2, 4) gives "Q2" with right, wrong1, wrong2,
    // wrong3, and a count of 2 gives right and wrong1. An unshuffled question would therefore have
    // its right answer in slot 0, which the shuffle test relies on.
    std::vector<std::pair<std::string, bool>> answers{{"right", true}};
    for (int i = 1; i < count; ++i) answers.emplace_back("wrong" + std::to_string(i), false);
    return MakeQuestion("Q" + std::to_string(n), std::move(answers));
}

// A picture address that loads nothing, without a network.
const char* const kMissingPicture = "file:///nonexistent-quizmore-test/picture.png";

// MakeResource(0) gives a titled resource without questions, to which tests add their own.
Resource MakeResource(int questions) {
    Resource r;
    r.title = "Capitals";
    r.description = "Pick the capital.";
    for (int i = 0; i < questions; ++i) r.questions.push_back(FourChoice(i + 1));
    return r;
}

// The game scene on a harness with scripted services: the resource arrives on the frame
// after it was asked for, and the end of the game is recorded.
class QuizmoreRun {
public:
    // When the constructor returns, the resource has been delivered and the home panel is waiting.
    // extraWiring can replace or add services before the scene is built; extraBuild gets the
    // finished controller while the scene is still loading, before its first frame.
    explicit QuizmoreRun(Resource resource, std::function<void(QuizmoreScene::Wiring&)> extraWiring = {},
                         std::function<void(GameController*)> extraBuild = {})
        : h(Options()), resource_(std::move(resource)) {
        // The event bus is static and shared by the tests of this process, so handlers left by an
        // earlier run could otherwise react to this one.
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        h.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
        QuizmoreScene::Wiring wiring;
        wiring.loadResourceData = [this](int id, std::function<void(const Resource&)> done) {
            requestedIds.push_back(id);
            // The reply is queued and not called at once, so the controller meets it after its
            // request has returned, as with a real download. The lambda holds this, so a run must
            // stay where it was built.
            pending_.push_back([this, done] { done(resource_); });
        };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()> replay, std::function<void()> exit) {
            score = s;
            replayAction = std::move(replay);
            exitAction = std::move(exit);
        };
        wiring.exitGame = [this] { ++exits; };
        // This has to come before Register and before the builder lambda, which captures a copy of
        // the wiring: a service changed later would not reach that copy.
        if (extraWiring) extraWiring(wiring);
        QuizmoreScene::Register(wiring);
        h.LoadScene(GameController::kSceneName, [wiring, extraBuild](engine::Scene& scene) {
            auto* controller = QuizmoreScene::Build(scene, wiring);
            if (extraBuild) extraBuild(controller);
        });
        Frame();  // Start asks for the resource
        Frame();  // the reply arrives
    }
    // The time scale is global to the engine. A test that stops early while paused would otherwise
    // leave it at zero for whatever runs next.
    ~QuizmoreRun() { engine::Time::SetTimeScale(1.0f); }
    // Coarse frames keep the long waits cheap: at 0.05 seconds a frame, 3.1 seconds of game time
    // take about 62 frames.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions options;
        options.frameDelta = 0.05f;
        return options;
    }

    // Runs a reply on the next Frame(), as a web reply would arrive.
    void Later(std::function<void()> f) { pending_.push_back(std::move(f)); }

    // Steps the scene first and then runs the replies that are due, so a request made during this
    // step is answered at its end. Stepping the harness directly with h.StepFrame or h.StepSeconds
    // leaves queued replies waiting.
    void Frame() {
        h.StepFrame();
        // The queue is moved out before the loop because a reply may ask for more. Such a request
        // lands in pending_ for the next Frame() and does not change the vector being walked.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }

    // Looks the controller up anew on each call, because a replay reloads the scene and replaces
    // it. A reference kept by a test is good only until that reload.
    GameController& game() {
        auto* object = engine::GameObject::Find("GameController");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GameController>();
    }

    // Calls the answer handler directly, so nothing lying over the button can block it. Tests that
    // care about that use UiDriver instead.
    void Click(int slot) {
        auto& g = game();
        switch (slot) {
            case 0: g.OnClickAnswer1(); break;
            case 1: g.OnClickAnswer2(); break;
            case 2: g.OnClickAnswer3(); break;
            case 3: g.OnClickAnswer4(); break;
            default: ADD_FAILURE() << "no slot " << slot;
        }
    }
    // Gives slot 1 when the right answer is in slot 0, and slot 0 otherwise. Both slots are in use
    // even for a question with two answers.
    int WrongSlot() { return game().correctAnswerIndex == 0 ? 1 : 0; }
    // A rung counts as lit by the alpha of its tint, not by whether its object is active.
    int LitRungs() {
        int lit = 0;
        for (const auto& rung : game().ScoreMarkers) lit += rung->tintColor().a > 0.5f ? 1 : 0;
        return lit;
    }
    // Submits one answer and lets the reveal run out.
    void Answer(bool right) {
        // The slot is read before submitting, since the next question brings its own
        // correctAnswerIndex. The wait of 3.1 seconds ends just after the three-second reveal, so
        // on return the next question is showing or the game has ended.
        Click(right ? game().correctAnswerIndex : WrongSlot());
        game().OnClickSubmit();
        h.StepSeconds(3.1f);
    }

    engine::testing::Harness h;
    // One entry for each time the scene asked for its resource; a replay adds a second.
    std::vector<int> requestedIds;
    // Empty until the game ends. Tests reset it to find out whether the end is reported a second
    // time.
    std::optional<GeneralScore> score;
    // This and exitAction are empty until the leaderboard has been asked for, so call them only
    // after score has a value.
    std::function<void()> replayAction;
    std::function<void()> exitAction;
    int exits = 0;

private:
    // Kept for the whole run, so that a replay is answered with the same questions.
    Resource resource_;
    std::vector<std::function<void()>> pending_;
};

struct PointsCase {
    const char* name;
    int questions;
    std::vector<bool> answers;  // right or wrong, in order
    std::vector<int> scores;    // after each reveal
    // Right answers are counted without the cap on points: the twelve-question case has 11 right
    // but a score of 10.
    int correct;
};

TEST(QuizmoreGame, PointsClimbTheLadderAndCapAtTen) {
    // A right answer is worth ten divided by the number of questions, rounded up, and the sum
    // stops at ten. Three questions give 4 each, so the scores run 4, 8 and then 10 in place of
    // 12. Seven give 2 each, so five right answers already reach the top and the two misses cost
    // nothing.
    const std::vector<PointsCase> cases = {
        {"three questions", 3, {true, true, true}, {4, 8, 10}, 3},
        {"seven questions", 7, {true, true, true, true, true, true, true}, {2, 4, 6, 8, 10, 10, 10}, 7},
        {"seven with misses", 7, {false, true, false, true, true, true, true}, {0, 2, 2, 4, 6, 8, 10}, 5},
        {"twelve questions",
         12,
         {true, true, true, true, true, true, true, true, true, true, true, false},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10},
         11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuizmoreRun run(MakeResource(c.questions));
        run.game().StartGame();
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            SCOPED_TRACE(i);
            // Noted before the submit, to show afterwards that one reveal moves the game on by
            // exactly one question.
            const int index = run.game()._currentQuestionIndex;
            run.Click(c.answers[i] ? run.game().correctAnswerIndex : run.WrongSlot());
            run.game().OnClickSubmit();
            // Score and rungs are checked before any time passes: both change on the submit
            // itself, not at the end of the reveal.
            EXPECT_EQ(run.game().currentScore, c.scores[i]);
            EXPECT_EQ(run.LitRungs(), c.scores[i]);
            run.h.StepSeconds(3.1f);
            // After the last answer there is no next question, so the index is checked only
            // between questions.
            if (i + 1 < c.answers.size()) {
                EXPECT_EQ(run.game()._currentQuestionIndex, index + 1);
            }
        }
        ASSERT_TRUE(run.score.has_value());
        EXPECT_EQ(run.score->score, c.scores.back());
        EXPECT_EQ(run.score->number_of_questions, c.questions);
        EXPECT_EQ(run.score->number_of_correct_answers, c.correct);
        EXPECT_EQ(run.game().Game_Interface->Score, c.scores.back());  // raised once on the bus
        EXPECT_FALSE(run.game().GamePanel->activeSelf());
    }
}

TEST(QuizmoreGame, PointsPerQuestionRoundsUp) {
    // Rounding up lets an all-right round always reach ten: 4 questions give 3 each because 10 / 4
    // is 2.5, and 9 give 2 each. From ten questions on, each is worth 1. Zero questions give 0, so
    // the division must be avoided there.
    const std::vector<std::pair<int, int>> cases = {{1, 10}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {9, 2}, {10, 1}, {12, 1}, {0, 0}};
    for (auto [questions, points] : cases) EXPECT_EQ(GameController::PointsPerQuestion(questions), points) << questions;
}

TEST(QuizmoreGame, AWrongAnswerKeepsScoreAndRungsAndShowsTheRightOne) {
    QuizmoreRun run(MakeResource(3));
    run.game().StartGame();
    // A right answer comes first so that there are points to lose; from a score of zero, a wrong
    // answer that took points away might go unnoticed.
    run.Answer(true);
    ASSERT_EQ(run.game().currentScore, 4);
    auto& g = run.game();
    // Taken only now, because the reveal above has moved on to a question with its own right slot.
    const int wrong = run.WrongSlot();
    run.Click(wrong);
    EXPECT_EQ(g.AnswerButtons[static_cast<std::size_t>(wrong)]->sprite(), g.SelectedButton);
    g.OnClickSubmit();
    EXPECT_EQ(g.currentScore, 4);
    EXPECT_EQ(run.LitRungs(), 4);
    EXPECT_EQ(g.ButtonAnswerIcons[static_cast<std::size_t>(wrong)]->sprite(), g.WrongPopupImage);
    // During the reveal every slot but the right one wears the wrong sprite, including those the
    // player did not choose.
    for (int slot = 0; slot < 4; ++slot) {
        const auto& expected = slot == g.correctAnswerIndex ? g.CorrectButton : g.WrongButton;
        EXPECT_EQ(g.AnswerButtons[static_cast<std::size_t>(slot)]->sprite(), expected) << slot;
    }
    EXPECT_GT(g.ButtonAnswerIcons[static_cast<std::size_t>(wrong)]->tintColor().a, 0.5f);
}

TEST(QuizmoreGame, SubmitWithoutSelectionAndASecondSubmitDuringTheRevealDoNothing) {
    QuizmoreRun run(MakeResource(3));
    auto& g = run.game();
    g.StartGame();
    g.OnClickSubmit();
    EXPECT_TRUE(g.canChoose);
    EXPECT_EQ(g.lastSelectedAnswerIndex, -1);
    // Four seconds is longer than a reveal, so an index still at 0 shows that the empty submit did
    // not start one.
    run.h.StepSeconds(4.0f);
    EXPECT_EQ(g._currentQuestionIndex, 0);

    run.Click(g.correctAnswerIndex);
    g.OnClickSubmit();
    EXPECT_EQ(g.currentScore, 4);
    run.Click(g.correctAnswerIndex);  // no choosing during the reveal
    // A second submit that counted would raise the score from 4 to 8.
    g.OnClickSubmit();
    EXPECT_EQ(g.currentScore, 4);
    run.h.StepSeconds(3.1f);
    EXPECT_EQ(g._currentQuestionIndex, 1);  // one reveal, one step
    // A second reveal started by the extra submit would have carried the index to 2 by now.
    run.h.StepSeconds(3.1f);
    EXPECT_EQ(g._currentQuestionIndex, 1);
}

TEST(QuizmoreGame, ATwoAnswerQuestionHidesTheLastTwoSlots) {
    Resource r = MakeResource(0);
    // The short question comes first and the full one second, so the test also shows that hidden
    // slots come back.
    r.questions.push_back(FourChoice(1, 2));
    r.questions.push_back(FourChoice(2, 4));
    QuizmoreRun run(r);
    auto& g = run.game();
    g.StartGame();
    const std::vector<bool> shown = {g.ButtonsObjects[0]->activeSelf(), g.ButtonsObjects[1]->activeSelf(),
                                     g.ButtonsObjects[2]->activeSelf(), g.ButtonsObjects[3]->activeSelf()};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    // The shuffle must keep to the slots in use: the right answer has to sit in one of the two
    // that are shown.
    EXPECT_EQ(g.AnswerLabels[static_cast<std::size_t>(g.correctAnswerIndex)]->text(), "right");
    run.Answer(true);
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(g.ButtonsObjects[static_cast<std::size_t>(slot)]->activeSelf());
}

TEST(QuizmoreGame, ShuffledLabelsFollowTheRightAnswer) {
    QuizmoreRun run(MakeResource(12));
    auto& g = run.game();
    g.StartGame();
    std::vector<int> rightSlots;
    for (int i = 0; i < 12; ++i) {
        // The label must match correctAnswerIndex on every question; a shuffle that moved the
        // texts but not the index would mark a wrong answer as right.
        ASSERT_EQ(g.AnswerLabels[static_cast<std::size_t>(g.correctAnswerIndex)]->text(), "right");
        rightSlots.push_back(g.correctAnswerIndex);
        run.Answer(true);
    }
    // Twelve shuffles do not leave the right answer in the first slot every time.
    EXPECT_NE(std::count(rightSlots.begin(), rightSlots.end(), 0), 12);
}

TEST(QuizmoreGame, PausingDuringTheRevealStretchesIt) {
    QuizmoreRun run(MakeResource(3));
    auto& g = run.game();
    g.StartGame();
    run.Click(g.correctAnswerIndex);
    g.OnClickSubmit();
    // The reveal has run 1.0 of its 3 seconds when the pause begins, and the ten seconds stepped
    // while paused must not count. The 1.8 seconds after it make 2.8, still the first question;
    // another 0.4 make 3.2, and the second one shows.
    run.h.StepSeconds(1.0f);
    g.GamePause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    run.h.StepSeconds(10.0f);
    EXPECT_EQ(g._currentQuestionIndex, 0);
    // GamePause is a toggle: the same call that stopped time starts it again.
    g.GamePause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    run.h.StepSeconds(1.8f);
    EXPECT_EQ(g._currentQuestionIndex, 0);
    run.h.StepSeconds(0.4f);
    EXPECT_EQ(g._currentQuestionIndex, 1);
}

TEST(QuizmoreGame, UnplayableQuestionsAreLeftOutOrCutToFourSlots) {
    struct Case {
        const char* name;
        Question question;
        std::vector<std::string> kept;  // empty: left out
    };
    // A question needs at least one right answer to be kept. Of six answers the first four stay if
    // the right one is among them; if it comes later, it takes the fourth place, so a to f with f
    // right becomes a, b, c, f.
    const std::vector<Case> cases = {
        {"no answers", MakeQuestion("a", {}), {}},
        {"no right answer", MakeQuestion("b", {{"x", false}, {"y", false}}), {}},
        {"one right answer", MakeQuestion("c", {{"x", true}}), {"x"}},
        {"six, right among the first four",
         MakeQuestion("d", {{"a", false}, {"b", true}, {"c", false}, {"d", false}, {"e", false}, {"f", false}}),
         {"a", "b", "c", "d"}},
        {"six, right in sixth place",
         MakeQuestion("e", {{"a", false}, {"b", false}, {"c", false}, {"d", false}, {"e", false}, {"f", true}}),
         {"a", "b", "c", "f"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called without a scene, and so before any shuffle: the kept answers can be compared in
        // their original order.
        auto playable = GameController::PlayableQuestions({c.question});
        if (c.kept.empty()) {
            EXPECT_TRUE(playable.empty());
            continue;
        }
        ASSERT_EQ(playable.size(), 1u);
        std::vector<std::string> texts;
        for (const auto& a : playable[0].answer) texts.push_back(a.text);
        EXPECT_EQ(texts, c.kept);
    }
}

// The completion still names every question of the resource as its question count.
TEST(QuizmoreGame, BrokenQuestionsAreSkippedInPlayButCountAmongTheQuestions) {
    // Two of these four questions can be played: "Q1", and "six", whose right answer stands in
    // sixth place and has to be brought into a visible slot.
    Resource r = MakeResource(0);
    r.questions.push_back(MakeQuestion("empty", {}));
    r.questions.push_back(FourChoice(1));
    r.questions.push_back(MakeQuestion("no right", {{"x", false}, {"y", false}}));
    r.questions.push_back(MakeQuestion("six", {{"a", false}, {"b", false}, {"c", false}, {"d", false}, {"e", false}, {"ok", true}}));
    QuizmoreRun run(r);
    auto& g = run.game();
    g.StartGame();
    // Points are shared among the two playable questions, 10 / 2 = 5. Sharing them among all four
    // would give 3, and the best possible score would be 6.
    EXPECT_EQ(g.pointsToAward, 5);
    EXPECT_EQ(g.Game_Interface->QuestionText->text(), "Q1");
    run.Answer(true);
    EXPECT_EQ(g.Game_Interface->QuestionText->text(), "six");
    EXPECT_EQ(g.AnswerLabels[static_cast<std::size_t>(g.correctAnswerIndex)]->text(), "ok");
    run.Answer(true);
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 10);
    EXPECT_EQ(run.score->number_of_questions, 4);
    EXPECT_EQ(run.score->number_of_correct_answers, 2);
}

TEST(QuizmoreGame, AResourceWithNothingToPlayShowsTheEmptyMessageWhoseButtonExits) {
    Resource broken = MakeResource(0);
    broken.questions.push_back(MakeQuestion("empty", {}));
    // A resource without questions and one whose only question is unplayable must end up in the
    // same state.
    for (const Resource& r : {MakeResource(0), broken}) {
        QuizmoreRun run(r);
        auto* popup = run.game().popUpMessage.Get();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
        EXPECT_EQ(popup->messageString, "Resource is Empty");
        EXPECT_EQ(popup->buttonString, "EXIT");
        EXPECT_EQ(popup->message->text(), "Resource is Empty");
        EXPECT_EQ(popup->buttonText->text(), "EXIT");
        engine::testing::UiDriver ui(run.h);
        ASSERT_TRUE(ui.Click("Canvas/HomePanel/PlayButton"));  // the popup takes the tap
        EXPECT_TRUE(run.game().HomePanel->activeSelf());
        ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
        EXPECT_EQ(run.exits, 1);
        // With no question to show, starting must not count as finishing: no score is reported.
        run.game().StartGame();  // nothing to load
        EXPECT_TRUE(run.game().canChoose);
        EXPECT_FALSE(run.score.has_value());
    }
}

TEST(QuizmoreGame, TheResourceFillsTheHomeAndInstructionPanels) {
    QuizmoreRun run(MakeResource(2));
    auto& g = run.game();
    // The resource is asked for once, although two frames have passed.
    EXPECT_EQ(run.requestedIds.size(), 1u);
    EXPECT_EQ(g.GameTitle->text(), "Capitals");
    EXPECT_EQ(g.LevelInstructions->text(), "Pick the capital.");
    EXPECT_EQ(run.LitRungs(), 0);
    EXPECT_TRUE(g.HomePanel->activeSelf());
    g.GoToInstructions();
    EXPECT_FALSE(g.HomePanel->activeSelf());
    EXPECT_TRUE(g.InstructionsPanel->activeSelf());
    g.StartGame();
    EXPECT_FALSE(g.InstructionsPanel->activeSelf());
    EXPECT_TRUE(g.GamePanel->activeSelf());
}

TEST(QuizmoreGame, GameOverOnTheBusEndsTheGameOnceAndStopsTheReveal) {
    QuizmoreRun run(MakeResource(3));
    auto& g = run.game();
    g.StartGame();
    run.Click(g.correctAnswerIndex);
    g.OnClickSubmit();
    // Ends the game in the middle of a reveal. The points were added on the submit, so the
    // reported score already holds the 4.
    GameEvents::GameOver();
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 4);
    // Cleared so that a second report would show up in the last check.
    run.score.reset();
    // Waits beyond the three seconds the reveal would have needed: an index still at 0 means that
    // it was stopped with the game.
    run.h.StepSeconds(4.0f);
    EXPECT_EQ(g._currentQuestionIndex, 0);
    // Events that arrive after the end must neither move to another question nor report the score
    // again.
    GameEvents::NextLetter();
    GameEvents::GameOver();
    EXPECT_FALSE(run.score.has_value());
}

TEST(QuizmoreGame, ReplayReloadsTheSceneAndExitRunsTheExitStep) {
    QuizmoreRun run(MakeResource(1));
    run.game().StartGame();
    run.Answer(true);
    ASSERT_TRUE(run.score.has_value());
    // Here the exit step only adds to a counter, so the scene lives on and the same run can go on
    // to test the replay.
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
    ASSERT_TRUE(run.game().gameEnded());
    run.replayAction();
    // Two frames, as in the constructor: the reloaded scene asks for its resource and then gets
    // the reply. The checks call game() again because the old controller is gone.
    run.Frame();
    run.Frame();
    EXPECT_FALSE(run.game().gameEnded());
    EXPECT_EQ(run.game().currentScore, 0);
    EXPECT_TRUE(run.game().HomePanel->activeSelf());
    EXPECT_EQ(run.requestedIds.size(), 2u);
}

TEST(QuizmoreGame, PlayedToTheEndByClicking) {
    QuizmoreRun run(MakeResource(3));
    engine::testing::UiDriver ui(run.h);
    ASSERT_TRUE(ui.Click("Canvas/HomePanel/PlayButton"));
    ASSERT_TRUE(ui.Click("Canvas/InstructionsPanel/StartButton"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto& g = run.game();
        ASSERT_TRUE(ui.Click("Canvas/GamePanel/SubmitButton"));  // nothing chosen yet
        EXPECT_TRUE(g.canChoose);
        // The buttons are named Answer1 to Answer4 while the slots count from 0, hence the + 1.
        ASSERT_TRUE(ui.Click("Canvas/GamePanel/Answer" + std::to_string(g.correctAnswerIndex + 1)));
        EXPECT_EQ(g.selectedAnswerIndex, g.correctAnswerIndex);
        // Choosing an answer sets the submit button pulsing.
        EXPECT_EQ(g.SubmitButtonAnimator->GetCurrentAnimatorStateInfo().IsName("Pulse"), true);
        ASSERT_TRUE(ui.Click("Canvas/GamePanel/SubmitButton"));
        EXPECT_FALSE(g.canChoose);
        run.h.StepSeconds(3.1f);
    }
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 10);
    EXPECT_EQ(run.score->number_of_questions, 3);
    EXPECT_EQ(run.score->number_of_correct_answers, 3);
}

TEST(QuizmoreGame, PauseButtonStopsTimeAndShowsThePauseImage) {
    QuizmoreRun run(MakeResource(2));
    engine::testing::UiDriver ui(run.h);
    run.game().StartGame();
    auto* screen = run.game().Game_Interface.Get();
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/PauseButton"));
    EXPECT_TRUE(run.game().paused);
    EXPECT_TRUE(screen->pauseStatus);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The pause image is shown and hidden through its tint's alpha, so activeSelf would not tell
    // the two states apart.
    EXPECT_GT(screen->pauseInstructions->tintColor().a, 0.5f);
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/PauseButton"));
    EXPECT_FALSE(screen->pauseStatus);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_LT(screen->pauseInstructions->tintColor().a, 0.5f);
}

TEST(QuizmoreGame, PreloadedPicturesAndSoundsShowWithTheirQuestionAndTheLoadingWidgetWaitsForTheFirst) {
    std::vector<std::string> preloaded;
    QuizmoreRun* self = nullptr;
    std::vector<std::function<void()>> held;  // preload replies the test releases
    auto wire = [&](QuizmoreScene::Wiring& w) {
        // Notes the order of the preloads and holds each reply back until the test releases it.
        // The lambda refers to preloaded and held, which is why both are declared before the run.
        w.downloadQuestionAssets = [&](const Question& q, std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            preloaded.push_back(q.title);
            ZeltorKorvo::Web::AssetsData assets;
            assets.image = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(8, 8));
            // The clip carries the question's title, so the test can tell whose sound is playing.
            // Its 22050 * 5 samples last five seconds, so it cannot have run out by itself when
            // the test finds it stopped.
            assets.sound = engine::media::AudioClip::Create(q.title, 22050 * 5, 1, 22050);
            held.push_back([done, assets] { done(assets); });
        };
    };
    auto build = [](GameController* controller) {
        if (controller->loadingWidget) return;  // the scene's shared popups brought one
        auto* widget = engine::GameObject::Create<engine::ui::RectTransform>("Loading");
        auto* loading = widget->AddComponent<ZeltorKorvo::UI::LoadingWidget>();
        loading->message = widget->AddComponent<engine::ui::Text>();
        controller->loadingWidget = loading;
    };
    Resource pictured = MakeResource(2);
    // Question pictures whose own download by the screen finds nothing.
    for (auto& q : pictured.questions) q.question_image = kMissingPicture;
    QuizmoreRun run(pictured, wire, build);
    self = &run;
    auto& g = run.game();
    ASSERT_TRUE(g.loadingWidget);
    EXPECT_TRUE(g.loadingWidget->gameObject()->activeSelf());
    EXPECT_EQ(g.loadingWidget->message->text(), "loading_game");
    // While the game is loading, only the first question's assets have been asked for.
    EXPECT_EQ(preloaded, (std::vector<std::string>{"Q1"}));
    ASSERT_EQ(held.size(), 1u);
    // The widget was waiting for this reply and goes away once it arrives.
    held[0]();
    EXPECT_FALSE(g.loadingWidget->gameObject()->activeSelf());
    // Kept for comparison: each preload makes its own sprite, so the second question must show a
    // different one.
    auto firstSprite = g._currentSprite;
    g.StartGame();
    EXPECT_EQ(g.Game_Interface->QuestionImage->sprite(), firstSprite);
    auto* server = engine::GameObject::Find("GameController/ServerPlayer")->GetComponent<engine::media::AudioSource>();
    EXPECT_TRUE(server->isPlaying());
    EXPECT_EQ(server->clip()->name, "Q1");
    self->Click(g.correctAnswerIndex);
    g.OnClickSubmit();
    EXPECT_FALSE(server->isPlaying());  // the effect stopped the spoken sound
    EXPECT_EQ(preloaded, (std::vector<std::string>{"Q1", "Q2"}));
    // Released during the reveal, so the second picture and sound are ready before their question
    // appears.
    held[1]();
    run.h.StepSeconds(3.1f);
    EXPECT_NE(g.Game_Interface->QuestionImage->sprite(), firstSprite);
    EXPECT_EQ(g.Game_Interface->QuestionImage->sprite(), g._currentSprite);
    EXPECT_EQ(server->clip()->name, "Q2");
    // The exit shows the opaque loading widget with its text before the exit step.
    g.ExitGame();
    EXPECT_TRUE(g.loadingWidget->gameObject()->activeSelf());
    EXPECT_EQ(g.loadingWidget->message->text(), "exiting_game");
    EXPECT_EQ(run.exits, 1);
}

// A preload that has not arrived when the next question shows leaves the previous picture
// in the controller; a question without a picture must not offer it for enlarging.
TEST(QuizmoreGame, AQuestionWithoutAPictureOffersNoneToEnlargeWhileThePreloadIsLate) {
    std::vector<std::function<void()>> held;
    auto wire = [&](QuizmoreScene::Wiring& w) {
        w.downloadQuestionAssets = [&](const Question&, std::function<void(const ZeltorKorvo::Web::AssetsData&)> done) {
            ZeltorKorvo::Web::AssetsData assets;
            assets.image = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(8, 8));
            held.push_back([done, assets] { done(assets); });
        };
    };
    Resource r = MakeResource(2);
    // Only the first question names a picture, though the scripted preload would deliver a sprite
    // for either.
    r.questions[0].question_image = kMissingPicture;
    QuizmoreRun run(r, wire);
    engine::testing::UiDriver ui(run.h);
    auto& g = run.game();
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    g.StartGame();
    auto* icon = engine::GameObject::Find("Canvas/GamePanel/QuestionImageFrame/InspectorIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->activeSelf());
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/QuestionImageFrame"));
    auto* inspector = engine::GameObject::Find("Canvas/ImageInspectorPopup");
    ASSERT_NE(inspector, nullptr);
    // The popup has to show the very sprite the controller holds for this question.
    EXPECT_EQ(inspector->GetComponent<ImageInspectorPopup>()->popupImage->sprite(), g._currentSprite);
    ASSERT_TRUE(ui.Click("Canvas/ImageInspectorPopup/CloseButton"));

    run.Answer(true);  // the second preload is still out
    ASSERT_EQ(g._currentQuestionIndex, 1);
    EXPECT_FALSE(g.Game_Interface->QuestionImage->gameObject()->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    // The controller may still hold the first picture here, so the tap has to be refused because
    // this question has none.
    ASSERT_TRUE(ui.Click("Canvas/GamePanel/QuestionImageFrame"));
    EXPECT_FALSE(inspector->activeSelf());
}

// Screen rectangle of an object below "Canvas" (active or not): x0, y0, x1, y1 in pixels.
std::array<float, 4> ScreenBox(const std::string& path) {
    auto* canvas = engine::GameObject::Find("Canvas");
    // An empty path stands for the canvas itself.
    auto* found = canvas == nullptr ? nullptr : path.empty() ? canvas->transform() : canvas->transform()->Find(path);
    EXPECT_NE(found, nullptr) << path;
    // A missing object has already failed the expectation above; the zero box lets the test go on
    // to report the other parts.
    if (found == nullptr) return {0, 0, 0, 0};
    // Brings the layout up to date first, as the corners would otherwise be those from before the
    // last change.
    engine::ui::UiSystem::UpdateCanvases();
    auto* rt = engine::ui::RectTransform::Cast(found);
    const auto corners = rt->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST(QuizmoreGame, EveryScreenLiesInsideTheCanvasWithoutOverlaps) {
    QuizmoreRun run(MakeResource(2));
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);  // as the life cycle turns it
    run.Frame();
    ASSERT_EQ(engine::Screen::width(), 960);
    const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
        {"HomePanel", {"GameTitle", "GameImageFrame", "PlayButton", "ExitButton"}},
        {"InstructionsPanel", {"LevelInstructions", "StartButton", "ExitButton"}},
        {"GamePanel",
         {"QuestionText", "QuestionImageFrame", "Answer1", "Answer2", "Answer3", "Answer4", "SubmitButton", "Ladder",
          "PauseButton"}},
        {"PopUpMessage/Panel", {"Message", "Button"}},
        {"ImageInspectorPopup", {"PopupImage", "CloseButton"}},
    };
    for (const auto& [screen, parts] : screens) {
        SCOPED_TRACE(screen);
        auto* object = engine::GameObject::Find("Canvas")->transform()->Find(screen);
        ASSERT_NE(object, nullptr);
        // Walks up to the root, since a part counts as active in the hierarchy only if all its
        // parents are. Screens from earlier rounds stay on, which does no harm: each part is
        // compared only with its own screen and the canvas.
        for (auto* t = object; t != nullptr; t = t->parent()) t->gameObject()->SetActive(true);
        run.Frame();
        const auto canvas = ScreenBox("");
        const auto area = ScreenBox(screen);
        std::vector<std::array<float, 4>> boxes;
        for (const auto& part : parts) {
            const auto box = ScreenBox(screen + "/" + part);
            // A part without width would fit in anywhere and could pass the overlap check
            // unnoticed.
            EXPECT_GT(box[2] - box[0], 0.0f) << part;
            for (const auto& outer : {canvas, area}) {
                // Half a pixel of slack allows for rounding when the canvas is scaled.
                EXPECT_GE(box[0], outer[0] - 0.5f) << part;
                EXPECT_GE(box[1], outer[1] - 0.5f) << part;
                EXPECT_LE(box[2], outer[2] + 0.5f) << part;
                EXPECT_LE(box[3], outer[3] + 0.5f) << part;
            }
            // Compares with the parts already measured, so each pair is checked once.
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const auto& other = boxes[i];
                // Two boxes are apart if one ends before the other begins on either axis. Sharing
                // an edge is allowed: spans 0 to 100 and 100 to 200 pass.
                const bool apart = box[2] <= other[0] || other[2] <= box[0] || box[3] <= other[1] || other[3] <= box[1];
                EXPECT_TRUE(apart) << part << " overlaps " << parts[i];
            }
            boxes.push_back(box);
        }
    }
}

TEST(ConvertScore, ShowsTheLadderTextOfAScore) {
    // Spaces around a number are ignored and scores above ten give the top rung's text. Text that
    // is no number, a negative score and a number too large for an integer all give "0".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"6", "$20"}, {"0", "0"}, {"10", "$1000000"}, {"1", "1c"}, {" 3 ", "$1"},
        {"abc", "0"}, {"", "0"}, {"-2", "0"},        {"11", "$1000000"}, {"99999999999999999999", "0"},
    };
    engine::testing::Harness h;
    ZeltorKorvo::Quizmore::ConvertScore* convert = nullptr;
    engine::ui::Text* label = nullptr;
    h.LoadScene("Score", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Score");
        label = go->AddComponent<engine::ui::Text>();
        // The label holds a raw score before the component is added; after one frame it must read
        // "$20", which shows that the component converts its own label without being called.
        label->SetText("6");
        convert = go->AddComponent<ZeltorKorvo::Quizmore::ConvertScore>();
        convert->scoreText = label;
    });
    h.StepFrame();
    EXPECT_EQ(label->text(), "$20");
    for (const auto& [in, out] : cases) EXPECT_EQ(convert->Convert(in), out) << in;
}

}  // namespace

namespace {

// Rows of the texture's opaque pixels, top row first, at the left third and at the right
// third of its width.
struct InkRows {
    // The tops start above any real row number and the bottoms below zero, so the first opaque
    // pixel replaces both. A third without such pixels keeps these values.
    int topLeft = 1 << 20, topRight = 1 << 20;
    int bottomLeft = -1, bottomRight = -1;
};

InkRows InkOf(const engine::media::Sprite& sprite) {
    const auto& t = *sprite.texture();
    InkRows rows;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            // Pixels less than half opaque, such as the soft edge of a stroke, do not count as
            // ink.
            if (t.GetPixel32(x, y).a < 128) continue;
            // In a texture 30 pixels wide, columns 0 to 9 are the left third and 20 to 29 the
            // right; the middle is left out.
            const bool left = x < t.Width() / 3;
            const bool right = x >= t.Width() * 2 / 3;
            if (left) rows.topLeft = std::min(rows.topLeft, y), rows.bottomLeft = std::max(rows.bottomLeft, y);
            if (right) rows.topRight = std::min(rows.topRight, y), rows.bottomRight = std::max(rows.bottomRight, y);
        }
    }
    return rows;
}

}  // namespace

TEST(QuizmoreGame, TheRightAnswersMarkIsATickStandingUpright) {
    QuizmoreRun run(MakeResource(1));
    ASSERT_NE(run.game().CorrectPopupImage, nullptr);
    const InkRows tick = InkOf(*run.game().CorrectPopupImage);
    // The long arm rises to the top right; the short one on the left stays in the lower part.
    EXPECT_LT(tick.topRight, tick.topLeft);
    // Rows count down from the top, so a small number means high up: the right arm must reach
    // above row 12, and the left one must begin below it.
    EXPECT_LT(tick.topRight, 12);
    EXPECT_GT(tick.topLeft, 12);
    // The arms end low on the left and high on the right: no peak ("^") in the middle.
    EXPECT_GT(tick.bottomLeft, tick.bottomRight);
    // The cross serves as a counter-check: it is symmetric, so both thirds must begin and end on
    // the same rows, where the tick's must differ.
    const InkRows cross = InkOf(*run.game().WrongPopupImage);
    EXPECT_EQ(cross.topLeft, cross.topRight);
    EXPECT_EQ(cross.bottomLeft, cross.bottomRight);
}
