// Gulpfin's sounds and small animated widgets: the synthesised clips, the switches that
// silence them, the volume sliders, and the pulsing or bobbing UIScaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"
#include "engine/ui/slider.h"
#include "src/data/persistence.h"
#include "src/games/gulpfin/gulpfin_sounds.h"
#include "src/games/gulpfin/sound_manager.h"
#include "src/games/gulpfin/ui_scaling.h"
#include "tests/src/games/gulpfin/gulpfin_run.h"

namespace {

using namespace gulpfin_test;
using ZeltorKorvo::Gulpfin::GulpfinSounds;
using ZeltorKorvo::Gulpfin::SoundManager;
using ZeltorKorvo::Gulpfin::UIScaling;

// Checks what Gulpfin plays and how its icons move. The clips are measured sample by sample, the
// SoundManager is driven through a whole GulpfinRun with the saved switches set while the scene is
// built, and UIScaling runs alone on a harness with a fine time step. No real sound is needed: the
// silent mixer counts the voices started, and this helper reads that count, so a test takes it
// before and after an action and looks at the difference. Under another mixer it records a failure
// and returns -1.
int StartedVoices() {
    auto* mixer = dynamic_cast<engine::media::SilentMixer*>(&engine::media::Mixer::Current());
    EXPECT_NE(mixer, nullptr);
    return mixer != nullptr ? mixer->startedCount() : -1;
}

TEST(GulpfinSounds, EveryClipIsAudibleAndWithinRange) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::media::AudioClip> clip;
        // A lower limit only; a clip may be longer.
        float minSeconds;
    };
    for (const auto& c : std::vector<Case>{{"correct", GulpfinSounds::CorrectAnswer(), 0.3f},
                                          {"wrong", GulpfinSounds::WrongAnswer(), 0.3f},
                                          {"pop", GulpfinSounds::BubblePop(), 0.1f},
                                          {"music", GulpfinSounds::Music(), 4.0f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        EXPECT_GE(c.clip->Length(), c.minSeconds);
        float peak = 0.0f;
        // The loudest sample, whichever its sign, must rise above 0.1 to be heard and stay within
        // 1.0, the full scale of a float sample.
        for (float v : c.clip->Data()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(GulpfinSoundManager, TheSwitchesSilenceTheSpokenSoundsAndTheEffectsWhileTheGameGoesOn) {
    struct Case {
        bool instructions, effects;
    };
    // Each pair of switches gets its own run, so nothing started in one case can be heard in the
    // next.
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("instructions ") + (c.instructions ? "on" : "off") + ", effects " + (c.effects ? "on" : "off"));
        GulpfinRun run(MakeResource(1), [c](GulpfinGameController* g) {
            // A tune passed to GulpfinRun replaces the default one, so the default is called here
            // to keep the quick respawn rate of 0.25.
            GulpfinRun::DefaultTune(g);
            ZeltorKorvo::Persistence p;
            p.SetInstructionVolume(c.instructions);
            p.SetSFXVolume(c.effects);
        });
        auto* sounds = SoundManager::Instance();
        ASSERT_NE(sounds, nullptr);
        run.game().ShowTutorial();
        EXPECT_EQ(sounds->serverSounds->isPlaying(), c.instructions);
        if (c.instructions) {
            EXPECT_EQ(sounds->serverSounds->clip(), run.instructionSound);
        }
        run.game().ShowInstructions();
        EXPECT_FALSE(sounds->serverSounds->isPlaying()) << "the tutorial's sound stops";
        // The run's constructor has already stepped the four frames in which the replies arrive,
        // so the question's sound is there before it is due.
        ASSERT_EQ(run.game().questionAudio(), run.questionSound);
        EXPECT_TRUE(run.game().IsInvoking(&GulpfinGameController::PlayQuestionSound));
        // 0.6 seconds is 12 frames of 0.05, just past the half second after which the sound is
        // due. The invocation must be gone even when the switch keeps the sound silent.
        run.h.StepSeconds(0.6f);
        EXPECT_FALSE(run.game().IsInvoking(&GulpfinGameController::PlayQuestionSound));
        EXPECT_EQ(sounds->serverSounds->isPlaying(), c.instructions) << "the question's sound after half a second";
        run.game().StartGame();
        std::vector<EnemyManager*> fish;
        // Waits at most 20 frames, one second of game time, and stops at the first frame with a
        // fish, so that exactly one is in the tank.
        for (int i = 0; i < 20 && fish.empty(); ++i) {
            run.Frame();
            fish = run.SwimmingFish();
        }
        ASSERT_EQ(fish.size(), 1u);
        // Music and spoken sounds may have started voices already, so only the increase caused by
        // eating counts.
        const int before = StartedVoices();
        run.Eat(fish[0]);
        EXPECT_EQ(run.game().timesQuestionWasAnsweredCorrectly, 1) << "the game goes on";
        EXPECT_EQ(StartedVoices() - before, c.effects ? 1 : 0);
    }
}

TEST(GulpfinSoundManager, TheMusicSliderSetsTheSwitchAndTheVolumeOfEveryMusicSource) {
    GulpfinRun run(MakeResource(1), [](GulpfinGameController* g) {
        GulpfinRun::DefaultTune(g);
        ZeltorKorvo::Persistence p;
        // Switched off before the first frame, so the slider and the source must start from the
        // saved switch.
        p.SetMusicVolume(false);
    });
    auto* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    // Asserted because the lines below index the first music source.
    ASSERT_EQ(sounds->soundBGM.size(), 1u);
    EXPECT_EQ(sounds->volumeSliderBGM->value(), 0.0f) << "the music switch is off";
    EXPECT_EQ(sounds->soundBGM[0]->volume(), 0.0f);
    EXPECT_TRUE(sounds->soundBGM[0]->isPlaying()) << "the tune loops, silent while switched off";

    sounds->volumeSliderBGM->SetValue(0.7f);
    // A new Persistence reads the switch back, which shows that the slider stored it rather than
    // only changing the volume.
    EXPECT_TRUE(ZeltorKorvo::Persistence().GetMusicVolume());
    EXPECT_FLOAT_EQ(sounds->soundBGM[0]->volume(), 0.7f);
    EXPECT_FLOAT_EQ(sounds->volumeBGM, 0.7f);
    // The switch follows the slider: zero turns it off, and a value above zero, such as 0.7, turns
    // it on.
    sounds->volumeSliderBGM->SetValue(0.0f);
    EXPECT_FALSE(ZeltorKorvo::Persistence().GetMusicVolume());
    EXPECT_EQ(sounds->soundBGM[0]->volume(), 0.0f);

    sounds->volumeSliderSFX->SetValue(0.0f);
    EXPECT_FALSE(ZeltorKorvo::Persistence().GetSFXVolume());
    for (const auto& source : sounds->soundSFX) EXPECT_EQ(source->volume(), 0.0f);
    sounds->volumeSliderSFX->SetValue(0.4f);
    EXPECT_TRUE(ZeltorKorvo::Persistence().GetSFXVolume());
    for (const auto& source : sounds->soundSFX) EXPECT_FLOAT_EQ(source->volume(), 0.4f);
}

// One row: the settings of a UIScaling, how long it runs and where it must then be. A delay of -1
// has already run out.
struct ScalingCase {
    const char* name;
    float delay, speed;
    bool scale, move;
    float seconds;
    // Expected after `seconds`, starting at scale 0.9 and height -1 (both at their minimum).
    float scaleX, y;
};

TEST(GulpfinUIScaling, PulsesOrBobsBetweenItsLimitsOnceTheDelayHasRunOut) {
    // At speed 0.2 the scale climbs from 0.9 to 1.1 in one second and is back at 0.9 after two. At
    // speed 1 the height goes from -1 to 1 in two seconds and is down to 0 after three. A delay of
    // 1 at speed 0.5 lasts two seconds, so after one nothing has moved.
    const std::vector<ScalingCase> cases = {
        {"speed 0 stays still for good", 0.0f, 0.0f, true, true, 5.0f, 0.9f, -1.0f},
        {"the delay runs at the speed too", 1.0f, 0.5f, true, false, 1.0f, 0.9f, -1.0f},
        {"grows from the bottom", -1.0f, 0.2f, true, false, 1.0f, 1.1f, -1.0f},
        {"turns back at the top", -1.0f, 0.2f, true, false, 2.0f, 0.9f, -1.0f},
        {"pulsing wins over bobbing", -1.0f, 0.2f, true, true, 1.0f, 1.1f, -1.0f},
        {"bobs up", -1.0f, 1.0f, false, true, 0.5f, 0.9f, -0.5f},
        {"and down again", -1.0f, 1.0f, false, true, 3.0f, 0.9f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::HarnessOptions options;
        // Short frames keep the overshoot at a turning point small: at speed 1 a frame moves 0.01,
        // well inside the tolerance of 0.05 below.
        options.frameDelta = 0.01f;
        engine::testing::Harness h(options);
        UIScaling* pulse = nullptr;
        h.LoadScene("Pulse", [&](engine::Scene&) {
            auto* o = engine::GameObject::Create("Icon");
            o->transform()->SetLocalScale(engine::Vector3(0.9f, 0.9f, 1.0f));
            o->transform()->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
            pulse = o->AddComponent<UIScaling>();
            pulse->delay = c.delay;
            pulse->speed = c.speed;
            pulse->scale = c.scale;
            pulse->move = c.move;
            // One pair of vectors serves both motions: x holds the limits of the scale and y those
            // of the height.
            pulse->vectMin = engine::Vector3(0.9f, -1.0f, 1.0f);
            pulse->vectMax = engine::Vector3(1.1f, 1.0f, 1.0f);
        });
        h.StepSeconds(c.seconds);
        // Both values are checked in each row, so a motion that is switched off must leave its
        // value alone.
        EXPECT_NEAR(pulse->transform()->localScale().x, c.scaleX, 0.03f);
        EXPECT_NEAR(pulse->transform()->localPosition().y, c.y, 0.05f);
    }
}

}  // namespace
