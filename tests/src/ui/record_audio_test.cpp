// The voice recorder driven by its buttons, with the test as the microphone.
#include "src/ui/record_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/microphone.h"
#include "engine/media/null/null_capture_device.h"
#include "engine/platform/permissions.h"
#include "tests/src/ui/record_audio_fixture.h"

namespace recordaudiotest {
namespace {

// Sound and time are supplied by separate calls: one feeds samples to the microphone, the other
// moves the real-time clock. The length of the clip must follow the samples captured, not the
// buffer the capture was opened with.
TEST_F(RecordAudioTest, ARecordingStoppedByHandIsTrimmedToWhatWasCaptured) {
    EXPECT_EQ(recorder->currentState, State::READY);
    EXPECT_FALSE(PlayShown());
    ASSERT_TRUE(ClickRecord());
    ASSERT_EQ(recorder->currentState, State::RECORDING);
    EXPECT_EQ(mic->lastFrequency(), 44100);
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(recorder->recordLabel->key, "record_stop_button");
    FeedSeconds(2.5);
    PassRealtime(2.5);
    ASSERT_TRUE(ClickRecord());
    EXPECT_EQ(recorder->currentState, State::READY_TO_PLAY);
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(recorder->recordLabel->key, "record_button");
    auto clip = recorder->GetAudioClip();
    ASSERT_TRUE(clip);
    // 2.5 s at 44100 samples a second on one channel gives 110250.
    EXPECT_EQ(clip->Samples(), 110250);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    // The getter hands out the held clip itself, so both pointers must be equal.
    EXPECT_EQ(clip.get(), recorder->Recording.get());
    // Named after the capture clip, then "_" and a number from 0 to 98.
    const std::size_t cut = clip->name.rfind('_');
    // This has to stop the test, because npos + 1 wraps to 0 and the whole name would then be read
    // as the number.
    ASSERT_NE(cut, std::string::npos) << clip->name;
    EXPECT_GT(cut, 0u);
    const std::string number = clip->name.substr(cut + 1);
    // An empty string would pass the digits check below, and std::stoi throws on it.
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << clip->name;
    EXPECT_LT(std::stoi(number), 99);
    EXPECT_FALSE(engine::media::Microphone::IsRecording(""));
}

TEST_F(RecordAudioTest, ARecordingLeftRunningStopsItselfAfterSixtySeconds) {
    ASSERT_TRUE(ClickRecord());
    // One second more than the limit is fed, so the length checked at the end comes from the limit
    // and not from a lack of sound.
    FeedSeconds(61.0);
    // The two steps bracket the limit: still recording at 59 s, stopped by 60.5 s.
    PassRealtime(59.0);
    EXPECT_EQ(recorder->currentState, State::RECORDING);
    PassRealtime(1.5);
    EXPECT_EQ(recorder->currentState, State::READY_TO_PLAY);
    ASSERT_TRUE(recorder->GetAudioClip());
    // 60 x 44100 = 2646000 samples, so the 61st second is left out.
    EXPECT_EQ(recorder->GetAudioClip()->Samples(), 60 * 44100);
}

TEST_F(RecordAudioTest, TheFirstRecordingsTimerDoesNotCutTheSecondShort) {
    ASSERT_TRUE(ClickRecord());
    FeedSeconds(1.0);
    // The second recording starts 40 s into the first one's minute. After 25 s more, the first
    // timer would be at 65 s while the second recording is only 25 s old.
    PassRealtime(40.0);
    ASSERT_TRUE(ClickRecord());
    ASSERT_EQ(recorder->currentState, State::READY_TO_PLAY);
    ASSERT_TRUE(ClickRecord());
    ASSERT_EQ(recorder->currentState, State::RECORDING);
    // 60 s after the first recording began: its timer must be gone.
    PassRealtime(25.0);
    EXPECT_EQ(recorder->currentState, State::RECORDING);
    FeedSeconds(3.0);
    ASSERT_TRUE(ClickRecord());
    // Only the 3 s fed to the second recording count. The second fed to the first one is not
    // carried over.
    EXPECT_EQ(recorder->GetAudioClip()->Samples(), 3 * 44100);
}

TEST_F(RecordAudioTest, PlaybackEndsWithTheSoundAndAnEarlierTimerDoesNotStopALaterPlay) {
    ASSERT_TRUE(ClickRecord());
    // The 4 s of sound set how long playback lasts. No clock time is needed to record them.
    FeedSeconds(4.0);
    ASSERT_TRUE(ClickRecord());
    ASSERT_TRUE(ClickPlay());
    EXPECT_EQ(recorder->currentState, State::PLAYING);
    EXPECT_EQ(recorder->playLabel->key, "play_stop_button");
    PassRealtime(3.0);
    ASSERT_TRUE(ClickPlay());  // stopped by hand
    EXPECT_EQ(recorder->currentState, State::READY_TO_PLAY);
    ASSERT_TRUE(ClickPlay());  // and started again
    PassRealtime(2.0);  // the first playback's 4 s have passed
    EXPECT_EQ(recorder->currentState, State::PLAYING);
    // The second playback has now run 2 + 2.5 = 4.5 s, past its 4 s of sound, so it ends by
    // itself.
    PassRealtime(2.5);
    EXPECT_EQ(recorder->currentState, State::READY_TO_PLAY);
    EXPECT_EQ(recorder->playLabel->key, "play_button");
}

TEST_F(RecordAudioTest, ARecordingThatCapturedNothingHoldsNoSound) {
    ASSERT_TRUE(ClickRecord());
    // Time passes but no samples are fed, so the stop finds nothing captured.
    PassRealtime(0.5);
    ASSERT_TRUE(ClickRecord());
    EXPECT_FALSE(recorder->HasAudioClip());
    // An empty capture goes back to READY, not to READY_TO_PLAY, so the play button stays hidden.
    EXPECT_EQ(recorder->currentState, State::READY);
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(recorder->GetBase64Recording(), "");
}

TEST_F(RecordAudioTest, PlayDoesNothingWhileReadyOrRecording) {
    // The handler is called directly because the play button is not shown in either of these
    // states.
    recorder->OnPlay();
    EXPECT_EQ(recorder->currentState, State::READY);
    ASSERT_TRUE(ClickRecord());
    recorder->OnPlay();
    EXPECT_EQ(recorder->currentState, State::RECORDING);
}

TEST_F(RecordAudioTest, WithoutAMicrophoneItSaysSoAndTheHeldSoundStillPlays) {
    recorder->SetAudioClip(engine::media::AudioClip::Create("loaded", 44100, 1, 44100));
    // The device fails on opening, so the click is accepted but no recording begins. The clip set
    // above must survive that failure.
    mic->SetOpenFails(true);
    scene.harness.ExpectLog(engine::LogLevel::Error, "Microphone");
    scene.harness.ExpectLog(engine::LogLevel::Warning, "error_no_microphone");
    ASSERT_TRUE(ClickRecord());
    EXPECT_EQ(recorder->currentState, State::READY_TO_PLAY);
    EXPECT_TRUE(PlayShown());
    ASSERT_TRUE(ClickPlay());
    EXPECT_EQ(recorder->currentState, State::PLAYING);
}

TEST_F(RecordAudioTest, ARefusedMicrophoneRecordsNothing) {
    // The permission is missing at first and the scripted answer refuses it, so the click has to
    // go through a request.
    platform.permissions->SetGranted(engine::platform::Permission::kMicrophone, false);
    platform.permissions->ScriptAnswer(engine::platform::Permission::kMicrophone,
                                       engine::platform::PermissionAnswer::Denied);
    scene.harness.ExpectLog(engine::LogLevel::Warning, "error_permision_mic");
    ASSERT_TRUE(ClickRecord());
    // The state is checked a few frames later, so a recording begun only after the answer would be
    // caught too.
    scene.harness.StepFrames(3);
    EXPECT_EQ(recorder->currentState, State::READY);
    EXPECT_EQ(mic->openCount(), 0);
    // Exactly one request is made. The check stops the test before an empty list could be indexed.
    ASSERT_EQ(platform.permissions->requests().size(), 1u);
    EXPECT_EQ(platform.permissions->requests()[0], engine::platform::Permission::kMicrophone);
}

TEST_F(RecordAudioTest, SetAndResetAudio) {
    // With no clip held, a null clip leaves the recorder as it was.
    recorder->SetAudioClip(nullptr);
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(recorder->currentState, State::READY);
    auto loaded = engine::media::AudioClip::Create("loaded", 100, 1, 44100);
    recorder->SetAudioClip(loaded);
    EXPECT_EQ(recorder->currentState, State::READY_TO_PLAY);
    EXPECT_TRUE(PlayShown());
    recorder->SetAudioClip(nullptr);  // keeps the held sound, hides play
    EXPECT_FALSE(PlayShown());
    // A null clip only affects the button: the earlier sound is still held and the recorder is not
    // ready for a new start. ResetAudio is the call that drops the sound.
    EXPECT_EQ(recorder->GetAudioClip(), loaded);
    EXPECT_FALSE(recorder->isReady());
    recorder->ResetAudio();
    EXPECT_TRUE(recorder->isReady());
    EXPECT_FALSE(recorder->HasAudioClip());
    EXPECT_FALSE(PlayShown());
}

}  // namespace
}  // namespace recordaudiotest
