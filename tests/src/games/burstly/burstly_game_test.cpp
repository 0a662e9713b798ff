/*
 * Plays the Burstly scene through BurstlyRun, which is given the questions and records what the
 * game reports: shown outcomes, feedbacks, downloads, exits and the final score. A question passes
 * through a fixed cycle: its balloon rises and is tapped or floats off, the answer balloons
 * follow, one is popped or they all leave, and one feedback ends it. Taps work only above the
 * middle of the screen, so most tests wait for the balloons there before tapping. Begin takes the
 * run from the intro into play; tests of the intro, the music or an empty resource do without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/key_code.h"
#include "engine/media/audio_source.h"
#include "engine/ui/text.h"
#include "src/data/persistence.h"
#include "src/games/burstly/answer_feedback.h"
#include "src/games/burstly/game_controller.h"
#include "src/games/shell/pop_up_message.h"
#include "tests/src/games/burstly/burstly_run.h"

namespace {

using burstly_test::Balloon;
using burstly_test::BurstlyRun;
using burstly_test::BurstlyScene;
using burstly_test::GameController;
using burstly_test::Question;
using burstly_test::Resource;
using burstly_test::Sum;
using burstly_test::Sums;

// A missing object becomes "(none)" so the comparison fails readably; an object that is found must
// carry a Text component.
std::string TextOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::ui::Text>()->text() : "(none)";
}

// How a question is met: its right balloon popped, a wrong one popped, or all left to
// float off the top; and whether its question balloon is tapped or left to float away.
enum class Play { Right, Wrong, FloatAway };

// Plays the current question as told; false (with a failure) when a step did not come.
void PlayQuestion(BurstlyRun& run, Play how, bool tapQuestion) {
    // Problems are reported through fatal assertions, which leave just this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(run.QuestionAtTheMiddle());
    // Without the tap the question balloon floats away by itself, and the wait below lasts until
    // the answers have come up after it.
    if (tapQuestion) run.Tap(run.game().questionBalloon()->gameObject());
    ASSERT_TRUE(run.AnswersAtTheMiddle());
    // For FloatAway nothing is popped, and the feedback comes once the answers have left the
    // screen.
    if (how != Play::FloatAway) {
        Balloon* target = run.AnswerWhere(how == Play::Right);
        ASSERT_NE(target, nullptr);
        run.Tap(target->gameObject());
        EXPECT_TRUE(target->popped);
    }
    ASSERT_TRUE(run.FeedbackDone());
}

TEST(BurstlyGame, TheScoreCountsTheRightAnswersOfEveryWayOfPlaying) {
    struct Case {
        const char* name;
        std::vector<Play> plays;
        bool tapQuestions;
        int right;
    };
    // The last number equals the count of Play::Right in the list: the mixed row holds two, so 2
    // of its 4 questions score.
    const std::vector<Case> cases = {
        {"all right", {Play::Right, Play::Right, Play::Right, Play::Right, Play::Right}, false, 5},
        {"all wrong, questions tapped", {Play::Wrong, Play::Wrong, Play::Wrong}, true, 0},
        {"mixed", {Play::Right, Play::FloatAway, Play::Wrong, Play::Right}, true, 2},
        {"all float away", {Play::FloatAway, Play::FloatAway}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every play in the list gets its own question, and every case a new run, so no count
        // carries over.
        BurstlyRun run(Sums(static_cast<int>(c.plays.size())));
        run.Begin();
        for (std::size_t i = 0; i < c.plays.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NO_FATAL_FAILURE(PlayQuestion(run, c.plays[i], c.tapQuestions));
            // Any way of playing other than Right must be shown as wrong, floating away included.
            EXPECT_EQ(run.shownOutcomes.back(), c.plays[i] == Play::Right);
        }
        // The score stays empty until the game hands it over, so having a value marks the end of
        // the game.
        ASSERT_TRUE(run.Until([&] { return run.score.has_value(); }));
        EXPECT_EQ(run.score->score, c.right);
        EXPECT_EQ(run.score->number_of_correct_answers, c.right);
        EXPECT_EQ(run.score->number_of_questions, static_cast<int>(c.plays.size()));
        // The mixed case expects 4, so a group of balloons floating away may not trigger a
        // feedback for each one.
        EXPECT_EQ(run.feedbacks, static_cast<int>(c.plays.size())) << "one feedback per question";
        EXPECT_TRUE(run.game().gameOver);
        EXPECT_FALSE(run.game().uIController->gameUI->gameObject()->activeSelf()) << "the play screen hides at the end";
    }
}

TEST(BurstlyGame, TheCounterShowsTheQuestionCountThenTheQuestionBeingPlayed) {
    BurstlyRun run(Sums(3));
    // Finds the label again on every call, so it reads the current text.
    const auto counter = [&] { return TextOf(run.Find("Canvas/Counter/Quantity")); };
    EXPECT_EQ(counter(), "3");
    EXPECT_EQ(TextOf(run.Find("Canvas/IntroUI/Card/Title")), "Balloon sums");
    EXPECT_EQ(TextOf(run.Find("Canvas/IntroUI/Card/Description")), "Pop the right sum.");
    run.Begin();
    // Before the start the counter shows the bare total; from here on the current question comes
    // first, counted from 1.
    EXPECT_EQ(counter(), "1/3");
    ASSERT_NO_FATAL_FAILURE(PlayQuestion(run, Play::Right, false));
    ASSERT_TRUE(run.QuestionAtTheMiddle());
    EXPECT_EQ(counter(), "2/3");
}

TEST(BurstlyGame, ABalloonBelowTheMiddleCannotBePoppedAndCanOnceItHasPassedIt) {
    BurstlyRun run(Sums(1));
    run.Begin();
    ASSERT_TRUE(run.Until([&] {
        auto* b = run.game().questionBalloon();
        // High enough to be tapped on screen, but still in the lower half.
        return b != nullptr && b->ready() && BurstlyRun::Height(b) > 120.0f;
    }));
    Balloon* question = run.game().questionBalloon();
    // Confirms the balloon is at least 40 below the middle; otherwise the refused tap would prove
    // nothing.
    ASSERT_LT(BurstlyRun::Height(question), BurstlyRun::Middle() - 40.0f);
    run.Tap(question->gameObject());
    EXPECT_FALSE(question->popped);
    // The same balloon is used again, so its height is the one thing that changed between the
    // refused and the accepted tap.
    ASSERT_TRUE(run.QuestionAtTheMiddle());
    run.Tap(question->gameObject());
    EXPECT_TRUE(question->popped);

    // The same for the answers.
    ASSERT_TRUE(run.Until([&] {
        const auto& answers = run.game().answerBalloons();
        return !answers.empty() && answers.front()->ready() && BurstlyRun::Height(answers.front().Get()) > 120.0f;
    }));
    Balloon* right = run.AnswerWhere(true);
    // The wait above looked at the first answer balloon, which need not be the right one, so the
    // tapped balloon's own height is checked.
    ASSERT_LT(BurstlyRun::Height(right), BurstlyRun::Middle() - 40.0f);
    run.Tap(right->gameObject());
    EXPECT_FALSE(right->popped);
    // A refused tap must not score either, even on the right answer.
    EXPECT_EQ(run.game().correctAnswers, 0);
    ASSERT_TRUE(run.AnswersAtTheMiddle());
    run.Tap(right->gameObject());
    EXPECT_TRUE(right->popped);
    EXPECT_EQ(run.game().correctAnswers, 1);
}

TEST(BurstlyGame, SpaceTapsTheQuestionAndDigitsTapTheAnswersFromTheLeft) {
    for (int digit = 1; digit <= 3; ++digit) {
        SCOPED_TRACE(digit);
        BurstlyRun run(Sums(1));
        run.Begin();
        ASSERT_TRUE(run.Until([&] {
            auto* b = run.game().questionBalloon();
            return b != nullptr && b->ready() && BurstlyRun::Height(b) > 100.0f;
        }));
        run.ui->PressKey(engine::input::KeyCode::Space);
        EXPECT_FALSE(run.game().questionBalloon()->popped) << "below the middle, as a tap";
        ASSERT_TRUE(run.QuestionAtTheMiddle());
        run.ui->PressKey(engine::input::KeyCode::Space);
        EXPECT_TRUE(run.game().questionBalloon()->popped);
        ASSERT_TRUE(run.AnswersAtTheMiddle());
        std::vector<Balloon*> fromLeft;
        for (const auto& b : run.game().answerBalloons()) fromLeft.push_back(b.Get());
        // The list's order need not match the screen, while the digit keys count from the left, so
        // the balloons are sorted by their x position.
        std::sort(fromLeft.begin(), fromLeft.end(), [](Balloon* a, Balloon* b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        // Digits start at 1 and indices at 0: key 2 means fromLeft[1].
        Balloon* chosen = fromLeft[static_cast<std::size_t>(digit - 1)];
        // Answers are shuffled, so any position may hold the right one; the flag is noted before
        // the key press and sets the expected result.
        const bool right = chosen->isCorrect;
        // Relies on the digit key codes being consecutive: Alpha0 plus 3 is Alpha3.
        run.ui->PressKey(static_cast<engine::input::KeyCode>(static_cast<int>(engine::input::KeyCode::Alpha0) + digit));
        EXPECT_TRUE(chosen->popped);
        EXPECT_EQ(run.game().correctAnswers, right ? 1 : 0);
        EXPECT_EQ(GameController::lastAnswerWasCorrect, right);
    }
}

TEST(BurstlyGame, TappingTheQuestionBringsItsAnswersSoonerThanLettingItFloatAway) {
    // Index 0 holds the wait after floating away, index 1 the wait after a tap.
    float waited[2] = {0.0f, 0.0f};
    for (int tapped = 0; tapped < 2; ++tapped) {
        SCOPED_TRACE(tapped ? "tapped" : "left to float");
        BurstlyRun run(Sums(1));
        run.Begin();
        ASSERT_TRUE(run.QuestionAtTheMiddle());
        // Timing starts with the balloon at the middle in both runs, so the climb up to that point
        // does not count.
        const float from = engine::Time::time();
        if (tapped) run.Tap(run.game().questionBalloon()->gameObject());
        ASSERT_TRUE(run.Until([&] {
            const auto& answers = run.game().answerBalloons();
            return !answers.empty() && answers.front()->ready();
        }));
        waited[tapped] = engine::Time::time() - from;
        EXPECT_EQ(run.game().questionBalloon(), nullptr) << "the question's balloon is gone";
        // The number goes up when the question's balloon is done, before any answer is chosen.
        EXPECT_EQ(run.game().currentQuestion, 1);
    }
    EXPECT_LT(waited[1], waited[0]);
}

TEST(BurstlyGame, AWrongPopBurstsEveryAnswerAndLaterTapsChangeNothing) {
    BurstlyRun run(Sums(2));
    run.Begin();
    ASSERT_TRUE(run.QuestionAtTheMiddle());
    ASSERT_TRUE(run.AnswersAtTheMiddle());
    // Both balloons are fetched while the answers are still whole, so the later tap can go to one
    // that has already burst.
    Balloon* wrong = run.AnswerWhere(false);
    Balloon* right = run.AnswerWhere(true);
    run.Tap(wrong->gameObject());
    // One pop decides the question, so the other answers burst with it and none is left to be
    // chosen.
    for (const auto& b : run.game().answerBalloons()) EXPECT_TRUE(b->popped);
    EXPECT_FALSE(GameController::lastAnswerWasCorrect);
    run.Tap(right->gameObject());
    // The right balloon was tapped after the decision, so it may neither score nor turn the
    // outcome round.
    EXPECT_EQ(run.game().correctAnswers, 0);
    EXPECT_FALSE(GameController::lastAnswerWasCorrect);
    ASSERT_TRUE(run.FeedbackDone());
    EXPECT_EQ(run.feedbacks, 1);
    EXPECT_EQ(run.shownOutcomes, std::vector<bool>{false});
    // The popped balloons are gone and the next question rises.
    ASSERT_TRUE(run.QuestionAtTheMiddle());
    EXPECT_EQ(run.Find("Canvas/GameUI/PlayField/AnswersContainer")->transform()->childCount(), 3);
    // Still 1 although the second question is rising, since its balloon has not been tapped and
    // has not left.
    EXPECT_EQ(run.game().currentQuestion, 1);
}

// A balloon popped in the very frame in which it reaches the top edge still decides: it
// falls back down and off the screen instead of vanishing with the question undecided.
TEST(BurstlyGame, ABalloonPoppedJustAsItLeavesStillDecidesItsQuestion) {
    for (bool question : {true, false}) {
        SCOPED_TRACE(question ? "the question's balloon" : "an answer's balloon");
        BurstlyRun run(Sums(1));
        run.Begin();
        ASSERT_TRUE(run.QuestionAtTheMiddle());
        // Takes the balloon's centre minus half its scaled height, with 5 units of tolerance. On a
        // screen 600 high, an unscaled balloon of height 100 qualifies once its centre reaches
        // 645. The two kinds of balloon have different heights.
        const auto edgeReached = [&](Balloon* b) {
            const float bottom = BurstlyRun::Height(b) - b->transform()->localScale().y * 0.5f *
                                                             (question ? BurstlyScene::kQuestionBalloonHeight
                                                                       : BurstlyScene::kBalloonHeight);
            return bottom + 5.0f >= static_cast<float>(engine::Screen::height());
        };
        if (!question) {
            ASSERT_TRUE(run.AnswersAtTheMiddle());
        }
        // A reference and not a raw pointer, so it turns false if the game removes the balloon
        // during the wait.
        engine::Ref<Balloon> target(question ? run.game().questionBalloon() : run.AnswerWhere(true));
        ASSERT_TRUE(target);
        // Up to the frame that carries its lower edge onto the top boundary, before the
        // physics step that would notice it.
        ASSERT_TRUE(run.Until([&] { return !target || edgeReached(target.Get()); }));
        // The wait also ends when the balloon disappears; this tells that outcome from the edge
        // being reached.
        ASSERT_TRUE(target) << "still there when its edge reaches the top";
        // Called directly so that the pop falls at this very moment and does not depend on where a
        // pointer would hit.
        target->OnClick();
        ASSERT_TRUE(target->popped);
        if (question) {
            // For a question, deciding means that its answers still follow; otherwise the game
            // would stall here.
            EXPECT_TRUE(run.Until([&] { return !run.game().answerBalloons().empty() && run.game().answerBalloons()[0]->ready(); }))
                << "its answers come";
        } else {
            ASSERT_TRUE(run.FeedbackDone());
            EXPECT_EQ(run.shownOutcomes, std::vector<bool>{true});
            ASSERT_TRUE(run.Until([&] { return run.score.has_value(); }));
            EXPECT_EQ(run.score->score, 1);
        }
    }
}

TEST(BurstlyGame, AnswersLeftToFloatAwayCountAsWrongWithOneFeedback) {
    BurstlyRun run(Sums(2));
    run.Begin();
    ASSERT_TRUE(run.QuestionAtTheMiddle());
    ASSERT_TRUE(run.AnswersAtTheMiddle());
    ASSERT_TRUE(run.FeedbackDone());
    EXPECT_EQ(run.shownOutcomes, std::vector<bool>{false});
    auto& feedback = run.game().answerFeedback;
    // The picture is checked beside the recorded outcome, because that is what the player sees.
    EXPECT_EQ(feedback->image->sprite(), feedback->wrongAnswerSprite);
    // No second feedback for the other balloons that left.
    run.Seconds(1.0f);
    // Several answers leave one after another, and the extra second gives each of them time to
    // cause a second feedback if it could.
    EXPECT_EQ(run.feedbacks, 1);
}

TEST(BurstlyGame, QuestionsAndAnswersArePlayedInShuffledOrders) {
    std::set<std::vector<std::string>> orders;
    // Fixed seeds give the same orders on every run, so the result does not depend on chance.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        BurstlyRun run(Sums(5), seed);
        run.Begin();
        std::vector<std::string> order;
        for (const auto& q : run.game().questions()) {
            order.push_back(q.title);
            // Answer texts are part of the recorded order, so a run with equal question order but
            // different answers counts as another order.
            for (const auto& a : q.answer) order.push_back(a.text);
        }
        orders.insert(order);
        // The same questions, each once.
        std::vector<std::string> titles;
        for (const auto& q : run.game().questions()) titles.push_back(q.title);
        // Both title lists are sorted before comparing, which ignores the order but still catches
        // a lost or doubled question.
        std::sort(titles.begin(), titles.end());
        std::vector<std::string> expected;
        for (const auto& q : Sums(5).questions) expected.push_back(q.title);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(titles, expected);
    }
    // At least four different orders out of six seeds, leaving room for a coincidence.
    EXPECT_GT(orders.size(), 3u);
}

TEST(BurstlyGame, PicturesShowWhereTheyExistAndTextAloneElsewhere) {
    Resource resource;
    resource.title = "Pictures";
    // One question with pictures and one without, so the second one played also shows whether a
    // reused view keeps an old picture.
    resource.questions = {Sum(1, true), Sum(2, false)};
    BurstlyRun run(resource);
    run.Begin();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(run.QuestionAtTheMiddle());
        Balloon* question = run.game().questionBalloon();
        // Read from the game's own shuffled list, so index i is the question being played and not
        // the i-th one defined above.
        const Question& q = run.game().questions()[static_cast<std::size_t>(i)];
        EXPECT_EQ(question->content->text(), q.title);
        EXPECT_EQ(question->image->gameObject()->activeSelf(), !q.question_image.empty());
        if (!q.question_image.empty()) {
            EXPECT_EQ(question->image->sprite(), run.pictures.at(q.question_image));
        }
        for (const auto& b : run.game().answerBalloons()) {
            // In the sample data a question with a picture gives one to its right answer too,
            // while the wrong answers have text alone.
            const bool hasPicture = b->isCorrect && !q.question_image.empty();
            EXPECT_EQ(b->image->gameObject()->activeSelf(), hasPicture) << b->content->text();
            EXPECT_TRUE(b->doneLoading);
        }
        ASSERT_TRUE(run.AnswersAtTheMiddle());
        run.Tap(run.AnswerWhere(true)->gameObject());
        ASSERT_TRUE(run.FeedbackDone());
    }
}

TEST(BurstlyGame, TheSwitchesSilenceTheEffectsAndTheSpokenQuestion) {
    struct Case {
        bool effects;
        bool instructions;
    };
    // Each switch is turned off while the other stays on, so a silence can be traced to a single
    // switch.
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string("effects ") + (c.effects ? "on" : "off") + ", instructions " +
                     (c.instructions ? "on" : "off"));
        Resource resource;
        resource.questions = {Sum(1, true)};
        BurstlyRun run(resource, 12345, [&] {
            ZeltorKorvo::Persistence p;
            p.SetSFXVolume(c.effects);
            p.SetInstructionVolume(c.instructions);
        });
        // The spoken question and the pops share this source, so isPlaying alone cannot tell which
        // sound is heard.
        auto* voice = run.Find("GameController/ServerSound")->GetComponent<engine::media::AudioSource>();
        run.Begin();
        ASSERT_TRUE(run.Until([&] { return run.game().questionBalloon() && run.game().questionBalloon()->ready(); }));
        EXPECT_EQ(voice->isPlaying(), c.instructions) << "the question's sound";
        if (c.instructions) {
            EXPECT_EQ(voice->clip(), run.sounds.at("q1.wav"));
        }
        ASSERT_TRUE(run.QuestionAtTheMiddle());
        run.Tap(run.game().questionBalloon()->gameObject());
        // Clip and playing state are checked together: with effects off the spoken question may
        // still be running, and that must not pass for a pop.
        EXPECT_EQ(voice->clip() == run.game().correctPoppingSound && voice->isPlaying(), c.effects) << "the pop";
        ASSERT_TRUE(run.AnswersAtTheMiddle());
        run.Tap(run.AnswerWhere(false)->gameObject());
        EXPECT_EQ(voice->clip() == run.game().incorrectPoppingSound && voice->isPlaying(), c.effects) << "the flat pop";
        ASSERT_TRUE(run.Until([&] { return run.FeedbackShowing(); }));
        auto& feedback = run.game().answerFeedback;
        EXPECT_EQ(feedback->audioSource->isPlaying(), c.effects) << "the feedback's sound";
        const auto& wrongSounds = feedback->wrongSounds;
        // Checked with the effects off as well: a clip from the wrong-answer list is assigned even
        // if it is not played.
        EXPECT_NE(std::find(wrongSounds.begin(), wrongSounds.end(), feedback->audioSource->clip()), wrongSounds.end());
    }
}

TEST(BurstlyGame, TheMusicPlaysInALoopOnlyWithTheMusicSwitchOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        BurstlyRun run(Sums(1), 12345, [music] { ZeltorKorvo::Persistence().SetMusicVolume(music); });
        auto& source = run.game().bgmSource;
        ASSERT_TRUE(source);
        // The switch decides about playing alone; the loop flag and the clip are expected in both
        // cases.
        EXPECT_EQ(source->isPlaying(), music);
        EXPECT_TRUE(source->loop());
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_GT(source->clip()->Length(), 4.0f) << "a tune, not a click";
    }
}

TEST(BurstlyGame, PlayStartsOnceAfterASecond) {
    BurstlyRun run(Sums(2));
    run.Tap("Canvas/IntroUI/Card/PlayButton");
    EXPECT_TRUE(run.game().uIController->descriptionPanel->activeInHierarchy());
    EXPECT_FALSE(run.game().uIController->introUI->gameObject()->activeSelf());
    // The same pause between Play and Start as in the end-to-end test.
    run.Seconds(0.6f);
    run.Tap("Canvas/GameUI/DescriptionPanel/StartButton");
    EXPECT_FALSE(run.game().uIController->descriptionPanel->activeSelf());
    EXPECT_TRUE(run.game().started());
    run.game().StartGame();  // a second start changes nothing
    run.Seconds(0.8f);
    // After 0.8 seconds nothing may have risen; another 0.4 makes 1.2, past the one-second delay.
    EXPECT_EQ(run.game().questionBalloon(), nullptr);
    run.Seconds(0.4f);
    ASSERT_NE(run.game().questionBalloon(), nullptr);
    // One download and step 1 show that the second StartGame did not set off a second round.
    EXPECT_EQ(run.questionDownloads, 1);
    EXPECT_EQ(run.game().step(), 1);
}

TEST(BurstlyGame, QuestionsWithoutAnswersArePassedOver) {
    Resource resource = Sums(3);
    // The question stays in the resource without answers, so it can be counted but not played.
    resource.questions[1].answer.clear();
    BurstlyRun run(resource);
    run.Begin();
    // Two rounds for three questions: the one without answers brings up no balloon to wait for.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(PlayQuestion(run, Play::Right, true));
    }
    ASSERT_TRUE(run.Until([&] { return run.score.has_value(); }));
    EXPECT_EQ(run.score->score, 2);
    EXPECT_EQ(run.score->number_of_correct_answers, 2);
    // The total keeps the skipped question, so a perfect game here scores 2 out of 3.
    EXPECT_EQ(run.score->number_of_questions, 3);
    // Nothing is fetched for the question that is passed over.
    EXPECT_EQ(run.questionDownloads, 2);
}

TEST(BurstlyGame, AResourceWithNothingToPopSaysItIsEmpty) {
    Resource noAnswers = Sums(2);
    for (auto& q : noAnswers.questions) q.answer.clear();
    struct Case {
        const char* name;
        Resource resource;
    };
    // Having no questions and having questions without a single answer must end in the same
    // message.
    for (const Case& c : {Case{"no questions", Resource{}}, Case{"no answers", noAnswers}}) {
        SCOPED_TRACE(c.name);
        BurstlyRun run(c.resource);
        auto* popup = run.Find("Canvas/PopUpMessage");
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->activeSelf());
        auto* message = popup->GetComponent<PopUpMessage>();
        EXPECT_EQ(message->message->text(), "Resource is Empty");
        EXPECT_EQ(message->buttonText->text(), "EXIT");
        // The loading widget must be gone, or the player could not get at the message and its
        // button.
        EXPECT_FALSE(run.game().loadingWidget->gameObject()->activeSelf());
        run.Tap("Canvas/PopUpMessage/Panel/Button");
        EXPECT_EQ(run.exits, 1);
        // Exiting from the message is not a finished game, so no score is handed over.
        EXPECT_FALSE(run.score.has_value());
    }
}

TEST(BurstlyGame, TheLeaderboardsActionsReplayTheSceneAndExit) {
    BurstlyRun run(Sums(1));
    run.Begin();
    ASSERT_NO_FATAL_FAILURE(PlayQuestion(run, Play::Right, true));
    ASSERT_TRUE(run.Until([&] { return run.score.has_value(); }));
    // Refers to the controller of the finished game, to notice when the replay has removed it.
    engine::Ref<GameController> first(&run.game());
    // In this run the exit is merely counted and the scene stays, so the replay can be tried
    // afterwards.
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
    EXPECT_TRUE(run.game().loadingWidget->gameObject()->activeSelf()) << "the exit shows the loading widget";
    run.replayAction();
    // Waits for the old controller to go and a new one to appear, because run.game() is used right
    // after.
    ASSERT_TRUE(run.Until([&] { return !first && engine::GameObject::Find("GameController") != nullptr; }));
    EXPECT_FALSE(run.game().started());
    EXPECT_EQ(run.game().correctAnswers, 0);
}

TEST(BurstlyGame, TheResourceIsAskedForByTheStoredId) {
    BurstlyRun run(Sums(1), 12345, [] { ZeltorKorvo::Persistence().SetResourceID(4242); });
    // Comparing the whole list also proves that the resource was requested exactly once.
    EXPECT_EQ(run.requestedIds, std::vector<int>{4242});
}

}  // namespace
