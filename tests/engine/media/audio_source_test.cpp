/*
 * Checks how sources turn Play, Pause, Stop and setting changes into mixer voices, and how the end
 * of a run clears sound and recording. The fixture installs a silent mixer on unscaled time, so
 * stepping frames, 60 to the second, is what moves a clip forward. Tests build a Harness first,
 * make sources through MakeSource, and then compare frame counts with clip lengths or look up
 * voices by id. Two further tests do without the fixture and install a mixer before or during a
 * run, to see which one is current afterwards.
 */
#include "engine/media/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/audio_listener.h"
#include "engine/media/microphone.h"
#include "engine/media/player_hooks.h"
#include "engine/media/silent_mixer.h"
#include "engine/testing/harness.h"

namespace engine::media {
namespace {

using engine::testing::Harness;

// Each test gets a fresh silent mixer on the harness's real-time clock, so voice ids
// start at 1 and nothing of an earlier test still sounds.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<SilentMixer>([] { return static_cast<double>(Time::unscaledTime()); });
        // Install takes the ownership, so a plain pointer is kept beforehand for asking about
        // voices; tests use it only before TearDown.
        mixer = owned.get();
        Mixer::Install(std::move(owned));
    }
    void TearDown() override { Mixer::Install(nullptr); }

    // Call it after the Harness is made. playOnAwake goes off before the clip is set, so a voice
    // starts only where a test asks for one. The object name 'speaker' also appears in the
    // warnings that one test expects.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
        GameObject* object = GameObject::Create("speaker");
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->SetClip(std::move(clip));
        return source;
    }

    // Half a second at 100 samples per second.
    std::shared_ptr<AudioClip> halfSecond = AudioClip::Create("half", 50, 1, 100);
    SilentMixer* mixer = nullptr;
};

// Steps until the source stops playing and gives the number of frames that took, 0 if it was
// silent already. The limit of 1000 frames ends the loop for a source that does not stop, and the
// caller's comparison then fails.
int FramesUntilSilent(Harness& h, AudioSource* source) {
    int frames = 0;
    while (source->isPlaying() && frames < 1000) {
        h.StepFrame();
        ++frames;
    }
    return frames;
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnRealTime) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    h.StepFrames(12);  // 0.2 s
    EXPECT_NEAR(source->time(), 0.2f, 0.011f);
    Time::SetTimeScale(0.0f);  // game time stops; sound does not
    const int frames = FramesUntilSilent(h, source);
    // The clip lasts 0.5 s, or 30 frames; 12 have passed, so 18 are left. The margin of one frame
    // allows for rounding at the clip's end.
    EXPECT_NEAR(frames, 18, 1);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumes) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->Play();
    h.StepFrames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const float held = source->time();
    h.StepFrames(120);
    EXPECT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 6 of the 30 frames were played before the pause, which leaves 24.
    EXPECT_NEAR(FramesUntilSilent(h, source), 24, 1);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilTurnedOff) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->SetLoop(true);
    source->Play();
    h.StepFrames(150);  // 2.5 s: five lengths
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.5f);
    source->SetLoop(false);
    // The pass under way when looping is turned off still plays out: at most 30 frames, plus one
    // for rounding.
    EXPECT_LE(FramesUntilSilent(h, source), 31);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartOrFromASetTime) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->Play();
    h.StepFrames(15);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    source->Stop();
    source->SetTime(0.4f);
    EXPECT_FLOAT_EQ(source->time(), 0.4f);
    // Play after Stop starts at the time that was set: 0.5 - 0.4 leaves 0.1 s, or 6 frames.
    source->Play();
    EXPECT_NEAR(FramesUntilSilent(h, source), 6, 1);
    source->Play();
    source->SetTime(0.45f);  // a seek while playing
    // 0.45 s at 100 samples per second is sample 45; the 0.05 s left last 3 frames.
    EXPECT_EQ(source->timeSamples(), 45);
    EXPECT_NEAR(FramesUntilSilent(h, source), 3, 1);
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndStopWithTheSource) {
    Harness h;
    auto shortClip = AudioClip::Create("click", 10, 1, 100);  // 0.1 s
    AudioSource* source = MakeSource(halfSecond);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(shortClip, 0.5f);
    source->PlayOneShot(shortClip);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 3);
    // Voice ids count up in order of starting: Play took 1, so the first one-shot is 2. Its volume
    // is the source's times its own scale, 0.8 x 0.5 = 0.4.
    const VoiceSettings* shot = mixer->SettingsOf(2);
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->volume, 0.4f);
    source->Stop();
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
    EXPECT_FALSE(source->isPlaying());

    // A one-shot alone counts as playing, and ends by itself.
    source->PlayOneShot(shortClip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(FramesUntilSilent(h, source), 6, 1);
}

TEST_F(AudioSourceTest, SettingsReachTheVoiceWhilePlaying) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->Play();
    source->SetVolume(0.25f);
    source->SetMute(true);
    source->SetPitch(2.0f);
    const VoiceSettings* s = mixer->SettingsOf(1);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->volume, 0.25f);
    EXPECT_TRUE(s->mute);
    EXPECT_FLOAT_EQ(s->pitch, 2.0f);
    EXPECT_NEAR(FramesUntilSilent(h, source), 15, 1) << "double speed halves the length";
    // Setters clamp: volume 7 becomes 1 and pitch -1 becomes 0.
    source->SetVolume(7.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetPitch(-1.0f);
    EXPECT_EQ(source->pitch(), 0.0f);
}

TEST_F(AudioSourceTest, DelayedPlayWaitsBeforeTheClip) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->isPlaying());
    h.StepFrames(30);
    EXPECT_EQ(source->time(), 0.0f);
    // The delay of 60 frames and the clip's 30 make 90, of which 30 have passed. During the wait
    // the source counts as playing while its time stays at 0.
    EXPECT_NEAR(FramesUntilSilent(h, source), 60, 1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnable) {
    Harness h;
    GameObject* object = GameObject::Create("music");
    // The object is made inactive before the component is added, so the clip can be set before the
    // source is first enabled. playOnAwake keeps its default here.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(halfSecond);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsEverything) {
    Harness h;
    // 1000 samples at 100 per second last 10 s, so no voice can end by itself during the test and
    // hide a missing stop.
    auto clip = AudioClip::Create("long", 1000, 1, 100);
    AudioSource* source = MakeSource(clip);
    source->Play();
    source->PlayOneShot(clip);
    source->SetEnabled(false);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
    source->SetEnabled(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
    source->gameObject()->SetActive(true);
    source->Play();
    source->PlayOneShot(clip);
    Object::Destroy(source->gameObject());
    h.StepFrame();
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndDoesNothing) {
    Harness h;
    h.ExpectLog(LogLevel::Warning, "AudioSource::Play: the source on 'speaker' is disabled");
    h.ExpectLog(LogLevel::Warning, "AudioSource::PlayOneShot: no clip given on 'speaker'");
    AudioSource* source = MakeSource(halfSecond);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->startedCount(), 0);
    source->SetEnabled(true);
    source->PlayOneShot(nullptr);
    EXPECT_EQ(mixer->startedCount(), 0);
    // No clip: Play does nothing, quietly.
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->Play();
    source->SetClip(AudioClip::Create("other", 50, 1, 100));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAllButInterfaceSounds) {
    Harness h;
    AudioSource* game = MakeSource(halfSecond);
    AudioSource* ui = MakeSource(halfSecond);
    ui->ignoreListenerPause = true;
    game->Play();
    ui->Play();
    AudioListener::SetPause(true);
    h.StepFrames(60);
    EXPECT_TRUE(game->isPlaying());
    // 60 frames are twice the clip's length: the interface sound has run out, while the held one
    // still counts as playing at time 0 and later needs its full 30 frames.
    EXPECT_EQ(game->time(), 0.0f);
    EXPECT_FALSE(ui->isPlaying());
    AudioListener::SetPause(false);
    EXPECT_FALSE(AudioListener::pause());
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_NEAR(FramesUntilSilent(h, game), 30, 1);
}

TEST_F(AudioSourceTest, CopiesTakeSettingsNotVoices) {
    Harness h;
    AudioSource* source = MakeSource(halfSecond);
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->Play();
    GameObject* copy = Object::Instantiate(source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), halfSecond);
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_TRUE(copied->loop());
    EXPECT_FALSE(copied->playOnAwake);
    EXPECT_FALSE(copied->isPlaying());
    copied->Stop();
    EXPECT_TRUE(source->isPlaying()) << "stopping the copy leaves the original";
}

TEST_F(AudioSourceTest, FreeSoundAtAPointEndsByItself) {
    Harness h;
    AudioSource::PlayClipAtPoint(halfSecond, Vector3(1.0f, 2.0f, 0.0f), 0.7f);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 1);
    EXPECT_FLOAT_EQ(mixer->SettingsOf(1)->volume, 0.7f);
    h.StepFrames(31);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace engine::media

namespace engine::media {
namespace {

TEST(MediaPlayerHooks, ShutdownEndsSoundAndRecording) {
    auto owned = std::make_unique<SilentMixer>([] { return static_cast<double>(Time::unscaledTime()); });
    // After the run this address is only compared, not followed, because the mixer may be gone by
    // then.
    SilentMixer* mixer = owned.get();
    Mixer::Install(std::move(owned));
    {
        engine::testing::Harness h;
        AttachToRun();
        // 1000 samples at 10 per second last 100 s, so the voice cannot run out before the
        // shutdown.
        AudioSource::PlayClipAtPoint(AudioClip::Create("long", 1000, 1, 10), Vector3());
        AudioListener::SetPause(true);
        EXPECT_EQ(mixer->ActiveVoiceCount(), 1);
        // Recording loops, so it does not stop by filling its one-second clip.
        ASSERT_NE(Microphone::Start("", true, 1, 100), nullptr);
        h.Shutdown();
        EXPECT_FALSE(Microphone::IsRecording(""));
    }
    EXPECT_NE(&Mixer::Current(), mixer);
    EXPECT_EQ(Mixer::Current().ActiveVoiceCount(), 0);
    EXPECT_FALSE(AudioListener::pause());
}

// A test's recording mixer put in during a run must not outlive it: the next run's sounds
// would go to a mixer whose notes belong to a test that has ended.
TEST(MediaPlayerHooks, AMixerPutInDuringARunGoesWithTheRun) {
    Mixer* mixer = nullptr;
    {
        engine::testing::Harness h;
        auto owned = std::make_unique<SilentMixer>([] { return static_cast<double>(Time::unscaledTime()); });
        mixer = owned.get();
        Mixer::Install(std::move(owned));
        EXPECT_EQ(&Mixer::Current(), mixer);
    }
    EXPECT_NE(&Mixer::Current(), mixer);
    AudioSource::PlayClipAtPoint(AudioClip::Create("after", 1000, 1, 10), Vector3());
    EXPECT_EQ(Mixer::Current().ActiveVoiceCount(), 1);
    // The 100 s sound is still active, so its mixer is replaced to keep it out of later tests.
    Mixer::Install(nullptr);
}

}  // namespace
}  // namespace engine::media
