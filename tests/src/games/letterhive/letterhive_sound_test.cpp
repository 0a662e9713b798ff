/*
 * Checks which sounds play under the player's switches, and what the synthesised clips contain.
 * The first test plays one whole word per set of switches and compares looping sources by whether
 * they play, one-shot sounds by how many voices the mixer has started. The switches must be stored
 * before the scene is built, so they go in through the run's extra wiring. The remaining tests
 * need no scene: they read the clips' samples and compare clips made within one harness and across
 * two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/mixer.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"
#include "src/data/persistence.h"
#include "src/games/letterhive/letterhive_sounds.h"
#include "tests/src/games/letterhive/letterhive_run.h"

namespace {

using letterhive_test::LetterhiveRun;
using letterhive_test::WordsResource;
using ZeltorKorvo::Letterhive::LetterhiveScene;
using ZeltorKorvo::Letterhive::LetterhiveSounds;

// The count keeps its earlier voices, so callers take it before and after a step and compare the
// difference. With another kind of mixer the expectation fails and -1 comes back instead of a null
// being read.
int StartedVoices() {
    auto* mixer = dynamic_cast<engine::media::SilentMixer*>(&engine::media::Mixer::Current());
    EXPECT_NE(mixer, nullptr);
    return mixer != nullptr ? mixer->startedCount() : -1;
}

struct Switches {
    bool music, effects, instructions;
};

std::string Describe(const Switches& s) {
    return std::string("music ") + (s.music ? "on" : "off") + ", effects " + (s.effects ? "on" : "off") +
           ", instructions " + (s.instructions ? "on" : "off");
}

// Sets the sound switches before the scene is built.
auto WithSwitches(Switches s) {
    // The switches are captured by value because the lambda is called after this function has
    // returned, inside the run's constructor just before it loads the scene.
    return [s](LetterhiveScene::Wiring&) {
        ZeltorKorvo::Persistence p;
        p.SetMusicVolume(s.music);
        p.SetSFXVolume(s.effects);
        p.SetInstructionVolume(s.instructions);
    };
}

TEST(LetterhiveSounds, TheSwitchesGateTheMusicTheEffectsAndTheBuzz) {
    // The two middle sets turn effects the opposite way from music and instructions, so a sound
    // that obeys the wrong one of these shows up.
    for (const Switches s : {Switches{true, true, true}, Switches{false, true, false}, Switches{true, false, true},
                             Switches{false, false, false}}) {
        SCOPED_TRACE(Describe(s));
        LetterhiveRun run(WordsResource({"cat", "dog"}), WithSwitches(s));
        auto& game = run.game();
        EXPECT_EQ(game.bgMusic->isPlaying(), s.music) << "the title screen's music";
        run.Begin(false);
        EXPECT_EQ(game.beeBuzzingSFX->isPlaying(), s.effects) << "the bee buzzes once it flies";
        EXPECT_EQ(game.waspAudio->isPlaying(), s.effects) << "the wasp of the first word buzzes";

        // A right bee: the chime.
        run.ParkWasps();
        int before = StartedVoices();
        ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
        EXPECT_EQ(StartedVoices() - before, s.effects ? 1 : 0);
        // A wrong bee: the buzz of failure, then the word again 0.4 s later.
        before = StartedVoices();
        ASSERT_NO_FATAL_FAILURE(run.Touch(run.WrongBee()));
        EXPECT_EQ(StartedVoices() - before, s.effects ? 1 : 0);
        before = StartedVoices();
        // 0.5 s is 25 frames of 0.02 s, enough to pass the 0.4 s wait. The count was taken again
        // just before, so the buzz of failure is not mixed in with the word.
        run.Seconds(0.5f);
        EXPECT_EQ(StartedVoices() - before, s.instructions ? 1 : 0) << "the word's sound again";

        // The word completed: its fanfare, and no wasp left to buzz.
        run.ParkWasps();
        // "cat" needs three right bees: one was met before the wrong bee, and these two finish the
        // word.
        ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
        ASSERT_NO_FATAL_FAILURE(run.Touch(run.RightBee()));
        auto banner = game.wordCompleteSFXObj;
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->activeSelf(), s.effects);
        // With effects off the inactive banner is the whole check; its source is asked only when
        // the banner should be showing.
        if (s.effects) {
            EXPECT_TRUE(banner->GetComponent<engine::media::AudioSource>()->isPlaying());
        }
        run.Frame();
        run.Frame();
        EXPECT_FALSE(game.waspAudio->isPlaying()) << "the buzz stops with the last wasp";
    }
}

TEST(LetterhiveSounds, TheSynthesisedClipsAreAudibleAndInRange) {
    struct Case {
        const char* name;
        std::shared_ptr<engine::media::AudioClip> clip;
        float minSeconds, maxSeconds;
    };
    const std::vector<Case> cases = {
        {"correct", LetterhiveSounds::Correct(), 0.2f, 1.0f},
        {"incorrect", LetterhiveSounds::Incorrect(), 0.2f, 1.0f},
        {"word complete", LetterhiveSounds::WordComplete(), 0.5f, 2.0f},
        {"bee buzz", LetterhiveSounds::BeeBuzz(), 0.5f, 2.0f},
        {"wasp buzz", LetterhiveSounds::WaspBuzz(), 0.5f, 2.0f},
        {"music", LetterhiveSounds::Music(), 4.0f, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        EXPECT_GE(c.clip->Length(), c.minSeconds);
        EXPECT_LE(c.clip->Length(), c.maxSeconds);
        float peak = 0.0f;
        // The peak is taken over absolute values so that downward swings count too: samples of 0.1
        // and -0.7 give 0.7.
        for (float v : c.clip->Data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << "audible";
        EXPECT_LE(peak, 1.0f) << "no clipping";
    }
}

TEST(LetterhiveSounds, AClipIsMadeOnceInARunAndAfreshInTheNext) {
    // Declared outside the block so that the first clip outlives its harness. While it is held, no
    // new clip can take its address, which is what makes the later pointer comparison mean
    // something.
    std::shared_ptr<engine::media::AudioClip> first;
    {
        engine::testing::Harness h;
        first = ZeltorKorvo::Letterhive::LetterhiveSounds::Music();
        EXPECT_EQ(ZeltorKorvo::Letterhive::LetterhiveSounds::Music(), first);
        EXPECT_NE(ZeltorKorvo::Letterhive::LetterhiveSounds::Correct(), ZeltorKorvo::Letterhive::LetterhiveSounds::Incorrect());
    }
    engine::testing::Harness next;
    const auto again = ZeltorKorvo::Letterhive::LetterhiveSounds::Music();
    EXPECT_NE(again, first);
    // A different object but the same samples: making the music again gives the same result.
    EXPECT_EQ(again->Data(), first->Data());
}

}  // namespace
