/*
 * Drives the game manager without the app around it: a run object supplies a resource, clicks
 * through the screens and records popups, leaderboards, the score, exits and reloads for the tests
 * to compare. Early tests play whole races and walk the screens; later ones reach a phase and then
 * set karts, tokens or counters by hand to check one rule. Time scale, listener volume and the
 * saved sound switches live outside any one game, so several tests check that they are restored or
 * set them before use. The last test inspects the generated sound clips with no game at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/testing/log_capture.h"
#include "engine/prefs/prefs.h"
#include "engine/media/audio_listener.h"
#include "engine/media/audio_source.h"
#include "engine/render/text_mesh.h"
#include "src/data/persistence.h"
#include "src/core/localization_manger.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_sounds.h"
#include "src/games/kartlane/race_rules.h"
#include "tests/src/games/kartlane/kartlane_run.h"

namespace {

using namespace kartlane_test;
using ZeltorKorvo::Kartlane::RaceRules;

// Plays a full race and checks the totals at its end. Two questions give 35 for numSegs, 79
// segments and two legs, and each question shows one popup with its number in the title.
TEST(KartlaneGame, ARaceCatchingRightTokensCountsEveryQuestionAndScoresThePlace) {
    KartlaneRun run(Sums(2));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    EXPECT_EQ(g.track.numSegs, 35);
    EXPECT_EQ(g.track.segs.size(), 79u);
    ASSERT_EQ(g.AICars.size(), 7u);
    // Seeded with the player's number, so an insert that reports a duplicate catches a clash
    // between two computer karts as well as one with the player.
    std::set<std::string> numbers{g.playerCarNum};
    for (auto* ai : g.AICars) {
        EXPECT_TRUE(numbers.insert(ZeltorKorvo::Kartlane::KartArt::NumberOf(ai->gameObject())->text).second);
    }
    // The player starts last, behind all seven computer karts.
    EXPECT_EQ(g.GetPolePosition(), 8);
    ASSERT_NO_FATAL_FAILURE(run.Drive(true));
    ASSERT_EQ(run.leaderboards, 1);
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.popups, 2);
    ASSERT_EQ(run.popupTitles.size(), 2u);
    EXPECT_EQ(run.popupTitles[0], LocalizationManger::Localize("question_number") + "1");
    EXPECT_EQ(run.popupTitles[1], LocalizationManger::Localize("question_number") + "2");
    EXPECT_EQ(g.tunnelEvents, 1);
    EXPECT_EQ(run.score->number_of_questions, 2);
    EXPECT_EQ(run.score->number_of_correct_answers, 2);
    EXPECT_EQ(run.score->score, RaceRules::PlaceBonus(g.GetPolePosition()));
    EXPECT_EQ(g.finalPlace->text(), RaceRules::PlaceText(g.GetPolePosition()));
    EXPECT_TRUE(run.Active("Canvas/EndPanel"));
    // The hand-off runs once though the race stays over; meanwhile the camera circles
    // the kart and turns to it.
    const engine::Vector3 cameraBefore = g.mainCamera->transform()->position();
    for (int i = 0; i < 30; ++i) run.Frame();
    EXPECT_EQ(run.leaderboards, 1);
    const engine::Vector3 camera = g.mainCamera->transform()->position();
    // A squared distance above 1 means that the camera has moved more than one unit in the 30
    // frames.
    EXPECT_GT((camera - cameraBefore).SqrMagnitude(), 1.0f);
    engine::Vector3 toKart = g.playerKart->transform()->position() - camera;
    // Scaled to length 1, so that its product with the forward vector is the cosine of the angle
    // between them. More than 0.9 means that the camera looks at the kart to within about 26
    // degrees.
    toKart = toKart * (1.0f / toKart.Magnitude());
    const engine::Vector3 forward = g.mainCamera->transform()->forward();
    EXPECT_GT(forward.x * toKart.x + forward.y * toKart.y + forward.z * toKart.z, 0.9f);
    // The leaderboard is handed its replay and exit actions; each is called here once and must
    // reach its own counter.
    run.replayAction();
    EXPECT_EQ(run.reloads, 1);
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
    EXPECT_NE(engine::Prefs::Current().GetInt("KLNativeResX"), 0);
    EXPECT_NE(engine::Prefs::Current().GetInt("KLNativeResY"), 0);
}

// Wrong tokens leave the correct count at 0, yet the popup still appears, the question is still
// part of the total and the score is still the bonus for the place.
TEST(KartlaneGame, ARaceThroughWrongTokensCountsNoQuestion) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    ASSERT_NO_FATAL_FAILURE(run.Drive(false));
    ASSERT_TRUE(run.score.has_value());
    EXPECT_EQ(run.popups, 1);
    EXPECT_EQ(run.score->number_of_questions, 1);
    EXPECT_EQ(run.score->number_of_correct_answers, 0);
    EXPECT_EQ(run.score->score, RaceRules::PlaceBonus(run.game().GetPolePosition()));
    EXPECT_GT(run.game().GetPolePosition(), 1) << "spinning out all race long, the leaders stay ahead";
}

TEST(KartlaneGame, TheQuestionPopupStopsTimeAndTheCountdownSaysReadySetGo) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    // Collects the distinct texts seen over the frames, so a word that stays up for many frames
    // counts once, and a missing or additional word fails the comparison.
    std::set<std::string> words;
    for (int f = 0; f < 200 && g.phase == GameManager::Phase::Countdown; ++f) {
        run.Frame();
        words.insert(g.countdownText->text());
    }
    EXPECT_EQ(words, (std::set<std::string>{LocalizationManger::Localize("rsg_ready"), LocalizationManger::Localize("rsg_set"),
                                            LocalizationManger::Localize("rsg_go")}));
    ASSERT_EQ(g.phase, GameManager::Phase::Question);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float z = g.PlayerZ();
    for (int i = 0; i < 10; ++i) run.Frame();
    // Exact equality is right here: at a time scale of 0 the kart must not move at all.
    EXPECT_EQ(g.PlayerZ(), z);
    // Rows: one per answer.
    EXPECT_TRUE(run.Active("Canvas/QuestionPopup/RowD"));
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    for (int i = 0; i < 10; ++i) run.Frame();
    EXPECT_GT(g.PlayerZ(), z);
    // Pausing stops it again and resuming restores it.
    ASSERT_TRUE(run.ui.Click("Canvas/PauseButton"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Enter, either key, is the continue of the "Question N" popup, as a click on it is.
TEST(KartlaneGame, EnterPressesTheQuestionPopupsContinue) {
    // Each key gets its own run, since the first question's popup can be dismissed only once.
    for (const auto key : {engine::input::KeyCode::Return, engine::input::KeyCode::KeypadEnter}) {
        SCOPED_TRACE(static_cast<int>(key));
        KartlaneRun run(Sums(1));
        ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
        GameManager& g = run.game();
        for (int f = 0; f < 200 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
        ASSERT_EQ(g.phase, GameManager::Phase::Question);
        run.Settle(0.5f);
        ASSERT_TRUE(run.Active("Canvas/QuestionPopup/ContinueButton"));
        EXPECT_EQ(g.popupTitle->text(), LocalizationManger::Localize("question_number") + "1");
        const float z = g.PlayerZ();
        run.ui.PressKey(key);
        EXPECT_EQ(g.phase, GameManager::Phase::Racing);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        run.Settle(1.0f);
        EXPECT_FALSE(run.Active("Canvas/QuestionPopup")) << "the popup has gone";
        EXPECT_GT(g.PlayerZ(), z) << "the race goes on";
    }
}

// The time scale belongs to the engine, not to the race, so an exit that left it at 0 would freeze
// whatever comes next. Leaving must also not open the leaderboard.
TEST(KartlaneGame, ThePauseMenusExitLeavesTheRaceWithTimeRunningAgain) {
    KartlaneRun run(Sums(2));
    ASSERT_NO_FATAL_FAILURE(run.ToRacing());
    for (int i = 0; i < 10; ++i) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/PauseButton"));
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(run.exits, 0);
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/ExitButton"));
    EXPECT_EQ(run.exits, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(run.leaderboards, 0) << "leaving is no finish";
}

// The lanes lie at -7.5, 0 and 7.5. A second press to the left at the edge changes nothing, and
// each later press or swipe moves by exactly one lane.
TEST(KartlaneGame, OneKeyPressChangesOneLaneAndASwipeToo) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToRacing());
    GameManager& g = run.game();
    run.ui.PressKey(engine::input::KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(g.kart.targetX, -7.5f);
    run.ui.PressKey(engine::input::KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(g.kart.targetX, -7.5f);
    // Held down, the right arrow moves one lane only.
    run.h.StepFrame();
    run.ui.PressKey(engine::input::KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(g.kart.targetX, 0.0f);
    const float w = static_cast<float>(engine::Screen::width()), hgt = static_cast<float>(engine::Screen::height());
    // 120 across against 10 up counts as a swipe to the right; the later drag, 20 across against
    // 150 up, does not.
    run.ui.Drag({w * 0.5f, hgt * 0.5f}, {w * 0.5f + 120.0f, hgt * 0.5f + 10.0f}, 1);
    EXPECT_FLOAT_EQ(g.kart.targetX, 7.5f);
    // A drag that is mostly upwards is no swipe.
    run.ui.Drag({w * 0.5f, hgt * 0.5f}, {w * 0.5f - 20.0f, hgt * 0.5f + 150.0f}, 1);
    EXPECT_FLOAT_EQ(g.kart.targetX, 7.5f);
}

// There are two ways to be empty: no questions at all, or questions of which none has a right
// answer. Both must end in the message, with the customisation hidden and the button leaving the
// game.
TEST(KartlaneGame, AResourceWithoutPlayableQuestionsSaysResourceIsEmpty) {
    Resource empty = Sums(0);
    Resource noRight = Sums(0);
    noRight.questions.push_back(Ask("Which?", {{"a", false}, {"b", false}}));
    for (const Resource& r : {empty, noRight}) {
        KartlaneRun run(r);
        EXPECT_EQ(run.game().phase, GameManager::Phase::Empty);
        ASSERT_TRUE(run.Active("Canvas/PopUpMessage"));
        EXPECT_EQ(run.game().popUpMessage->messageString, "Resource is Empty");
        EXPECT_FALSE(run.Active("Canvas/Customisation"));
        ASSERT_TRUE(run.ui.Click("Canvas/PopUpMessage/Panel/Button"));
        EXPECT_EQ(run.exits, 1);
    }
}

TEST(KartlaneGame, AQuestionWithoutARightAnswerIsLeftOut) {
    Resource r = Sums(2);
    // Inserted between two good questions, so the filter has to drop one from the middle; both the
    // question count and the number of legs come out as 2.
    r.questions.insert(r.questions.begin() + 1, Ask("None", {{"x", false}}));
    KartlaneRun run(r);
    EXPECT_EQ(run.game().NumQuestions(), 2);
    EXPECT_EQ(run.game().track.totalLegs, 2);
}

// The second argument keeps the resource from being delivered, so the game has to give up by
// itself, log the error and show the message.
TEST(KartlaneGame, AResourceThatNeverArrivesEndsInAMessage) {
    KartlaneRun run(Sums(1), false);
    run.h.ExpectLog(engine::LogLevel::Error, "Kartlane: the resource did not arrive");
    // Limited to 1200 frames, so a wait that never times out fails the phase check instead of
    // hanging.
    for (int f = 0; f < 40 * 30 && run.game().phase == GameManager::Phase::Loading; ++f) run.Frame();
    EXPECT_EQ(run.game().phase, GameManager::Phase::Empty);
    EXPECT_TRUE(run.Active("Canvas/PopUpMessage"));
    ASSERT_TRUE(run.ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_EQ(run.exits, 1);
}

// From the number page Back returns to the colour page without leaving; from there it exits. The
// run merely counts the exit, so the phase is still Customising afterwards.
TEST(KartlaneGame, BackStepsThroughThePagesAndFromTheFirstLeavesTheGame) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    ASSERT_TRUE(run.Active("Canvas/Customisation/NumberPage"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/BackButton"));
    EXPECT_TRUE(run.Active("Canvas/Customisation/ColorPage"));
    EXPECT_EQ(run.exits, 0);
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/BackButton"));
    EXPECT_EQ(run.exits, 1);
    EXPECT_EQ(g.phase, GameManager::Phase::Customising);
}

TEST(KartlaneGame, FewColoursAndEyesAreReusedAndTheChoicesShowOnTheKart) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    // Cut down before the customisation begins, leaving fewer colours and eyes than the seven
    // computer karts need, so they have to share.
    g.CarColors.resize(3);
    g.CarEyes.resize(2);
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ColorPage/Color_1"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    run.Settle(0.5f);
    // Tens and ones step separately: from 01, one ten up gives 11 and one unit down gives 10.
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NumberPage/TensUp"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NumberPage/OnesDown"));
    EXPECT_EQ(g.carNumberText->text(), "10");
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
    ASSERT_EQ(g.AICars.size(), 7u);
    EXPECT_EQ(g.playerCarNum, "10");
    EXPECT_EQ(g.CarColors.size(), 2u);  // the player's colour is taken out
}

}  // namespace

namespace {

using namespace kartlane_test;

// The first start wins: a repeated start and one with another number are both refused, and profile
// stays 3. The rest checks the limits of the lane target and the course of a spin.
TEST(KartlaneGame, AKartRunsOneBehaviourRoutineHoweverOftenItIsTouched) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    ASSERT_EQ(g.AICars.size(), 7u);
    auto* ai = g.AICars[1];  // car 2 runs the third routine
    EXPECT_EQ(ZeltorKorvo::Kartlane::RaceRules::BehaviorFor(ai->carNumber), 3);
    EXPECT_TRUE(ai->StartProfile(3));
    EXPECT_FALSE(ai->StartProfile(3));
    EXPECT_FALSE(ai->StartProfile(6));
    EXPECT_EQ(ai->profile, 3);
    // Its lane target stays on the track whatever it is asked.
    for (int i = 0; i < 5; ++i) ai->MoveRight();
    EXPECT_FLOAT_EQ(ai->targetX, 7.5f);
    for (int i = 0; i < 5; ++i) ai->MoveLeft();
    EXPECT_FLOAT_EQ(ai->targetX, -7.5f);
    // A spinning kart ignores lane requests, slows to 20 and is back at its speed after it.
    ai->speed = ai->defaultSpeed = 25.0f;
    ai->StartSlowDown();
    ai->direction = 1;
    // One second of steps: the speed has come down to 20 and the lane request has had no effect.
    // The three further seconds below are enough for the spin to end and the speed to return.
    for (int i = 0; i < 10; ++i) ai->Step(0.1f, false);
    EXPECT_FLOAT_EQ(ai->targetX, -7.5f);
    EXPECT_FLOAT_EQ(ai->speed, 20.0f);
    for (int i = 0; i < 30; ++i) ai->Step(0.1f, false);
    EXPECT_FALSE(ai->isSpinout);
    EXPECT_FLOAT_EQ(ai->speed, ai->defaultSpeed);
}

}  // namespace

namespace {

using namespace kartlane_test;

// Checks that a contact spins the kart behind and spares the one in front, and that a contact
// which continues is not taken as a new one.
TEST(KartlaneGame, AComputerKartRunningIntoAnotherFromBehindSpinsOnlyTheOne) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    // Car 1 is put 8 behind car 4 in the same lane, far ahead of the player.
    auto* front = g.AICars[3];
    auto* back = g.AICars[0];
    const auto at = front->transform()->position();
    back->transform()->SetPosition({at.x, at.y, at.z - 8.0f});
    // The lane targets are moved along with the kart; otherwise it would steer back towards its
    // old lane and might miss the contact.
    back->targetX = back->prevX = at.x;
    run.Frame();
    EXPECT_TRUE(back->isSpinout != front->isSpinout) << "one of the two spins out";
    EXPECT_TRUE(back->isSpinout);  // the kart that ran into the other spins
    // Still touching: the contact is not counted again.
    back->isSpinout = false;
    back->StopSlowDown();
    back->transform()->SetPosition({at.x, at.y, front->transform()->position().z - 8.0f});
    run.Frame();
    EXPECT_FALSE(back->isSpinout);
}

}  // namespace

namespace {

using namespace kartlane_test;

TEST(KartlaneGame, ARightTokenBoostsWithSparksAndAWrongOneSpinsTheKartOut) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    // Made by hand rather than taken from the track, so the test chooses the moment of contact and
    // need not steer.
    ZeltorKorvo::Kartlane::AnswerToken right;
    right.isCorrect = true;
    g.CollectToken(right);
    EXPECT_EQ(g.timesQuestionWasAnsweredCorrectly, 1);
    // The first call marks the token as collected, so the second leaves the count at 1.
    g.CollectToken(right);  // a token is collected once
    EXPECT_EQ(g.timesQuestionWasAnsweredCorrectly, 1);
    // The boost builds up over frames; after ten the speed has reached 40 and sparks exist.
    for (int i = 0; i < 10; ++i) run.Frame();
    EXPECT_FLOAT_EQ(g.kart.speed, 40.0f);
    EXPECT_FLOAT_EQ(g.boostParticles->emission.rateOverDistance, 5.0f);
    EXPECT_GT(g.boostParticles->particles().size(), 0u);
    // A new token is not correct unless it is marked so, which makes this the wrong one. It ends
    // the boost at once and starts the spin.
    ZeltorKorvo::Kartlane::AnswerToken wrong;
    g.CollectToken(wrong);
    EXPECT_FALSE(g.kart.isBoost);
    EXPECT_TRUE(g.kart.isWrong);
    // The spark rate follows the kart's state at the next frame, so it is read only after one has
    // run.
    run.Frame();
    EXPECT_FLOAT_EQ(g.boostParticles->emission.rateOverDistance, 0.0f);
    EXPECT_LT(g.kart.speed, 40.0f);
}

}  // namespace

namespace {

using namespace kartlane_test;

// The hand-off for a race whose questions were counted as `counted` before the last leg
// closes with `lastTally` right tokens, finished with `ahead` computer karts in front.
GeneralScore Finish(int questions, int counted, int lastTally, int ahead) {
    KartlaneRun run(Sums(questions));
    // Non-fatal checks, because a function that returns a value cannot use the fatal ones.
    EXPECT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    EXPECT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    // The index counts from 0, so questions - 1 is the last leg, the one that the end of the race
    // closes.
    g.currentQuestionNum = questions - 1;
    g.numberOfCorrectAnswers = counted;
    g.timesQuestionWasAnsweredCorrectly = lastTally;
    const float z = g.PlayerZ();
    for (int i = 0; i < 7; ++i) {
        auto* ai = g.AICars[static_cast<std::size_t>(i)];
        const auto p = ai->transform()->position();
        // Level with the player counts as behind.
        ai->transform()->SetPosition({p.x, p.y, i < ahead ? z + 400.0f : (i == ahead ? z : z - 400.0f)});
        // Stopped completely, so the one frame below cannot change the order just set up.
        ai->speed = 0.0f;
        ai->defaultSpeed = 0.0f;
    }
    // Set directly, so the next frame does the hand-off without a drive to the finish.
    g.isGameOver = true;
    run.Frame();
    EXPECT_EQ(run.leaderboards, 1);
    // If no score was handed over, a default one is returned and the caller's comparisons show the
    // failure.
    return run.score.value_or(GeneralScore{});
}

// The first four values are the state before the finish, the last two the expected result.
struct ScoreCase {
    int questions, counted, lastTally, ahead;
    int score, correct;
};

class KartlaneScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(KartlaneScore, TheScoreIsThePlaceBonusAndTheCountedLegs) {
    const ScoreCase& c = GetParam();
    // Packs questions and karts ahead into one number that differs between the cases, such as 301
    // for three questions and one kart ahead.
    SCOPED_TRACE(c.questions * 100 + c.ahead);
    const GeneralScore s = Finish(c.questions, c.counted, c.lastTally, c.ahead);
    EXPECT_EQ(s.score, c.score);
    EXPECT_EQ(s.number_of_questions, c.questions);
    EXPECT_EQ(s.number_of_correct_answers, c.correct);
}

// The last leg counts from a tally of 5: one counted leg and 5 make 2, while one and 4 stay at 1.
// The score starts at 100 for first place and falls by 10 a place to 70 for fourth, and eighth
// place still gets 70.
INSTANTIATE_TEST_SUITE_P(Cases, KartlaneScore,
                         ::testing::Values(ScoreCase{3, 1, 5, 1, 90, 2},  // three questions, two counted, second place
                                           ScoreCase{3, 1, 4, 0, 100, 1}, ScoreCase{1, 0, 5, 2, 80, 1},
                                           ScoreCase{5, 4, 6, 3, 70, 5}, ScoreCase{2, 0, 0, 7, 70, 0}));

}  // namespace

namespace {

using namespace kartlane_test;

// Gives one text for a missing source, a stopped one and one without a clip, so silence can be
// compared like a clip name.
std::string Playing(const engine::Ref<engine::media::AudioSource>& source) {
    return source && source->isPlaying() && source->clip() ? source->clip()->name : std::string("(silent)");
}

// To the race with the music and effect switches as given; returns after the first popup.
void RaceWithSwitches(KartlaneRun& run, bool music, bool effects) {
    // The switches are saved settings, so both are written on every call; otherwise a value left
    // by an earlier run would decide what is heard.
    ZeltorKorvo::Persistence switches;
    switches.SetMusicVolume(music);
    switches.SetSFXVolume(effects);
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    // The music waits until the race itself, so the countdown has none even with the switch on.
    EXPECT_EQ(Playing(g.audio->musicPlayer), "(silent)");
    EXPECT_EQ(Playing(g.audio->countdownStartPlayer), effects ? "sfx_countdownStart" : "(silent)");
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
}

// The two blocks end each run before the next begins, so the second starts with its own game and
// with both switches off.
TEST(KartlaneGame, TheMusicAndEffectsFollowTheRaceAndTheUsersSwitches) {
    {
        KartlaneRun run(Sums(1));
        ASSERT_NO_FATAL_FAILURE(RaceWithSwitches(run, true, true));
        GameManager& g = run.game();
        EXPECT_EQ(Playing(g.audio->musicPlayer), "mus_bgMain");
        ZeltorKorvo::Kartlane::AnswerToken right;
        right.isCorrect = true;
        g.CollectToken(right);
        EXPECT_EQ(Playing(g.audio->boostPlayer), "sfx_boost");
        ZeltorKorvo::Kartlane::AnswerToken wrong;
        g.CollectToken(wrong);
        EXPECT_EQ(Playing(g.audio->spinoutPlayer), "sfx_spinout");
        // The spin-out replaces the boost, so its sound has to stop as well.
        EXPECT_EQ(Playing(g.audio->boostPlayer), "(silent)");
        g.isGameOver = true;
        // One frame after the race is over the victory music takes the place of the race music,
        // and the spin-out sound is cut.
        run.Frame();
        EXPECT_EQ(Playing(g.audio->musicPlayer), "mus_victory");
        EXPECT_EQ(Playing(g.audio->spinoutPlayer), "(silent)");
        // The mute switch of the pause menu silences everything and back.
        g.MuteSound();
        EXPECT_EQ(engine::media::AudioListener::volume(), 0.0f);
        // The same call switches back. The volume belongs to the listener rather than to this
        // game, so it must end at 1 again.
        g.MuteSound();
        EXPECT_EQ(engine::media::AudioListener::volume(), 1.0f);
    }
    {
        KartlaneRun run(Sums(1));
        ASSERT_NO_FATAL_FAILURE(RaceWithSwitches(run, false, false));
        GameManager& g = run.game();
        EXPECT_EQ(Playing(g.audio->musicPlayer), "(silent)");
        ZeltorKorvo::Kartlane::AnswerToken right;
        right.isCorrect = true;
        g.CollectToken(right);
        EXPECT_EQ(Playing(g.audio->boostPlayer), "(silent)");
        // Turning the effects off silences the boost but must not take the boost itself away.
        EXPECT_TRUE(g.kart.isBoost);
    }
}

// The sounds are made when first played, to lengths given beforehand: each is sound up
// to its end, neither cut short nor padded with silence.
TEST(KartlaneSounds, EveryClipIsMadeToItsWholeLengthAndIsHeard) {
    engine::testing::LogCapture log;  // a clip made longer than it was given says so
    const auto clips = ZeltorKorvo::Kartlane::KartlaneSounds::Make();
    EXPECT_EQ(clips.size(), 8u);
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        const std::vector<float>& samples = clip->Data();
        // The length a clip announces must equal the number of samples it really holds.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(clip->Samples()));
        float peak = 0.0f, tail = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::fabs(samples[i]));
            // Looks at the last twentieth: with 44100 samples that is from index 41895 on.
            // Multiplying before dividing keeps the integer arithmetic exact for such lengths.
            if (i >= samples.size() * 19 / 20) tail = std::max(tail, std::fabs(samples[i]));
        }
        EXPECT_GT(peak, 0.1f);
        // Samples range from -1 to 1, so a higher peak would be distorted in playback.
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(tail, 0.0f) << "ends in silence: its length was given too long";
    }
    // The message is built only when the check fails, and then there is at least one entry to
    // read.
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
}

}  // namespace
