/*
 * Plays the game scene through clicks and typed letters and checks what the controller, keys,
 * timer and figure show afterwards. Each run is built from a short list of words;
 * PlayFirstQuestion leads to a running question, Press plays keys, and Seconds carries simulated
 * time over the pause between questions. Time is therefore exact, and checks can sit just before
 * and just after a moment at which something is due. The end of a game is read from the score that
 * NoosleRun records.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "src/data/persistence.h"
#include "src/games/noosle/answer_result.h"
#include "src/games/noosle/key_button.h"
#include "src/games/noosle/noosle.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/loading_widget.h"
#include "tests/src/games/noosle/noosle_run.h"

namespace {

using noosle_test::NoosleRun;
using noosle_test::Resource;
using noosle_test::WordQuestion;
using noosle_test::Words;
using ZeltorKorvo::Noosle::NoosleGameController;

// A scene without keys gives false for either state, so an empty list cannot pass as "all enabled"
// or "all disabled".
bool AllKeys(NoosleGameController& game, bool interactable) {
    for (auto* key : game.Keys()) {
        if (key->IsInteractable() != interactable) return false;
    }
    return !game.Keys().empty();
}

TEST(NoosleGame, TheResourceLeadsThroughTutorialAndInstructionsToTheFirstQuestion) {
    NoosleRun run(Words({"ice cream", "dog"}));
    // Set before the clicks, since the sounds expected below play only with this setting on.
    ZeltorKorvo::Persistence().SetInstructionVolume(true);
    auto& g = run.game();
    EXPECT_EQ(run.requestedIds.size(), 1u);
    EXPECT_TRUE(run.Active("Canvas/Tutorial"));
    EXPECT_FALSE(run.Active("Canvas/GameInstructions"));
    EXPECT_FALSE(run.Active("Canvas/GameUI"));
    EXPECT_FALSE(g.loadingWidget->gameObject()->activeSelf());
    EXPECT_EQ(g.instructionsText->text(), "Guess the animals");

    ASSERT_TRUE(run.ui.Click("Canvas/Tutorial/NextButton"));
    EXPECT_TRUE(run.Active("Canvas/GameInstructions"));
    EXPECT_FALSE(run.Active("Canvas/Tutorial"));
    EXPECT_EQ(g.soundPlayer->clip(), run.resourceSound);
    EXPECT_TRUE(g.soundPlayer->isPlaying());

    ASSERT_TRUE(run.ui.Click("Canvas/GameInstructions/PlayButton"));
    // The instruction sound must stop here, before the question's own sound begins.
    EXPECT_FALSE(g.soundPlayer->isPlaying());
    EXPECT_TRUE(run.Active("Canvas/GameUI"));
    EXPECT_EQ(g.questionText->text(), "Q1");
    // One underscore stands for each letter, while the space stays visible and needs no key.
    EXPECT_EQ(run.Shown(), "___ _____");
    EXPECT_EQ(g.currentAnswer, "ICE CREAM");
    // Only the current question's media are asked for; those of "dog" are not fetched ahead.
    EXPECT_EQ(run.fetched, std::vector<std::string>{"Q1"});
    run.Frame();  // the question's media arrive
    EXPECT_FALSE(g.timer->running) << "the first question starts half a second later";
    // The half second plus one frame of 0.05 s.
    run.Seconds(0.55f);
    EXPECT_TRUE(g.timer->running);
    EXPECT_EQ(g.soundPlayer->clip(), run.questionSound);
    EXPECT_TRUE(g.soundPlayer->isPlaying());
    EXPECT_TRUE(run.Active("Canvas/GameUI/LettersGrid"));
    EXPECT_FALSE(run.Active("Canvas/GameUI/NumbersGrid"));
}

TEST(NoosleGame, PressingCFillsTheSecondPlaceAndTheFirstAfterTheSpace) {
    NoosleRun run(Words({"ice cream", "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    ASSERT_TRUE(run.Press("C"));
    EXPECT_EQ(run.Shown(), "_C_ C____");
    EXPECT_TRUE(g.answerResult->correctAnswer->activeSelf());
    EXPECT_FALSE(run.Key("C")->IsInteractable());
    // A key already pressed cannot be pressed again.
    ASSERT_TRUE(run.Press("C"));
    // The click itself succeeds on a used key, so the unchanged figure is what shows that the
    // press was ignored.
    EXPECT_EQ(g.noosle->showingParts, 0);
    // E fills two places, and only M is still open afterwards; the point comes with the last
    // letter, not earlier.
    for (const char* key : {"I", "E", "R", "A"}) ASSERT_TRUE(run.Press(key));
    EXPECT_EQ(g.score, 0);
    ASSERT_TRUE(run.Press("M"));
    EXPECT_EQ(g.score, 1);
    EXPECT_EQ(g.scoreText->text(), "1");
    EXPECT_EQ(run.Shown(), "ICE CREAM");
}

// One question played by clicking keys; a second question "dog" follows.
struct KeysCase {
    const char* name;
    std::string answer;
    // Pressed in this order; the last one has to end the question, because the test then expects
    // all keys to be disabled.
    std::vector<std::string> keys;
    bool won;
    // The number of wrong presses, which is also the number of parts showing; 6 means the question
    // is lost.
    int parts;
    // The full answer even for a lost question, since losing reveals it.
    std::string shownAtEnd;
};

// GoogleTest finds this function by its name and uses it to print the parameter by its case name.
void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class NoosleGameKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(NoosleGameKeys, AQuestionEndsWonOrLostAndTheNextFollowsTwoSecondsLater) {
    const KeysCase& c = GetParam();
    SCOPED_TRACE(c.name);
    NoosleRun run(Words({c.answer, "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        SCOPED_TRACE(c.keys[i]);
        ASSERT_TRUE(run.Press(c.keys[i]));
        // Checked after each press: a key goes out of use whether it was right or wrong.
        EXPECT_FALSE(run.Key(c.keys[i])->IsInteractable());
    }
    EXPECT_EQ(g.score, c.won ? 1 : 0);
    EXPECT_EQ(g.noosle->showingParts, c.parts);
    EXPECT_EQ(run.Shown(), c.shownAtEnd);
    // Only the flash of the last press counts here, as each new one replaces the one before.
    EXPECT_TRUE(c.won ? g.answerResult->correctAnswer->activeSelf() : g.answerResult->incorrectAnswer->activeSelf());
    EXPECT_TRUE(AllKeys(g, false)) << "no key while the question is over";
    EXPECT_FALSE(g.timer->running);
    // 1.7 s is still inside the pause of two seconds, and the further 0.4 s makes 2.1 s, just past
    // it.
    run.Seconds(1.7f);
    EXPECT_EQ(g.currentQuestionIndex, 0);
    run.Seconds(0.4f);
    ASSERT_EQ(g.currentQuestionIndex, 1);
    EXPECT_EQ(g.questionText->text(), "Q2");
    EXPECT_EQ(run.Shown(), "___");
    EXPECT_EQ(g.noosle->showingParts, 0);
    EXPECT_TRUE(AllKeys(g, true));
    EXPECT_TRUE(g.timer->running) << "later questions start at once";
}

// The cases cover both sides of the limit: five misses (X, Y, Z, Q, W) still allow CAT to be won,
// the sixth loses it. In "it's" the apostrophe has no key and stays open after I, T and S, so only
// six misses end the question. In "árbol" the plain A is a miss and draws one part, because
// accented letters are keys of their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoosleGameKeys,
    ::testing::Values(KeysCase{"five wrong, then the last letters", "cat", {"X", "Y", "Z", "Q", "W", "C", "A", "T"}, true, 5, "CAT"},
                      KeysCase{"six wrong", "cat", {"C", "X", "Y", "Z", "Q", "W", "V"}, false, 6, "CAT"},
                      KeysCase{"an apostrophe no key offers", "it's", {"I", "T", "S", "X", "Y", "Z", "Q", "W", "V"}, false, 6, "IT'S"},
                      KeysCase{"Ñ is its own key", "niño", {"N", "I", "Ñ", "O"}, true, 0, "NIÑO"},
                      KeysCase{"A is not Á", "árbol", {"A", "Á", "R", "B", "O", "L"}, true, 1, "ÁRBOL"},
                      KeysCase{"a digit", "8", {"8"}, true, 0, "8"}));

TEST(NoosleGame, AQuestionThatTimesOutMovesOnWithoutRevealingTheAnswer) {
    NoosleRun run(Words({"cat", "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    ASSERT_TRUE(run.Press("C"));
    // A little under 300 s are left by now, and the clock drops the fraction.
    EXPECT_EQ(g.timer->timerText->text(), "04:59");
    // Quarter-second frames keep the long wait down to 1192 steps.
    run.Seconds(298.0f, 0.25f);
    EXPECT_EQ(g.currentQuestionIndex, 0);
    EXPECT_TRUE(run.Key("A")->IsInteractable());
    // 300.5 s in total: past the limit, but still within the pause before the next question.
    run.Seconds(2.5f, 0.25f);  // the time runs out: the keys go, the answer stays hidden
    EXPECT_FALSE(run.Key("A")->IsInteractable());
    EXPECT_EQ(run.Shown(), "C__");
    // The clock is back at its full time although the old answer is still on screen.
    EXPECT_EQ(g.timer->timerText->text(), "05:00");
    run.Seconds(2.0f, 0.25f);
    ASSERT_EQ(g.currentQuestionIndex, 1);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(run.Shown(), "___");
}

TEST(NoosleGame, TheQuestionTimerStandsStillWhileTheTimeScaleIsZero) {
    NoosleRun run(Words({"cat", "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    const float left = g.timer->currentTime;
    // The time scale is global; NoosleRun's destructor sets it back to 1, so later tests are not
    // frozen.
    engine::Time::SetTimeScale(0.0f);
    // Longer than the 300 s of a question, so a timer that ignored the time scale would have run
    // out.
    run.Seconds(400.0f, 0.25f);
    // Exact comparison of floats is right here: the value must not have been touched at all.
    EXPECT_EQ(g.timer->currentTime, left);
    EXPECT_EQ(g.currentQuestionIndex, 0);
    EXPECT_TRUE(AllKeys(g, true));
}

TEST(NoosleGame, KeysPressedOnTheHiddenGridAreUsableInTheNextQuestion) {
    NoosleRun run(Words({"cat", "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    ASSERT_TRUE(run.Press("5"));  // shows the numbers grid
    EXPECT_TRUE(run.Active("Canvas/GameUI/NumbersGrid"));
    EXPECT_FALSE(run.Active("Canvas/GameUI/LettersGrid"));
    // No answer here holds a 5, so the press counts as a miss.
    EXPECT_EQ(g.noosle->showingParts, 1);
    for (const char* key : {"C", "A", "T"}) ASSERT_TRUE(run.Press(key));  // back on the letters
    ASSERT_EQ(g.score, 1);
    run.Seconds(2.1f);
    ASSERT_EQ(g.currentQuestionIndex, 1);
    EXPECT_FALSE(run.Active("Canvas/GameUI/NumbersGrid"));
    // This key's grid is hidden when the next question starts, so re-enabling the keys must reach
    // inactive objects too.
    EXPECT_TRUE(run.Key("5")->IsInteractable());
    EXPECT_TRUE(run.Key("C")->IsInteractable());
}

TEST(NoosleGame, FourQuestionsWithThreeWonScoreThree) {
    NoosleRun run(Words({"cat", "dog", "owl", "emu"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    // Each row ends its question with its last key: the second has six letters that "dog" lacks,
    // the others spell their word.
    const std::vector<std::vector<std::string>> plays = {
        {"C", "A", "T"}, {"B", "F", "H", "J", "K", "L"}, {"O", "W", "L"}, {"E", "M", "U"}};
    for (std::size_t q = 0; q < plays.size(); ++q) {
        SCOPED_TRACE(q);
        ASSERT_EQ(g.currentQuestionIndex, static_cast<int>(q));
        for (const auto& key : plays[q]) ASSERT_TRUE(run.Press(key));
        // Carries the game over the two-second pause, to the next question or, after the last, to
        // the recorded score.
        run.Seconds(2.1f);
    }
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 3);
    EXPECT_EQ(run.score->number_of_questions, 4);
    EXPECT_EQ(run.score->number_of_correct_answers, 3);
    EXPECT_FALSE(run.Active("Canvas/GameUI"));
    EXPECT_FALSE(g.timer->running);
}

TEST(NoosleGame, ReplayStartsOverFromTheTutorialWithoutLoadingTheResourceAgain) {
    NoosleRun run(Words({"cat"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    // Leaves a drawn part and a used key behind, which the replay has to clear.
    ASSERT_TRUE(run.Press("5"));
    for (const char* key : {"C", "A", "T"}) ASSERT_TRUE(run.Press(key));
    run.Seconds(2.1f);
    ASSERT_TRUE(run.score.has_value());
    ASSERT_EQ(run.score->score, 1);
    // Calling an empty std::function would throw, so the test stops here if no action was handed
    // over.
    ASSERT_TRUE(run.replayAction);
    run.replayAction();
    run.Frame();
    EXPECT_TRUE(run.Active("Canvas/Tutorial"));
    EXPECT_FALSE(run.Active("Canvas/GameInstructions"));
    EXPECT_FALSE(run.Active("Canvas/GameUI"));
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.scoreText->text(), "0");
    EXPECT_EQ(g.currentQuestionIndex, 0);
    // Still the one request from the first start: the replay reuses the resource already loaded.
    EXPECT_EQ(run.requestedIds.size(), 1u);
    EXPECT_EQ(g.timer->timerText->text(), "05:00");
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    EXPECT_TRUE(run.Active("Canvas/GameUI/LettersGrid"));
    EXPECT_FALSE(run.Active("Canvas/GameUI/NumbersGrid"));
    EXPECT_EQ(g.questionText->text(), "Q1");
    EXPECT_EQ(run.Shown(), "___");
    EXPECT_TRUE(AllKeys(g, true));
    // Cleared so that the value found below can only come from the second game.
    run.score.reset();
    for (const char* key : {"X", "Y", "Z", "Q", "W", "V"}) ASSERT_TRUE(run.Press(key));
    run.Seconds(2.1f);
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 0);
    EXPECT_EQ(run.score->number_of_questions, 1);
}

// The scene's own replay button, pressed while a finished question waits to move on:
// the restarted game stays on its tutorial screen.
TEST(NoosleGame, TheReplayButtonDuringTheWaitForTheNextQuestionStaysOnTheTutorial) {
    NoosleRun run(Words({"cat", "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    // The win starts the pause of two seconds that the replay then interrupts.
    for (const char* key : {"C", "A", "T"}) ASSERT_TRUE(run.Press(key));
    ASSERT_TRUE(run.ui.Click("Canvas/GameUI/ReplayButton"));
    // Longer than the pause, so a move to the next question that was still pending would have
    // happened by now.
    run.Seconds(3.0f);
    EXPECT_TRUE(run.Active("Canvas/Tutorial"));
    EXPECT_FALSE(run.Active("Canvas/GameUI"));
    EXPECT_EQ(g.currentQuestionIndex, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_FALSE(g.timer->running);
    // One fetch, for the first question: the second was never begun.
    EXPECT_EQ(run.fetched.size(), 1u);
    EXPECT_FALSE(run.score.has_value());
}

TEST(NoosleGame, AResourceWithNothingToGuessShowsResourceIsEmpty) {
    Resource none = Words({});
    Resource answerless = Words({});
    // A question with no answers and one whose only answer is a blank both count as having nothing
    // to guess.
    answerless.questions = {WordQuestion("Q1", {}), WordQuestion("Q2", {" "})};
    // The empty resource and the one with only unusable questions must end on the same popup.
    for (const Resource& r : {none, answerless}) {
        SCOPED_TRACE(r.questions.size());
        NoosleRun run(r);
        auto& g = run.game();
        ASSERT_TRUE(run.Active("Canvas/PopUpMessage"));
        EXPECT_EQ(g.popUpMessage->messageString, "Resource is Empty");
        EXPECT_EQ(g.popUpMessage->buttonString, "EXIT");
        EXPECT_FALSE(run.Active("Canvas/Tutorial"));
        EXPECT_FALSE(g.loadingWidget->gameObject()->activeSelf());
        ASSERT_TRUE(run.ui.Click("Canvas/PopUpMessage/Panel/Button"));
        EXPECT_EQ(run.exits, 1);
    }
}

TEST(NoosleGame, AQuestionWithoutAnAnswerIsLeftOut) {
    Resource r = Words({});
    r.questions = {WordQuestion("No answer", {}), WordQuestion("Q2", {"cat"})};
    NoosleRun run(r);
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    EXPECT_EQ(g.questionText->text(), "Q2");
    for (const char* key : {"C", "A", "T"}) ASSERT_TRUE(run.Press(key));
    run.Seconds(2.1f);
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.score->score, 1);
    // The completion counts both questions of the resource, the one left out too.
    EXPECT_EQ(run.score->number_of_questions, 2);
    EXPECT_EQ(run.score->number_of_correct_answers, 1);
    // Media are not requested for the question that was left out.
    EXPECT_EQ(run.fetched, std::vector<std::string>{"Q2"});
}

TEST(NoosleGame, LettersTypedOnAKeyboardPressTheirKeys) {
    NoosleRun run(Words({"niño", "dog"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    auto& g = run.game();
    run.ui.input().TypeText("ñ");
    run.Frame();
    run.Frame();
    // Typed in lower case, the letter still reaches its upper-case key.
    EXPECT_EQ(run.Shown(), "__Ñ_");
    EXPECT_FALSE(run.Key("Ñ")->IsInteractable());
    run.ui.input().TypeText("ñx");  // a used key stays used; the wrong one counts
    run.Frame();
    run.Frame();
    EXPECT_EQ(g.noosle->showingParts, 1);
    // The three remaining letters come in one piece of text, and each must press its key for the
    // question to be won.
    run.ui.input().TypeText("nio");
    run.Frame();
    run.Frame();
    EXPECT_EQ(g.score, 1);
}

TEST(NoosleGame, ExitShowsTheExitingWidgetAndLeaves) {
    NoosleRun run(Words({"cat"}));
    ASSERT_NO_FATAL_FAILURE(run.PlayFirstQuestion());
    ASSERT_TRUE(run.ui.Click("Canvas/GameUI/ExitButton"));
    EXPECT_EQ(run.exits, 1);
    // The widget stays up because the exit action of this run only counts calls and leaves the
    // scene in place.
    EXPECT_TRUE(run.game().loadingWidget->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST(NoosleGame, WithTheInstructionSoundSwitchedOffNoSoundPlays) {
    NoosleRun run(Words({"cat"}));
    // Changed after the scene has loaded, so the setting has to be read when a sound is due, not
    // at loading.
    ZeltorKorvo::Persistence().SetInstructionVolume(false);
    ASSERT_TRUE(run.ui.Click("Canvas/Tutorial/NextButton"));
    EXPECT_FALSE(run.game().soundPlayer->isPlaying());
    ASSERT_TRUE(run.ui.Click("Canvas/GameInstructions/PlayButton"));
    run.Frame();
    // Past the half-second delay: the question runs as usual, only silently.
    run.Seconds(0.6f);
    EXPECT_TRUE(run.game().timer->running);
    EXPECT_FALSE(run.game().soundPlayer->isPlaying());
}

}  // namespace

namespace {

// The answer is upper-cased, so a key with a lower-case character could never be right.
TEST(NoosleScene, EveryKeyCarriesOneUpperCaseCharacterOnceAndShowsIt) {
    NoosleRun run(Words({"cat"}));
    std::set<std::string> seen;
    const auto keys = run.game().Keys();
    // Equal sizes show that the scene built a key for each listed character and no others.
    ASSERT_EQ(keys.size(), ZeltorKorvo::Noosle::NoosleScene::LetterKeys().size() +
                               ZeltorKorvo::Noosle::NoosleScene::NumberKeys().size());
    for (auto* key : keys) {
        SCOPED_TRACE(key->character);
        // Length counts characters, not bytes; "Ñ" takes two bytes but is one character.
        EXPECT_EQ(engine::text::Utf8::Length(key->character), 1u);
        EXPECT_EQ(engine::text::TextCase::ToUpper(key->character), key->character);
        EXPECT_TRUE(seen.insert(key->character).second) << "twice";
        EXPECT_EQ(key->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->text(), key->character);
    }
    // Samples the ends of the letters and digits and names the accented letters, without which
    // some Spanish answers could not be completed.
    for (const char* needed : {"A", "Z", "Ñ", "Á", "É", "Í", "Ó", "Ú", "Ü", "0", "9"}) EXPECT_EQ(seen.count(needed), 1u) << needed;
}

}  // namespace
