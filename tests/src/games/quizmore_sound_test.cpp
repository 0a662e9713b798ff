/*
 * Runs Quizmore's sound, screen and start-up components inside small scenes built by a test
 * harness, then checks what they leave behind. The sound tests build a scene through one helper
 * and judge playback by a source's playing state and the silent mixer's count of started voices.
 * The screen tests share a fixture and talk to the component both by direct calls and through the
 * static GameEvents bus, so handlers must be cleared before each scene is built. Scenes are
 * stepped by hand, and results are read only after the needed frames or seconds have run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/data/persistence.h"
#include "src/games/quizmore/audio_manager.h"
#include "src/games/quizmore/game_init.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/shell/game_events.h"
#include "src/games/shell/game_services.h"

namespace {

using ZeltorKorvo::Quizmore::AudioManager;
using ZeltorKorvo::Quizmore::GameUI;

// Returns -1 when the current mixer is not the silent one. The check is EXPECT because ASSERT
// needs a function returning void. Two failed reads would subtract to 0, so the recorded failure
// is what keeps an effects-off case from passing.
int StartedVoices() {
    auto* mixer = dynamic_cast<engine::media::SilentMixer*>(&engine::media::Mixer::Current());
    EXPECT_NE(mixer, nullptr);
    return mixer != nullptr ? mixer->startedCount() : -1;
}

// Borrowed pointers into the loaded scene; use them only until the next scene load.
struct Sounds {
    AudioManager* manager = nullptr;
    engine::media::AudioSource* server = nullptr;
};

// The callback fills the result by reference while the scene loads, and one frame runs before
// returning so that start-up work is done when a test looks.
Sounds BuildSounds(engine::testing::Harness& h) {
    Sounds s;
    h.LoadScene("Sounds", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create("Audio");
        s.server = engine::GameObject::Create("Server", go->transform())->AddComponent<engine::media::AudioSource>();
        auto* answer = engine::GameObject::Create("Answer", go->transform())->AddComponent<engine::media::AudioSource>();
        // With automatic play off, a playing source can only be the result of a call made by the
        // test.
        s.server->playOnAwake = false;
        answer->playOnAwake = false;
        s.manager = go->AddComponent<AudioManager>();
        // Made by hand: handed the run's store, as the scene builder hands the door's.
        s.manager->store = ZeltorKorvo::Games::GameServices::FromHub().store;
        s.manager->serverPlayer = s.server;
        s.manager->answerPlayer = answer;
        s.manager->sfx_correct = engine::media::AudioClip::Create("correct", 22050, 1, 22050);
        s.manager->sfx_wrong = engine::media::AudioClip::Create("wrong", 22050, 1, 22050);
    });
    h.StepFrame();
    return s;
}

TEST(QuizmoreAudioManager, SwitchesGateTheSpokenSoundAndTheEffects) {
    struct Case {
        bool instructions;
        bool effects;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("instructions ") + (c.instructions ? "on" : "off") + ", effects " + (c.effects ? "on" : "off"));
        engine::testing::Harness h;
        {
            // The switches are stored before the scene exists, so the manager meets this case's
            // values from its first frame.
            ZeltorKorvo::Persistence p;
            p.SetInstructionVolume(c.instructions);
            p.SetSFXVolume(c.effects);
        }
        Sounds s = BuildSounds(h);
        // Fatal on mismatch: a manager left from the previous case would make the remaining checks
        // meaningless.
        ASSERT_EQ(AudioManager::instance(), s.manager);
        s.manager->PlayServer(engine::media::AudioClip::Create("spoken", 44100, 1, 22050));
        EXPECT_EQ(s.server->isPlaying(), c.instructions);
        // Counted after the spoken sound, so that its voice stays out of the difference.
        const int before = StartedVoices();
        s.manager->PlayCorrect();
        EXPECT_FALSE(s.server->isPlaying());  // an effect always stops the spoken sound
        s.manager->PlayWrong();
        // One voice for each effect gives 2; with effects off, neither call may start one.
        EXPECT_EQ(StartedVoices() - before, c.effects ? 2 : 0);
    }
}

TEST(QuizmoreAudioManager, ASecondLiveInstanceRemovesItselfAndTheNextSceneTakesOver) {
    engine::testing::Harness h;
    Sounds s = BuildSounds(h);
    auto* second = engine::GameObject::Create("Second")->AddComponent<AudioManager>();
    (void)second;
    // The duplicate needs a frame to be gone. Its object must still be found afterwards, as only
    // the component is removed.
    h.StepFrame();
    EXPECT_EQ(AudioManager::instance(), s.manager);
    EXPECT_EQ(engine::GameObject::Find("Second")->GetComponent<AudioManager>(), nullptr);
    Sounds next = BuildSounds(h);
    EXPECT_EQ(AudioManager::instance(), next.manager);
}

class GameUITest : public ::testing::Test {
protected:
    // Clearing comes first: done after the scene is built, it could also drop the subscriptions
    // GameUI makes for itself.
    void SetUp() override {
        GameEvents::RemoveAllHandlers();
        h.LoadScene("Screen", [&](engine::Scene&) {
            auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Screen");
            auto* imageObject = engine::GameObject::Create<engine::ui::RectTransform>("QuestionImage", go->transform());
            auto* textObject = engine::GameObject::Create<engine::ui::RectTransform>("QuestionText", go->transform());
            auto* pauseObject = engine::GameObject::Create<engine::ui::RectTransform>("Pause", go->transform());
            ui = go->AddComponent<GameUI>();
            ui->QuestionImage = imageObject->AddComponent<engine::ui::Image>();
            ui->QuestionText = textObject->AddComponent<engine::ui::Text>();
            ui->pauseInstructions = pauseObject->AddComponent<engine::ui::Image>();
        });
        h.StepFrame();
    }
    engine::testing::Harness h;
    GameUI* ui = nullptr;
};

TEST_F(GameUITest, AQuestionWithoutPictureHidesTheImageAndTheNextWithOneShowsIt) {
    ZeltorKorvo::Models::Question plain;
    plain.title = "What is 2+2?";
    ui->LoadCurrentQuestion(plain, 0);
    EXPECT_EQ(ui->QuestionText->text(), "What is 2+2?");
    EXPECT_FALSE(ui->QuestionImage->gameObject()->activeSelf());
    EXPECT_EQ(ui->_currentQuestion.title, "What is 2+2?");

    ZeltorKorvo::Models::Question pictured;
    pictured.title = "Which animal?";
    // Nothing is written at this path, so the load must fail.
    pictured.question_image = "file://" + h.tempPath() + "/missing.png";
    ui->LoadCurrentQuestion(pictured, 0);
    // The image object is shown at once, without waiting for the download to finish.
    EXPECT_TRUE(ui->QuestionImage->gameObject()->activeSelf());
    EXPECT_EQ(ui->QuestionImage->sprite(), nullptr);
    h.StepFrames(3);
    EXPECT_EQ(ui->QuestionImage->sprite(), nullptr);  // a failed download leaves it empty
}

TEST_F(GameUITest, PointsOnTheBusAddUpAndPauseTogglesTheImage) {
    // Each test gets a new fixture and scene, so the score starts at 0 and 4 + 6 gives 10.
    GameEvents::PointsScored(4);
    GameEvents::PointsScored(6);
    EXPECT_EQ(ui->Score, 10);
    ui->GamePause();
    EXPECT_TRUE(ui->pauseStatus);
    EXPECT_FLOAT_EQ(ui->pauseInstructions->tintColor().a, 1.0f);
    ui->GamePause();
    EXPECT_FALSE(ui->pauseStatus);
    EXPECT_FLOAT_EQ(ui->pauseInstructions->tintColor().a, 0.0f);
    // An inactive screen must ignore the bus: the 5 points leave the score at 10, not 15.
    ui->gameObject()->SetActive(false);
    GameEvents::PointsScored(5);
    EXPECT_EQ(ui->Score, 10);
}

TEST_F(GameUITest, TheDelayedNextQuestionWaitsThenEmptiesTheTextAndRaisesNextLetter) {
    int next = 0;
    // The handler holds a reference to a local, so it must not be raised once this test has
    // returned; the next fixture's set-up clears it.
    GameEvents::OnNextLetter.Add([&] { ++next; });
    ui->QuestionText->SetText("Q");
    ui->LoadNextQuestion(1.0f);
    // The real wait is longer than the argument: with 1.0 passed, nothing has happened at 1.15
    // seconds, and both effects are there by 1.25.
    h.StepSeconds(1.15f);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(ui->QuestionText->text(), "Q");
    h.StepSeconds(0.1f);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(ui->QuestionText->text(), "");
}

TEST_F(GameUITest, TimerOverEndsTheGameThroughTheBus) {
    int over = 0;
    GameEvents::OnGameOver.Add([&] { ++over; });
    ui->TimerOver();
    EXPECT_EQ(over, 1);
}

}  // namespace

namespace {

TEST(QuizmoreGameInit, HidesItsObjectWhenTheSceneStarts) {
    engine::testing::Harness h;
    engine::GameObject* target = nullptr;
    h.LoadScene("Init", [&](engine::Scene&) {
        target = engine::GameObject::Create("EndPanel");
        engine::GameObject::Create("Init")->AddComponent<ZeltorKorvo::Quizmore::GameInit>()->objectToEnableOnEnd = target;
    });
    // Loading alone leaves the panel visible; hiding it takes the first frame.
    EXPECT_TRUE(target->activeSelf());
    h.StepFrame();
    EXPECT_FALSE(target->activeSelf());
}

}  // namespace
