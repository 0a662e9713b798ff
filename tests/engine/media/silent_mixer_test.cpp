/*
 * Drives SilentMixer through a hand-set clock and checks where voices stand and when they end. The
 * mixer asks the fixture's lambda for the time, so a test sets now and then queries a voice; no
 * real time passes. At 100 samples per second, a voice at normal pitch moves one sample per 0.01
 * s.
 */
#include "engine/media/silent_mixer.h"

#include <gtest/gtest.h>

namespace engine::media {
namespace {

// A mixer on a clock the test moves.
struct MixerFixture : ::testing::Test {
    double now = 0.0;
    SilentMixer mixer{[this] { return now; }};
    // One second of sound at 100 samples per second.
    std::shared_ptr<AudioClip> clip = AudioClip::Create("beep", 100, 1, 100);
};

TEST_F(MixerFixture, VoiceEndsAtTheEndOfItsClip) {
    const VoiceId v = mixer.Start(clip, {}, 0, 0.0f);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(mixer.IsActive(v));
    now = 0.5;
    EXPECT_EQ(mixer.Position(v), 50);
    now = 0.99;
    EXPECT_TRUE(mixer.IsActive(v));
    now = 1.0;
    EXPECT_FALSE(mixer.IsActive(v));
    EXPECT_EQ(mixer.Position(v), 0);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
    EXPECT_EQ(mixer.startedCount(), 1);
}

TEST_F(MixerFixture, LoopPitchDelayAndStartSample) {
    VoiceSettings looping;
    looping.loop = true;
    const VoiceId loop = mixer.Start(clip, looping, 0, 0.0f);
    VoiceSettings fast;
    fast.pitch = 2.0f;
    const VoiceId quick = mixer.Start(clip, fast, 0, 0.0f);
    const VoiceId late = mixer.Start(clip, {}, 0, 0.25f);
    const VoiceId middle = mixer.Start(clip, {}, 80, 0.0f);
    now = 0.3;
    EXPECT_EQ(mixer.Position(loop), 30);
    EXPECT_EQ(mixer.Position(quick), 60);
    // The 0.25 s delay leaves 0.05 s of play by 0.3, which is 5 samples.
    EXPECT_EQ(mixer.Position(late), 5);
    // Starting at sample 80 leaves 20 samples, so this voice ended at 0.2.
    EXPECT_FALSE(mixer.IsActive(middle));
    now = 2.45;
    EXPECT_TRUE(mixer.IsActive(loop));
    // 245 samples played, wrapped by the 100-sample clip, gives 45.
    EXPECT_EQ(mixer.Position(loop), 45);
    EXPECT_FALSE(mixer.IsActive(quick));
    EXPECT_FALSE(mixer.IsActive(late));
}

TEST_F(MixerFixture, PauseSeekStopAndListener) {
    const VoiceId v = mixer.Start(clip, {}, 0, 0.0f);
    now = 0.2;
    mixer.SetPaused(v, true);
    now = 5.0;
    EXPECT_TRUE(mixer.IsActive(v));
    // Paused time is not counted: 20 samples before the pause, then 10 more in the 0.1 s after it.
    EXPECT_EQ(mixer.Position(v), 20);
    mixer.SetPaused(v, false);
    now = 5.1;
    EXPECT_EQ(mixer.Position(v), 30);
    mixer.Seek(v, 90);
    EXPECT_EQ(mixer.Position(v), 90);

    VoiceSettings ui;
    ui.ignoreListenerPause = true;
    const VoiceId click = mixer.Start(clip, ui, 0, 0.0f);
    mixer.SetListenerPaused(true);
    EXPECT_TRUE(mixer.ListenerPaused());
    now = 5.6;
    EXPECT_EQ(mixer.Position(v), 90);
    // This voice started at 5.1 and ignores the listener's pause, so it moves 50 samples while v
    // stays at 90.
    EXPECT_EQ(mixer.Position(click), 50);
    mixer.SetListenerPaused(false);
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsActive(v));
    mixer.Stop(v);  // stopping again is harmless
    mixer.Stop(12345);
    mixer.SetListenerVolume(3.0f);
    EXPECT_EQ(mixer.ListenerVolume(), 1.0f);
}

TEST_F(MixerFixture, SettingsAreClampedAndNullClipsRefused) {
    EXPECT_EQ(mixer.Start(nullptr, {}, 0, 0.0f), 0u);
    VoiceSettings wild;
    wild.volume = 4.0f;
    wild.pitch = -1.0f;
    // The negative start sample must become 0, as the position check below shows.
    const VoiceId v = mixer.Start(clip, wild, -20, -3.0f);
    const VoiceSettings* s = mixer.SettingsOf(v);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->volume, 1.0f);
    EXPECT_EQ(s->pitch, 0.0f);
    EXPECT_EQ(mixer.Position(v), 0);
    now = 100.0;
    EXPECT_TRUE(mixer.IsActive(v)) << "pitch 0 holds the voice in place";
    VoiceSettings normal;
    mixer.Configure(v, normal);
    now = 101.0;
    EXPECT_FALSE(mixer.IsActive(v));
}

TEST_F(MixerFixture, ClockGoingBackDoesNotMoveVoices) {
    now = 10.0;
    const VoiceId v = mixer.Start(clip, {}, 0, 0.0f);
    now = 10.5;
    EXPECT_EQ(mixer.Position(v), 50);
    now = 0.0;  // a new player starts its clock at 0
    EXPECT_EQ(mixer.Position(v), 50);
    // The position continues from the clock's new, lower reading: 50 plus 0.25 s gives 75.
    now = 0.25;
    EXPECT_EQ(mixer.Position(v), 75);
}

}  // namespace
}  // namespace engine::media
