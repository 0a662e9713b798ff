/*
 * Runs the SDL mixer and capture device on SDL's dummy driver, and checks voice ids, positions,
 * clamped settings and the failure to open an unknown microphone.
 */
#include <gtest/gtest.h>

#include "engine/media/sdl/sdl_capture_device.h"
#include "engine/media/sdl/sdl_mixer.h"

namespace engine::media {
namespace {

// SDL's "dummy" driver plays and records nothing, so these run headless.
TEST(SdlMixer, DummyOutputTakesVoicesLikeEveryMixer) {
    std::string error;
    auto mixer = SdlMixer::Open("dummy", &error);
    ASSERT_NE(mixer, nullptr) << error;
    EXPECT_GT(mixer->outputFrequency(), 0);
    // A clip of 60 s cannot run out during the test, so voices end only through Stop.
    auto clip = AudioClip::Create("long", 44100 * 60, 2, 44100);
    EXPECT_EQ(mixer->Start(nullptr, {}, 0, 0.0f), 0u);
    VoiceSettings s;
    s.volume = 9.0f;
    const VoiceId a = mixer->Start(clip, s, 1000, 0.0f);
    const VoiceId b = mixer->Start(clip, {}, 0, 30.0f);
    ASSERT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsActive(a));
    // A voice still waiting out its 30 s delay counts as active too.
    EXPECT_TRUE(mixer->IsActive(b));
    // The voice may have moved on since Start, so only a lower bound holds.
    EXPECT_GE(mixer->Position(a), 1000);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 2);
    // Paused before the seek, so that the position is still exactly 5 when it is read.
    mixer->SetPaused(a, true);
    mixer->Seek(a, 5);
    EXPECT_EQ(mixer->Position(a), 5);
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsActive(a));
    EXPECT_EQ(mixer->Position(a), 0);
    mixer->SetListenerVolume(-2.0f);
    EXPECT_EQ(mixer->ListenerVolume(), 0.0f);
    mixer->SetListenerPaused(true);
    EXPECT_TRUE(mixer->ListenerPaused());
    mixer->Stop(b);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
}

TEST(SdlCaptureDevice, UnknownDeviceFailsWithAReason) {
    std::string error;
    auto device = SdlCaptureDevice::Create("dummy", &error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_FALSE(device->Open("no such microphone 1234", 44100, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(device->IsOpen());
    float buffer[16];
    EXPECT_EQ(device->Read(buffer), 0u);
}

}  // namespace
}  // namespace engine::media
