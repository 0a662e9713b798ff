/*
 * Plays the word-guessing game frame by frame in a scene built by PeekarooRun, which also records
 * the clips played, the scores handed over and the exits. A typical test starts a run, goes to the
 * first word, tilts for a result, comes back upright for the next word, and then reads the
 * ending's rows and score. Settings that must hold before play go in through a callback on the
 * controller. Words are shuffled, so expectations follow the label or the game's own list rather
 * than the order given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_code.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "src/data/persistence.h"
#include "src/storage/cache.h"
#include "src/games/peekaroo/audio_clips.h"
#include "src/games/peekaroo/i_list_extensions.h"
#include "src/games/peekaroo/take_screenshot.h"
#include "src/games/peekaroo/ui_controller.h"
#include "src/games/peekaroo/word_row.h"
#include "src/games/shell/pop_up_message.h"
#include "tests/src/games/peekaroo/peekaroo_run.h"

namespace {

using namespace peekaroo_test;
using ZeltorKorvo::Peekaroo::IListExtensions;
using ZeltorKorvo::Peekaroo::TakeScreenshot;

// The ending colours its rows by result: green for guessed, white for passed and brown for the
// word still open when time ran out.
const std::string kGreen = "<color=#00FF00>";
const std::string kWhite = "<color=white>";
const std::string kBrown = "<color=brown>";

std::string Row(const std::string& colour, const std::string& word) { return colour + word + "</color>"; }

TEST(PeekarooGame, ATiltCountsOnlyBeyondTheSensitivity) {
    struct Case {
        float z;
        GameStates expected;
    };
    // The limit itself is no tilt: 0.6 leaves the word on screen and 0.61 counts. The same holds
    // below zero, where the result is a pass.
    const std::vector<Case> cases = {
        {0.0f, GameStates::Gameplay},  {0.6f, GameStates::Gameplay},  {0.61f, GameStates::Correct},
        {1.0f, GameStates::Correct},   {-0.6f, GameStates::Gameplay}, {-0.61f, GameStates::Pass},
        {-1.0f, GameStates::Pass},     {0.5f, GameStates::Gameplay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        // Each case gets a fresh run, because a counted tilt leaves the game in a result state
        // that would spoil the next case.
        PeekarooRun run(CountedWords(3));
        ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
        run.Tilt(c.z);
        run.Frame();
        EXPECT_EQ(run.state(), c.expected);
        const std::size_t results = c.expected == GameStates::Gameplay ? 0u : 1u;
        EXPECT_EQ(run.game().wordStates.size(), results);
    }
}

TEST(PeekarooGame, AGameGoesFromTheForeheadThroughTheCountdownToTheFirstWord) {
    PeekarooRun run(Words({"cat", "dog", "sun"}));
    auto& game = run.game();
    // The resource is asked for once while the scene is built, before anyone presses play.
    EXPECT_EQ(run.requestedIds.size(), 1u);
    EXPECT_EQ(run.state(), GameStates::Idle);
    EXPECT_TRUE(game.uIController->StartPanel->activeSelf());

    // Tilted when the game starts: it waits for the phone to be upright.
    run.Tilt(PeekarooRun::kFloor);
    game.Play();
    EXPECT_TRUE(game.uIController->GamePanel->activeSelf());
    EXPECT_FALSE(game.uIController->StartPanel->activeSelf());
    EXPECT_EQ(game.mainLabel->text(), "placeon\nforehead");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // The forehead prompt has no time limit, so three seconds of tilt must not move the game on.
    run.h.StepSeconds(3.0f);
    EXPECT_EQ(run.state(), GameStates::PlaceOnForehead);
    run.Upright();
    run.Frame();
    EXPECT_EQ(run.state(), GameStates::GetReady);
    EXPECT_EQ(game.mainLabel->text(), "getready");
    EXPECT_EQ(run.Count("ready"), 1);

    ASSERT_TRUE(run.RunUntilState(GameStates::Countdown, 2.5f));
    EXPECT_EQ(run.Count("countDown"), 1);
    std::vector<std::string> shown;
    while (run.state() == GameStates::Countdown) {
        // A text is noted only when it differs from the last one, so the many frames that show one
        // digit give one entry: 5, 5, 4, 4 becomes 5, 4. The test for empty comes first because
        // back() needs an element.
        if (shown.empty() || shown.back() != game.mainLabel->text()) shown.push_back(game.mainLabel->text());
        run.Frame();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(run.state(), GameStates::Gameplay);
    // The first word starts with the full time, so nothing of the countdown is taken from the
    // minute.
    EXPECT_FLOAT_EQ(game.gameTimer, game.gameTime);
    EXPECT_TRUE(game.timerLabel->gameObject()->activeSelf());
    EXPECT_EQ(run.Count("timeRunningOut"), 0) << "the countdown's last seconds are no warning";
    EXPECT_EQ(game.currentWord, 0);
    // The word is compared with the game's own list, since the shuffle may have put any of the
    // three first.
    EXPECT_EQ(game.mainLabel->text(), game.words[0]);
    EXPECT_TRUE(game.topLabel->gameObject()->activeSelf());
    EXPECT_EQ(game.topLabel->text(), "peekaroo");
}

// Two conditions hold a result on screen: the phone is still tilted, or the result's second is not
// over. The first half of the test waits on the tilt and the second half on the clock.
TEST(PeekarooGame, OneTiltGivesOneResultUntilThePhoneIsUprightAgain) {
    PeekarooRun run(CountedWords(4));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    const std::string first = game.mainLabel->text();
    run.Tilt(PeekarooRun::kFloor);
    run.Frame();
    ASSERT_EQ(run.state(), GameStates::Correct);
    EXPECT_EQ(game.mainLabel->text(), "correct");
    // The card's colour goes by index: 0 while a word is shown, 1 for correct, 2 for a pass and 3
    // at the end of the game.
    EXPECT_EQ(game.gameCard->color(), game.cardColors[1]);
    EXPECT_FALSE(game.topLabel->gameObject()->activeSelf());
    // Held tilted: the result stays, however long.
    run.h.StepSeconds(4.0f);
    EXPECT_EQ(run.state(), GameStates::Correct);
    // Four seconds of tilt still make one result; a check repeated on every frame without this
    // rule would fill the list.
    EXPECT_EQ(game.wordStates.size(), 1u);
    // Upright: the next word at once, the result having had its second.
    run.Upright();
    run.Frame();
    EXPECT_EQ(run.state(), GameStates::Gameplay);
    EXPECT_NE(game.mainLabel->text(), first);
    EXPECT_EQ(game.gameCard->color(), game.cardColors[0]);

    // Upright at once after a pass: the result is still shown for its second.
    run.Tilt(PeekarooRun::kCeiling);
    run.Frame();
    ASSERT_EQ(run.state(), GameStates::Pass);
    EXPECT_EQ(game.gameCard->color(), game.cardColors[2]);
    EXPECT_EQ(run.Count("incorrect"), 1);
    run.Upright();
    // 0.8 seconds is still inside the result's second, and the further 0.3 makes 1.1, which is
    // past it.
    run.h.StepSeconds(0.8f);
    EXPECT_EQ(run.state(), GameStates::Pass);
    run.h.StepSeconds(0.3f);
    EXPECT_EQ(run.state(), GameStates::Gameplay);
    EXPECT_EQ(game.wordStates, (std::vector<WordStates>{WordStates::Correct, WordStates::Pass}));
}

TEST(PeekarooGame, EveryWordGuessedInTimeListsThemGreenAndScoresThemAll) {
    PeekarooRun run(Words({"cat", "dog", "sun"}));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        // The label is read before the answer, because answering replaces the word. The noted
        // order is what the ending's rows are compared with.
        order.push_back(game.mainLabel->text());
        ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    }
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"cat", "dog", "sun"})) << "each word once";
    ASSERT_EQ(run.state(), GameStates::Finish);
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.mainLabel->text(), "complete_allcaps");
    EXPECT_EQ(game.gameCard->color(), game.cardColors[3]);
    EXPECT_FALSE(game.timerLabel->gameObject()->activeSelf());
    EXPECT_TRUE(game.uIController->EndPanel->activeSelf());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(run.Count("end"), 1);
    // The rows, the tally sounds and the ending text are read after the ending has run, one tally
    // for each row.
    ASSERT_TRUE(run.RunEnding());
    EXPECT_EQ(run.Rows(), (std::vector<std::string>{Row(kGreen, order[0]), Row(kGreen, order[1]), Row(kGreen, order[2])}));
    EXPECT_EQ(run.Count("tally"), 3);
    EXPECT_EQ(game.score, 3);
    EXPECT_EQ(game.endingLabel->text(), "yougot <color=#00FF00>3</color> wordscorrect");

    // The timer stopped with the game.
    const float left = game.gameTimer;
    run.h.StepSeconds(2.0f);
    // The timer keeps what was left when the last word was guessed, even though the game goes on
    // stepping.
    EXPECT_FLOAT_EQ(game.gameTimer, left);

    game.ShowLeaderboard();
    // The score is handed over when the leaderboard is shown, not when the game finishes.
    ASSERT_EQ(run.scores.size(), 1u);
    EXPECT_EQ(run.scores[0].number_of_questions, 3);
    EXPECT_EQ(run.scores[0].number_of_correct_answers, 3);
    EXPECT_EQ(run.scores[0].score, 3);
    EXPECT_FALSE(game.uIController->EndPanel->activeSelf());
}

TEST(PeekarooGame, TimeRunningOutListsTheWordOnScreenAsLast) {
    struct Case {
        const char* name;
        bool holdFourthResult;  // the 4th word guessed and still shown when the time runs out
        std::vector<WordStates> results;
    };
    const std::vector<Case> cases = {
        {"while the 4th word is on screen", false,
         {WordStates::Correct, WordStates::Correct, WordStates::Pass, WordStates::Last}},
        {"while the 4th word's result is shown", true,
         {WordStates::Correct, WordStates::Correct, WordStates::Pass, WordStates::Correct, WordStates::Last}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PeekarooRun run(CountedWords(10));
        ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
        auto& game = run.game();
        ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
        ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
        ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kCeiling));
        // Staying tilted keeps the fourth result up until time is over. Its Correct is already in
        // the list by then, and the word that would have followed is added as Last, which makes
        // five entries instead of four.
        if (c.holdFourthResult) run.Tilt(PeekarooRun::kFloor);
        // Seventy seconds is more than the whole minute of play, so the wait does not depend on
        // how long the first three answers took.
        ASSERT_TRUE(run.RunUntilState(GameStates::Finish, 70.0f));
        EXPECT_EQ(game.mainLabel->text(), "timeup");
        EXPECT_EQ(game.wordStates, c.results);
        // The five-second warning came once, with the timer's beat.
        EXPECT_EQ(run.Count("timeRunningOut"), 1);
        ASSERT_TRUE(run.RunEnding());
        std::vector<std::string> expected;
        // Without spelling turns, result i belongs to word i, so the expected rows come from
        // walking both lists by one index.
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            const std::string colour = c.results[i] == WordStates::Correct ? kGreen
                                       : c.results[i] == WordStates::Last  ? kBrown
                                                                            : kWhite;
            expected.push_back(Row(colour, game.words[i]));
        }
        EXPECT_EQ(run.Rows(), expected);
        game.ShowLeaderboard();
        ASSERT_EQ(run.scores.size(), 1u);
        // The resource's ten words are reported, although no more than five came up; the score
        // counts the guesses alone, 2 or 3.
        EXPECT_EQ(run.scores[0].number_of_questions, 10);
        const int correct = c.holdFourthResult ? 3 : 2;
        EXPECT_EQ(run.scores[0].score, correct);
        EXPECT_EQ(run.scores[0].number_of_correct_answers, correct);
    }
}

TEST(PeekarooGame, TheTimerShowsWholeSecondsRoundedUpAndWarnsAtFive) {
    PeekarooRun run(CountedWords(3));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    EXPECT_EQ(game.timerLabel->text(), "60");
    run.Frame();
    EXPECT_EQ(game.timerLabel->text(), "60") << "59.95 seconds read 60";
    // The wait stops on the first frame at or below 5.2 seconds. Frames are 0.05 long, so the time
    // is still above 5 and rounds up to 6.
    ASSERT_TRUE(run.RunUntil([&] { return game.gameTimer <= 5.2f; }, 60.0f));
    EXPECT_EQ(game.timerLabel->text(), "6");
    EXPECT_EQ(run.Count("timeRunningOut"), 0);
    EXPECT_TRUE(game.timerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The warning is awaited by its sound, and the timer is then checked to have only just passed
    // five seconds, at most 0.1 below.
    ASSERT_TRUE(run.RunUntil([&] { return run.Count("timeRunningOut") == 1; }, 0.5f));
    EXPECT_LE(game.gameTimer, 5.0f);
    EXPECT_GT(game.gameTimer, 4.9f);
    EXPECT_EQ(game.timerLabel->text(), "5");
    run.h.StepSeconds(2.0f);
    EXPECT_EQ(run.Count("timeRunningOut"), 1) << "once";
    // The timer's animation changes along with the sound, from Idle before the warning to Ending
    // after it.
    EXPECT_TRUE(game.timerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Ending"));
}

TEST(PeekarooGame, NothingRunsOnWhileTheTimeScaleIsZero) {
    PeekarooRun run(CountedWords(3));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    run.Tilt(PeekarooRun::kFloor);
    run.Frame();
    ASSERT_EQ(run.state(), GameStates::Correct);
    // The phone is upright before time stops, so the result's second is the one thing left that
    // holds the game.
    run.Upright();
    const float left = game.gameTimer;
    engine::Time::SetTimeScale(0.0f);
    run.h.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(game.gameTimer, left);
    EXPECT_EQ(run.state(), GameStates::Correct) << "the result's second stands still too";
    // The scale is set back before the wait, since at zero the game would never reach the next
    // word.
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(run.RunUntilState(GameStates::Gameplay, 1.5f));
}

TEST(PeekarooGame, AnEmptyTitleEndsTheGameWhenItsTurnComes) {
    PeekarooRun run(Words({"cat", "", "dog", "sun"}));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    // The shuffle decides where the empty title lands, so its place is looked up. At index 2, for
    // example, two words are guessed, the third turn ends the game, and three results are listed.
    const auto empty = std::find(game.words.begin(), game.words.end(), std::string());
    ASSERT_NE(empty, game.words.end());
    const auto before = static_cast<std::size_t>(empty - game.words.begin());
    for (std::size_t i = 0; i < before; ++i) ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    EXPECT_EQ(run.state(), GameStates::Finish);
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.currentWord, static_cast<int>(before));
    EXPECT_EQ(game.wordStates.size(), before + 1) << "the turn of the empty word is listed as the last one";
    EXPECT_EQ(game.wordStates.back(), WordStates::Last);
}

TEST(PeekarooGame, SpellingModeGivesEveryGuessedWordASpellingTurn) {
    // Spelling mode is switched on through the callback, ahead of the start of play.
    PeekarooRun run(Words({"cat", "dog"}), [](PeekarooGameController* game) { game->spellingMode = true; });
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    const std::string first = game.mainLabel->text();
    ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    // Guessed: the same word again, to spell.
    ASSERT_EQ(run.state(), GameStates::Spelling);
    EXPECT_EQ(game.mainLabel->text(), first);
    EXPECT_EQ(game.topLabel->text(), "spellit");
    // The guess was the first turn and the spelling is the second. Each word has two turns, so two
    // words take four, and moving past the last one brings the counter to the 5 checked below.
    EXPECT_EQ(game.spellingTurnCounter, 2);
    ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    ASSERT_EQ(run.state(), GameStates::Gameplay);
    const std::string second = game.mainLabel->text();
    EXPECT_NE(second, first);
    // Passed: the spelling turn is skipped and passed too.
    ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kCeiling));
    // The list holds a pair for each word, the guess and then the spelling. A pass fills both
    // places of its pair, so the skipped turn still keeps the pairs in step.
    EXPECT_EQ(game.wordStates,
              (std::vector<WordStates>{WordStates::Correct, WordStates::Correct, WordStates::Pass, WordStates::Pass}));
    EXPECT_EQ(game.spellingTurnCounter, 5) << "the third turn of the game began";
    ASSERT_EQ(run.state(), GameStates::Finish);
    EXPECT_EQ(game.mainLabel->text(), "complete_allcaps");
    ASSERT_TRUE(run.RunEnding());
    // One row per word; the tick marks the word that was also spelled.
    ASSERT_EQ(run.Rows(), (std::vector<std::string>{Row(kGreen, first), Row(kWhite, second)}));
    const auto rows = game.wordRowContainer->children();
    // Both rows carry a checkmark object; what differs is whether it is switched on.
    EXPECT_TRUE(rows[0]->gameObject()->GetComponent<ZeltorKorvo::Peekaroo::WordRow>()->wordCheckmark->activeSelf());
    EXPECT_FALSE(rows[1]->gameObject()->GetComponent<ZeltorKorvo::Peekaroo::WordRow>()->wordCheckmark->activeSelf());
    // The list holds two Correct entries for the first word, yet the word scores once.
    EXPECT_EQ(game.score, 1) << "the guessing turns count";
}

TEST(PeekarooGame, TheLeaderboardGetsTheScoreOnceAndTheWordListIsThereAndBack) {
    PeekarooRun run(Words({"cat"}));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    auto& game = run.game();
    ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    ASSERT_TRUE(run.RunEnding());
    game.ShowLeaderboard();
    ASSERT_TRUE(game.leaderboard);
    EXPECT_TRUE(game.viewWordsButton->activeSelf());
    // Going back to the words hides the leaderboard but keeps it, so the second showing finds the
    // same object and hands over no second score.
    game.OnViewWords();
    EXPECT_FALSE(game.leaderboard->activeSelf());
    EXPECT_FALSE(game.viewWordsButton->activeSelf());
    EXPECT_TRUE(game.uIController->EndPanel->activeSelf());
    game.ShowLeaderboard();
    EXPECT_EQ(run.scores.size(), 1u) << "the score is handed over once per game";
    EXPECT_TRUE(game.leaderboard->activeSelf());
    EXPECT_FALSE(game.uIController->EndPanel->activeSelf());
    ASSERT_TRUE(run.exitAction);
    // Calling the recorded action stands in for the leaderboard's exit button. The assertion
    // before it guards against calling an unset one.
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
}

TEST(PeekarooGame, AnEmptyResourceShowsTheMessageAndBuildsNoGame) {
    PeekarooRun run(Words({}));
    auto& game = run.game();
    // The message is asserted first because the lines below follow its pointer.
    ASSERT_TRUE(game.popUpMessage);
    EXPECT_TRUE(game.popUpMessage->gameObject()->activeSelf());
    EXPECT_EQ(game.popUpMessage->messageString, "Resource is Empty");
    EXPECT_EQ(game.popUpMessage->buttonString, "EXIT");
    EXPECT_FALSE(game.state().has_value());
    // Play has to be harmless without words: a second later there is still no state, and the start
    // panel has not given way to the game.
    game.Play();
    run.h.StepSeconds(1.0f);
    EXPECT_FALSE(game.state().has_value());
    EXPECT_TRUE(game.uIController->StartPanel->activeSelf());
    game.popUpMessage->button->onClick.Invoke();
    EXPECT_EQ(run.exits, 1);
    // The log lines are matched as they are spelled in the game, so a change to either text must
    // be made here too.
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "TestEmptyResouce 0"));
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "resource is Empty"));
}

TEST(PeekarooGame, ThePanelSwitcherKeepsTheFirstResourceAndPlaysOnlyCachedSounds) {
    Resource first = Words({"cat"});
    // The address is one that the cache does not hold, so the panel switcher has nothing to play.
    first.sound = "file:///nonexistent-peekaroo-test/never-downloaded.wav";
    PeekarooRun run(first);
    auto& panels = *run.game().uIController;
    EXPECT_TRUE(run.h.LogContains(engine::LogLevel::Info, "resource Has 1 quiestions"));
    EXPECT_TRUE(panels.hasResource());
    EXPECT_EQ(panels.resourceInfo.sound, first.sound);
    EXPECT_FALSE(panels.serverSoundAudioSource->isPlaying()) << "nothing is downloaded for it";
    Resource second = Words({"dog", "sun"});
    panels.SetResource(second);
    // The second resource has two questions, so a count of 1 shows that the first was kept.
    EXPECT_EQ(panels.resourceInfo.questions.size(), 1u) << "once only";
    panels.ShowEnd();
    // Showing one panel switches the others off, so exactly one of the three is active here.
    EXPECT_TRUE(panels.EndPanel->activeSelf());
    EXPECT_FALSE(panels.StartPanel->activeSelf());
    EXPECT_FALSE(panels.GamePanel->activeSelf());
    panels.HideAllPanels();
    EXPECT_FALSE(panels.EndPanel->activeSelf());
    EXPECT_EQ(run.Count("resource_sound"), 0);
}

TEST(PeekarooGame, TheResourceSoundPlaysWhenTheMediaCacheHoldsIt) {
    Resource resource = Words({"cat"});
    resource.sound = "http://127.0.0.1:9/media/resource.wav";
    // The clip is put in the cache through the callback, so that it is there when the scene looks
    // for its sound. It has 2205 samples at 22050 a second, a tenth of a second, and its name is
    // what the count below looks for.
    PeekarooRun run(resource, [&resource](PeekarooGameController*) {
        ZeltorKorvo::Cache::Instance().SetAudioClip(resource.sound,
                                                    engine::media::AudioClip::Create("resource_sound", 2205, 1, 22050));
    });
    EXPECT_EQ(run.Count("resource_sound"), 1);
    EXPECT_TRUE(run.game().uIController->serverSoundAudioSource->isPlaying());
}

TEST(PeekarooGame, TheMouseWheelStandsInForAShortTilt) {
    struct Case {
        float wheel;
        GameStates result;
    };
    // The sign of the wheel picks the result just as the sign of the tilt does: positive is a
    // guess and negative a pass.
    for (const Case& c : {Case{1.0f, GameStates::Correct}, Case{-1.0f, GameStates::Pass}}) {
        SCOPED_TRACE(c.wheel);
        PeekarooRun run(CountedWords(3));
        ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
        // The phone itself stays upright, so the result can come from nothing but the wheel.
        run.ui.input().MouseScroll(engine::Vector2(0.0f, c.wheel));
        run.Frame();
        EXPECT_EQ(run.state(), c.result);
        // The wheel's tilt passes and the next word comes after the result's second.
        ASSERT_TRUE(run.RunUntilState(GameStates::Gameplay, 1.5f));
        // One turn of the wheel gives one result and does not spill over into the next word.
        EXPECT_EQ(run.game().wordStates.size(), 1u);
    }
}

TEST(PeekarooGame, TheArrowKeysGuessAndPassWhenTheyComeUp) {
    struct Case {
        engine::input::KeyCode key;
        GameStates result;
    };
    for (const Case& c : {Case{engine::input::KeyCode::UpArrow, GameStates::Correct},
                          Case{engine::input::KeyCode::DownArrow, GameStates::Pass}}) {
        SCOPED_TRACE(engine::input::ToString(c.key));
        PeekarooRun run(CountedWords(3));
        ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
        run.ui.input().KeyDown(c.key);
        // The key is held for half a second, many frames long, to show that the result waits for
        // the release and that holding does not repeat it.
        run.h.StepSeconds(0.5f);
        EXPECT_EQ(run.state(), GameStates::Gameplay) << "a held key is no result yet";
        run.ui.input().KeyUp(c.key);
        run.Frame();
        EXPECT_EQ(run.state(), c.result);
        ASSERT_TRUE(run.RunUntilState(GameStates::Gameplay, 1.5f));
        EXPECT_EQ(run.game().wordStates.size(), 1u);
    }
}

TEST(PeekarooGame, PromptsAreSpokenInTheAppLanguageOnlyWhileInstructionsAreOn) {
    struct Case {
        std::string language;
        bool instructions;
        std::vector<std::string> prompts;  // of the first word and its spelling turn
    };
    // A language without recorded prompts stays silent and does not fall back to English, so
    // French expects the same empty list as the switch turned off.
    const std::vector<Case> cases = {
        {"en", true, {"peekaroo", "spellit"}},
        {"es", true, {"peekaroo_es", "spellit_es"}},
        {"fr", true, {}},
        {"en", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + (c.instructions ? " on" : " off"));
        PeekarooRun run(CountedWords(2), [&c](PeekarooGameController* game) {
            game->spellingMode = true;
            // The app's language and switch, kept in the store the scene was given.
            ZeltorKorvo::Persistence& persistence = *game->session.services().store;
            persistence.SaveLanguage(c.language);
            persistence.SetInstructionVolume(c.instructions);
        });
        ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
        // One guess is enough: it leads from the first word to its spelling turn, so each kind of
        // prompt has had its chance once.
        ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
        ASSERT_EQ(run.state(), GameStates::Spelling);
        std::vector<std::string> prompts;
        for (const auto& name : run.clips) {
            // A match at position 0 is a test for a prefix, so the Spanish clips are collected as
            // well and a prompt in the wrong language would show up in the list.
            if (name.rfind("peekaroo", 0) == 0 || name.rfind("spellit", 0) == 0) prompts.push_back(name);
        }
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(run.Count("correct"), 1) << "effects play in every language";
    }
}

TEST(PeekarooGame, EffectsStaySilentWhileTheEffectsSwitchIsOff) {
    PeekarooRun run(CountedWords(2), [](PeekarooGameController*) { ZeltorKorvo::Persistence().SetSFXVolume(false); });
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    for (const char* clip : {"ready", "countDown", "correct"}) EXPECT_EQ(run.Count(clip), 0) << clip;
    // The prompt comes with each word shown: once for the guessed word and once for the word after
    // it.
    EXPECT_EQ(run.Count("peekaroo"), 2) << "the prompts follow the instruction switch";
}

TEST(PeekarooGame, ReplayReloadsTheSceneFromTheStartPanel) {
    PeekarooRun run(Words({"cat"}));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    ASSERT_NO_FATAL_FAILURE(run.Answer(PeekarooRun::kFloor));
    ASSERT_TRUE(run.RunEnding());
    run.game().ShowLeaderboard();
    engine::Ref<PeekarooGameController> first(&run.game());
    ASSERT_TRUE(run.replayAction);
    run.replayAction();
    // The two frames let the reload take place; after them the old controller's reference is false
    // and the run gives the new one.
    run.Frame();
    run.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(run.state(), GameStates::Idle);
    EXPECT_TRUE(run.game().uIController->StartPanel->activeSelf());
    // The new scene asks for its resource again, which makes two requests in all.
    EXPECT_EQ(run.requestedIds.size(), 2u);
}

TEST(PeekarooGame, LeavingInTheMiddleLetsTheScreenSleepAgain) {
    PeekarooRun run(CountedWords(3));
    ASSERT_NO_FATAL_FAILURE(run.StartToFirstWord());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // Destroying the controller stands for leaving the scene during play. The frame after it lets
    // the teardown run, which has to give the sleep setting back because the game never reached
    // its end.
    engine::Object::Destroy(run.game().gameObject());
    run.Frame();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

TEST(PeekarooGame, TheSceneTurnsTheScreenToLandscape) {
    // Starting from portrait makes the check mean something, since the screen settings are global
    // and may already be landscape.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    PeekarooRun run(CountedWords(1));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
    EXPECT_FALSE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToPortraitUpsideDown());
}

TEST(PeekarooGame, DebugEndingListsEveryWordAsGuessed) {
    for (bool spelling : {false, true}) {
        SCOPED_TRACE(spelling);
        PeekarooRun run(Words({"cat", "dog"}), [spelling](PeekarooGameController* game) { game->spellingMode = spelling; });
        run.game().Play();
        run.game().DebugEnding();
        EXPECT_EQ(run.state(), GameStates::Finish);
        // With spelling on, each word is given both of its results, so two words make four. The
        // ending still shows one row and counts one point for each word.
        EXPECT_EQ(run.game().wordStates.size(), spelling ? 4u : 2u);
        ASSERT_TRUE(run.RunEnding());
        EXPECT_EQ(run.Rows().size(), 2u);
        EXPECT_EQ(run.game().score, 2);
    }
}

TEST(PeekarooGame, DevelopmentKeysWorkOnlyInDevelopment) {
    {
        // A device build: the keys do nothing.
        PeekarooRun run(CountedWords(2));
        run.game().Play();
        run.ui.PressKey(engine::input::KeyCode::D);
        // The key that ends the game is tried before the one that jumps to the first word, and
        // neither may move a build that is not in development.
        EXPECT_NE(run.state(), GameStates::Finish);
        run.ui.PressKey(engine::input::KeyCode::S);
        EXPECT_NE(run.state(), GameStates::Gameplay);
    }

    // The first run is gone with its block, so the two scenes do not stand side by side.
    auto options = PeekarooRun::Options();
    options.runningInDevelopment = true;
    PeekarooRun dev(CountedWords(2), {}, options);
    // Held tilted, the game would wait on the forehead prompt without the keys.
    dev.Tilt(PeekarooRun::kFloor);
    dev.game().Play();
    dev.Frame();
    ASSERT_EQ(dev.state(), GameStates::PlaceOnForehead);
    struct Case {
        engine::input::KeyCode key;
        GameStates state;
    };
    // The cases are steps of one game and not independent: each key is pressed in the state the
    // one before it left. Ending the game comes last because no word can follow it.
    for (const Case& c : {Case{engine::input::KeyCode::A, GameStates::GetReady},
                          Case{engine::input::KeyCode::S, GameStates::Gameplay},
                          Case{engine::input::KeyCode::Z, GameStates::Correct},
                          Case{engine::input::KeyCode::X, GameStates::Pass},
                          Case{engine::input::KeyCode::D, GameStates::Finish}}) {
        SCOPED_TRACE(ToString(c.state));
        dev.ui.PressKey(c.key);
        EXPECT_EQ(dev.state(), c.state);
        // The tilt was needed only to hold the game at the forehead prompt. From here on an
        // upright phone keeps it from adding results of its own.
        dev.Upright();
    }
}

TEST(PeekarooSounds, EveryClipIsAnAudibleToneOfItsOwn) {
    PeekarooRun run(CountedWords(1));
    const auto& clips = *run.game().audioClips;
    const std::vector<std::pair<std::string, std::shared_ptr<engine::media::AudioClip>>> named = {
        {"correct", clips.correct},         {"incorrect", clips.incorrect}, {"countDown", clips.countDown},
        {"timeRunningOut", clips.timeRunningOut}, {"end", clips.end},   {"ready", clips.ready},
        {"tally", clips.tally},             {"peekaroo", clips.peekaroo},   {"spellit", clips.spellit},
        {"peekaroo_es", clips.peekaroo_es}, {"spellit_es", clips.spellit_es},
    };
    std::vector<std::vector<float>> seen;
    for (const auto& [name, clip] : named) {
        // The trace names the clip, because a failed check in this loop would otherwise not tell
        // which of the sounds it was about.
        SCOPED_TRACE(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        EXPECT_GE(clip->Length(), 0.05f);
        EXPECT_LE(clip->Length(), 6.0f) << "the countdown is the longest";
        float peak = 0.0f;
        // The peak is taken over absolute values, since a wave swings both ways. It must be above
        // 0.1 to be heard and no more than 1, the full range of a sample.
        for (float v : clip->Data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        // The samples are compared with those of the clips already seen, and the clip is added
        // afterwards so that it never meets itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), clip->Data()), 0) << "sounds like no other clip";
        seen.push_back(clip->Data());
    }
    // The countdown beeps on each of its five seconds and once more as the first word comes.
    EXPECT_NEAR(clips.countDown->Length(), 5.4f, 0.05f);
}

TEST(PeekarooShuffle, EveryOrderIsEquallyLikely) {
    // A fixed seed makes the counts the same on every run, so the limits below cannot fail by
    // chance.
    engine::Random::InitState(2024);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 6000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> items{1, 2, 3};
        IListExtensions::Shuffle(items);
        ++seen[items];
    }
    // Three items have 3 x 2 x 1 = 6 orders, and the map has one entry for each order that came
    // up, so this proves that none is left out.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // 1000 expected each; a swap with any place would give 5/27 to 4/27 apart.
        EXPECT_GT(count, 880);
        EXPECT_LT(count, 1120);
    }
    // Sizes 0 and 1 have nothing to swap and must come through unharmed. Sorting the result back
    // to 0, 1, 2 and so on shows that no item was lost or doubled.
    for (std::size_t n : {0u, 1u, 2u, 7u}) {
        std::vector<int> items(n);
        for (std::size_t i = 0; i < n; ++i) items[i] = static_cast<int>(i);
        IListExtensions::Shuffle(items);
        std::sort(items.begin(), items.end());
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(items[i], static_cast<int>(i));
    }
    // Each item is followed by a line break, the last one too, so an empty list gives an empty
    // text.
    EXPECT_EQ(IListExtensions::ToString({"cat", "dog"}), "cat\ndog\n");
    EXPECT_EQ(IListExtensions::ToString({}), "");
}

TEST(PeekarooScreenshot, HoldingVSavesNumberedPicturesUnderTheDataFolder) {
    PeekarooRun run(CountedWords(1));
    // The fake platform collects the file paths, so it has to be in place before the key goes
    // down.
    engine::testing::FakePlatform platform;
    // The stored counter is the number of the last picture. From 4, the next two are 5 and 6, and
    // 6 is what remains stored.
    engine::Prefs::Current().SetInt(TakeScreenshot::kCounterKey, 4);
    run.ui.input().KeyDown(engine::input::KeyCode::V);
    run.Frame();
    run.Frame();
    run.ui.input().KeyUp(engine::input::KeyCode::V);
    run.Frame();
    run.Frame();
    const auto& captured = platform.screenCapture->captured();
    // Of the four frames the key is down for two, so two pictures are expected and the frames
    // after the release add none.
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_EQ(captured[0], run.h.dataPath() + "/Screenshots/screenshot5.png");
    EXPECT_EQ(captured[1], run.h.dataPath() + "/Screenshots/screenshot6.png");
    EXPECT_EQ(engine::Prefs::Current().GetInt(TakeScreenshot::kCounterKey), 6);
}

}  // namespace
