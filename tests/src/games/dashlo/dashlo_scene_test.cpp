/*
 * Plays the scene through its keys, buttons and pointer and checks what a player would notice:
 * steering, the question panel, pausing, sound and vibration choices, boost, lost lives, failed
 * loading and the opening camera. A test builds a DashloRun, loads it, goes as far as the first
 * question or the end of the game, and then reads the live objects. Since sound level, time scale
 * and services are global, the fixture and the run's destructor put back what a test may have
 * changed. Waits are counted in frames of 1/12 s, so limits and tolerances follow from that step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/media/audio_listener.h"
#include "engine/platform/services.h"
#include "engine/testing/fake_platform_vibration.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/dashlo/camera_shake.h"
#include "src/games/dashlo/health_container.h"
#include "src/games/dashlo/session_sound_setting.h"
#include "src/games/dashlo/static_sound_library.h"
#include "src/games/dashlo/vibration_manager.h"
#include "src/games/shell/pop_up_message.h"
#include "tests/src/games/dashlo/dashlo_run.h"

namespace {

using namespace dashlo_test;
using engine::input::KeyCode;
using ZeltorKorvo::Dashlo::SessionSoundSetting;

// Within this unnamed namespace the name means the fixture and hides the scene class of the same
// name that comes in through dashlo_test. The second unnamed namespace below is the same one, so
// its test uses this fixture too.
class DashloScene : public ::testing::Test {
protected:
    // The level is static and outlives a run, so a test that mutes the game would otherwise
    // silence the ones after it.
    void SetUp() override { SessionSoundSetting::volumeLevel = 1.0f; }
    void TearDown() override {
        SessionSoundSetting::volumeLevel = 1.0f;
        engine::media::AudioListener::SetVolume(1.0f);
        engine::media::AudioListener::SetPause(false);
    }

    // Plays until the first wall has opened question 0 and the panel was dismissed.
    static void ToFirstQuestion(DashloRun& run) {
        ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
        // Drive and not Frame, because the driver counts the question and dismisses its panel. The
        // limit of 400 frames is about 33 s; if no wall comes by then, the next assertion stops
        // the test.
        for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
        ASSERT_EQ(run.questionsSeen, 1);
        run.Seconds(0.6f);  // the input steers again half a second after the panel
    }

    static void Tap(DashloRun& run, KeyCode key) {
        run.ui.input().KeyDown(key);
        run.Frame();
        run.ui.input().KeyUp(key);
        // The second frame lets the game see the key released. Without it, two taps in a row could
        // look like one held key.
        run.Frame();
    }
};

TEST_F(DashloScene, TheBallSteersOnlyAfterTheFirstWallOneSideAtATime) {
    DashloRun run(Sums(2));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    run.Seconds(0.3f);
    Tap(run, KeyCode::RightArrow);
    run.Seconds(0.3f);
    // The tap had 4 more frames to take effect, so a zero here means that it was ignored and not
    // merely late.
    EXPECT_EQ(run.ball().Side(), 0) << "no steering before the first wall";
    EXPECT_EQ(run.game().move, 0);

    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
    ASSERT_EQ(run.questionsSeen, 1);
    EXPECT_EQ(run.lastPanelQuestion, "Q1");
    run.Seconds(0.6f);

    Tap(run, KeyCode::RightArrow);
    run.Seconds(0.3f);
    EXPECT_EQ(run.ball().Side(), 1);
    EXPECT_GT(run.ball().transform()->position().x, 1.0f) << "the right arrow rolls the ball to the right";

    // A held key steps once per turn: at 1/12 s a frame a turn of 0.15 s takes two frames.
    const int moves = run.game().move;
    run.ui.input().KeyDown(KeyCode::LeftArrow);
    for (int f = 0; f < 8; ++f) run.Frame();
    run.ui.input().KeyUp(KeyCode::LeftArrow);
    run.Seconds(0.3f);
    const int steps = run.game().move - moves;
    // 8 frames at two per turn make 4 steps, with one either way allowed for where the first and
    // last turn fall.
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 5);
    // Left steps lower the side by one and wrap around within 0 to 7, while move counts them
    // upwards. The remainder of a negative number is negative in C++, hence the added 8: 4 steps
    // from side 1 give -3, then 5.
    EXPECT_EQ(run.ball().Side(), ((1 - steps) % 8 + 8) % 8);

    // The mouse held on the right half steps right; in the pause corner it pauses instead.
    const float w = static_cast<float>(engine::Screen::width());
    const float hgt = static_cast<float>(engine::Screen::height());
    const int before = run.game().move;
    run.ui.PointerDown({w * 0.75f, hgt * 0.5f});
    for (int f = 0; f < 4; ++f) run.Frame();
    run.ui.PointerUp({w * 0.75f, hgt * 0.5f});
    run.Seconds(0.3f);
    EXPECT_GE(run.game().move - before, 1);
    const int beforeCorner = run.game().move;
    // Both offsets are taken from the width, so the point is equally far from both edges in
    // pixels: 50 each on a screen 1000 wide. The counter was read after the last turn had ended,
    // so a change could come only from this click.
    run.ui.ClickAt({w - 0.05f * w, 0.05f * w});
    run.Frame();
    EXPECT_EQ(run.game().move, beforeCorner);
    EXPECT_TRUE(run.Active("Canvas/PausePanel/PauseObjects/ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(DashloScene, TheQuestionPanelShowsOnlyTheLettersInPlayAndTheDefaultPicture) {
    Resource r;
    r.title = "Pets";
    r.questions.push_back(Ask("Which one barks?", {{"cat", false}, {"dog", true}}));
    DashloRun run(r);
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    // Frame and not Drive: the driver would dismiss the panel before it could be examined.
    for (int f = 0; f < 400 && !run.Active("Canvas/PausePanel/GoButton"); ++f) run.Frame();
    ASSERT_TRUE(run.Active("Canvas/PausePanel/GoButton"));
    auto& menu = *run.game().pauseMenu;
    EXPECT_EQ(menu.questionText->text(), "Which one barks?");
    // Compared as a set because either answer may get either letter.
    std::set<std::string> rows{menu.answerA->text(), menu.answerB->text()};
    EXPECT_EQ(rows, (std::set<std::string>{"cat", "dog"}));
    EXPECT_EQ(menu.answerC->text(), "");
    EXPECT_EQ(menu.answerD->text(), "");
    EXPECT_TRUE(menu.imageA->activeSelf());
    EXPECT_TRUE(menu.imageB->activeSelf());
    EXPECT_FALSE(menu.imageC->activeSelf());
    EXPECT_FALSE(menu.imageD->activeSelf());
    EXPECT_EQ(menu.questionImage->sprite(), menu.defaultSprite);
    EXPECT_FALSE(run.Active("Canvas/PausePanel/PauseObjects"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // With the time scale at 0 the distance has to stay exactly equal over the 12 frames, so no
    // tolerance is given.
    const float z = run.game().rigZ();
    run.Seconds(1.0f);
    EXPECT_EQ(run.game().rigZ(), z) << "the world stands still while the question shows";
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/GoButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The clock runs again at once, but the menu still counts as paused for half a second, which
    // keeps the click on the button from steering the ball. The 8 frames that follow outlast that
    // delay.
    EXPECT_TRUE(menu.isPaused);
    run.Seconds(0.6f);
    EXPECT_FALSE(menu.isPaused);
    EXPECT_GT(run.game().rigZ(), z);
}

TEST_F(DashloScene, PausingHidesTheHudAndTheBoostGaugeAndResumingBringsThemBack) {
    DashloRun run(Sums(2));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    ASSERT_TRUE(run.Active("Canvas/Hud/BoostGauge"));
    ASSERT_TRUE(run.ui.Click("Canvas/Hud/PauseButton"));
    EXPECT_FALSE(run.Active("Canvas/Hud/BoostGauge"));
    EXPECT_FALSE(run.Active("Canvas/Hud/Lives"));
    // The pause menu and the question share one panel. Pausing shows PauseObjects without the
    // GoButton, and a question does the opposite.
    EXPECT_TRUE(run.Active("Canvas/PausePanel/PauseObjects"));
    EXPECT_FALSE(run.Active("Canvas/PausePanel/GoButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/PauseObjects/ResumeButton"));
    EXPECT_TRUE(run.Active("Canvas/Hud/BoostGauge"));
    EXPECT_TRUE(run.Active("Canvas/Hud/Lives"));
    EXPECT_FALSE(run.Active("Canvas/PausePanel"));
}

TEST_F(DashloScene, TheMuteChoiceHoldsWhenTheGameIsPlayedAgain) {
    {
        DashloRun run(Sums(1));
        run.Load();
        ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
        ASSERT_TRUE(run.ui.Click("Canvas/Hud/PauseButton"));
        ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/PauseObjects/SoundButton"));
        EXPECT_EQ(engine::media::AudioListener::volume(), 0.0f);
        EXPECT_EQ(run.game().pauseMenu->muteLabel->text(), LocalizationManger::Localize("dashlo_sound_off"));
    }
    EXPECT_EQ(SessionSoundSetting::volumeLevel, 0.0f);
    // Turned up on purpose: the silence checked below can then come only from the second run
    // applying the stored level while it loads.
    engine::media::AudioListener::SetVolume(1.0f);
    DashloRun again(Sums(1));
    again.Load();
    EXPECT_EQ(engine::media::AudioListener::volume(), 0.0f) << "a replayed game starts muted";
}

TEST_F(DashloScene, ThePauseMenusVibrationSwitchIsTheOneThePulsesFollow) {
    DashloRun run(Sums(1));
    auto vibration = std::make_shared<engine::testing::FakeVibration>();
    // Set after the run has built its harness and before the scene loads, so the pulses of this
    // game reach the fake.
    engine::platform::Services::SetVibration(vibration);
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
    // Later checks compare with this count, so neither the wait nor the clicks on the menu may
    // pulse. If the wall gave 1, the pulse with the switch off leaves 1 and the one with it on
    // makes 2.
    const int pulses = vibration->count();
    EXPECT_GE(pulses, 1) << "breaking the wall pulses";
    run.Seconds(0.6f);
    ASSERT_TRUE(run.ui.Click("Canvas/Hud/PauseButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/PauseObjects/VibrationButton"));
    EXPECT_FALSE(ZeltorKorvo::Persistence().GetVibrationMode());
    EXPECT_EQ(run.game().pauseMenu->vibrateLabel->text(), LocalizationManger::Localize("dashlo_vibration_off"));
    ZeltorKorvo::Dashlo::VibrationManager::ShortPulse();
    EXPECT_EQ(vibration->count(), pulses);
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/PauseObjects/VibrationButton"));
    EXPECT_TRUE(ZeltorKorvo::Persistence().GetVibrationMode());
    ZeltorKorvo::Dashlo::VibrationManager::ShortPulse();
    EXPECT_EQ(vibration->count(), pulses + 1);
}

TEST_F(DashloScene, AWallReachedDuringABoostEmptiesItAndNarrowsTheViewAgain) {
    DashloRun run(Sums(2));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(ToFirstQuestion(run));
    auto& boost = *run.ball().boost;
    auto& camera = *run.ball().mainCamera;
    // Read before the boost starts, because the view has to return to exactly this value.
    const float normal = camera.fieldOfView;
    // Fills the gauge directly instead of collecting six right coins, which would depend on the
    // course.
    for (int i = 0; i < 6; ++i) boost.OnCorrect();
    run.Seconds(1.0f);
    ASSERT_TRUE(boost.IsZooming());
    ASSERT_GT(camera.fieldOfView, normal + 30.0f);
    // The next wall is close ahead.
    run.game().currentWallDistance = run.game().rigZ() + 4.0f;
    run.Frame();
    // One frame has to do it all: the boost ends, the gauge empties and the view is back at its
    // normal width without easing. That is why the values are compared exactly.
    EXPECT_FALSE(boost.IsZooming());
    EXPECT_EQ(boost.gauge.boostValue, 0.0f);
    EXPECT_EQ(boost.gauge.speed, 2.5f);
    EXPECT_EQ(camera.fieldOfView, normal);
}

TEST_F(DashloScene, SpikesTakeTheLivesAndTheLastOneEndsTheGame) {
    DashloRun run(Sums(3));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    ASSERT_TRUE(run.PlayToEnd(Style::Spikes));
    EXPECT_EQ(run.ball().lives, 0);
    EXPECT_TRUE(run.game().isGameOver);
    EXPECT_LT(run.game().currentQuestionNum, 3) << "the game ended before the last wall";
    // The total stays 3 although the game stopped early, so questions that were not reached still
    // count in the result.
    EXPECT_EQ(run.score->number_of_questions, 3);
    EXPECT_EQ(run.score->number_of_correct_answers, run.game().numberOfCorrectAnswers);
    EXPECT_EQ(run.score->score, run.game().score);
    EXPECT_FALSE(run.Active("Canvas/Hud/Lives"));
    EXPECT_FALSE(run.Active("Canvas/Hud/PauseButton"));
    // activeSelf looks at the icon's own flag. It is still on although the container around it is
    // hidden, which Active would report as false.
    EXPECT_TRUE(run.game().Lives->healthIcons[0]->activeSelf()) << "the last life icon stays lit";
    // The camera shakes for a while; nothing else moves any more.
    auto* shake = run.ball().mainCamera->gameObject()->GetComponent<ZeltorKorvo::Dashlo::CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->shaking());
    const float z = run.game().rigZ();
    run.Seconds(1.0f);
    EXPECT_EQ(run.game().rigZ(), z);
    int frames = 0;
    // The limit of 200 frames ends the test even if the shaking never stops.
    while (shake->shaking() && frames < 200) {
        run.Frame();
        ++frames;
    }
    EXPECT_FALSE(shake->shaking());
    // The 12 frames are those of the one-second wait above. With 67 in all, the loop counts 55,
    // and 55 + 12 passes the limit of 60.
    EXPECT_GT(frames + 12, 60) << "about 67 frames of shaking";
    const auto still = run.ball().mainCamera->transform()->position();
    run.Seconds(0.5f);
    EXPECT_EQ(run.ball().mainCamera->transform()->position(), still);
    ASSERT_TRUE(run.replayAction);
    // These are the callbacks that the game handed over with the score. Calling them has to lead
    // back to the run's own reload and exit counters.
    run.replayAction();
    EXPECT_EQ(run.reloads, 1);
    run.exitAction();
    EXPECT_EQ(run.exits, 1);
}

TEST_F(DashloScene, AResourceWithoutQuestionsShowsItsMessageAndExits) {
    Resource empty;
    empty.title = "Nothing";
    DashloRun run(empty);
    run.Load();
    auto& popup = *run.game().popUpMessage;
    EXPECT_TRUE(popup.gameObject()->activeInHierarchy());
    // The load itself succeeded, so this message appears within the three frames of Load and not
    // after the timeout.
    EXPECT_EQ(popup.messageString, "Resource is Empty");
    EXPECT_EQ(popup.buttonString, "EXIT");
    EXPECT_FALSE(run.game().moving());
    ASSERT_TRUE(run.ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_EQ(run.exits, 1);
}

TEST_F(DashloScene, AResourceThatNeverComesEndsInAMessageInsteadOfAnEndlessWait) {
    DashloRun run(Sums(1));
    run.answerLoad = false;
    run.Load();
    auto& popup = *run.game().popUpMessage;
    EXPECT_FALSE(popup.gameObject()->activeInHierarchy());
    // One second beyond the limit, so that rounding to whole frames cannot leave the check just
    // short of it.
    run.Seconds(ZeltorKorvo::Dashlo::GameManager::kLoadTimeout + 1.0f);
    ASSERT_TRUE(popup.gameObject()->activeInHierarchy());
    EXPECT_EQ(popup.messageString, LocalizationManger::Localize("dashlo_load_failed"));
    ASSERT_TRUE(run.ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_EQ(run.exits, 1);
}

}  // namespace

namespace {

TEST_F(DashloScene, TheIntroCameraCirclesTheBallThenRisesToItsPlaceBehindIt) {
    DashloRun run(Sums(1));
    run.Load();
    auto* camera = run.ball().mainCamera->transform();
    // Relative to the camera's parent, unlike the two world positions taken next.
    const engine::Vector3 behind = run.ball().cameraLocalPosStart;
    const engine::Vector3 a = camera->position();
    run.Seconds(1.0f);
    const engine::Vector3 b = camera->position();
    EXPECT_GT((b - a).Magnitude(), 0.1f) << "the camera circles during the entry";
    const engine::Vector3 ball = run.ball().transform()->position();
    // One reading of the ball serves both distances, which holds only because the ball stays in
    // place during the entry.
    EXPECT_NEAR((a - ball).Magnitude(), (b - ball).Magnitude(), 1e-3f) << "at the same distance from the ball";
    for (const char* hud : {"Canvas/Hud/ScoreCard", "Canvas/Hud/Lives", "Canvas/Hud/BoostGauge", "Canvas/Hud/PauseButton"}) {
        EXPECT_FALSE(run.Active(hud)) << hud << " waits for play";
    }
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    for (const char* hud : {"Canvas/Hud/ScoreCard", "Canvas/Hud/Lives", "Canvas/Hud/BoostGauge", "Canvas/Hud/PauseButton"}) {
        EXPECT_TRUE(run.Active(hud)) << hud;
    }
    run.Seconds(2.0f);
    // Compared in local coordinates because the rig has been moving since play began, so the world
    // position keeps changing.
    const engine::Vector3 now = camera->localPosition();
    EXPECT_NEAR(now.x, behind.x, 1e-3f);
    EXPECT_NEAR(now.y, behind.y, 1e-3f);
    EXPECT_NEAR(now.z, behind.z, 1e-3f);
}

}  // namespace
