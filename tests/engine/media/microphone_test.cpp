/*
 * Checks recording from a capture device into a clip, with a null device that gets its samples
 * from the test. The fixture installs the device and keeps a plain pointer to it; Start opens it
 * and gives the clip, Feed pushes samples that land in the clip at once, and GetPosition tells
 * where the next one goes. Refused starts must give a null clip and exactly one log entry.
 */
#include "engine/media/microphone.h"

#include <gtest/gtest.h>

#include "engine/media/null/null_capture_device.h"
#include "engine/testing/log_capture.h"
#include "tests/engine/media/media_test_support.h"

namespace engine::media {
namespace {

struct MicrophoneFixture : ::testing::Test {
    // Owned by Microphone after Install, so not to be used once Reset has run.
    NullCaptureDevice* device = nullptr;
    void SetUp() override {
        auto owned = std::make_unique<NullCaptureDevice>(std::vector<std::string>{"Built-in", "Headset"});
        device = owned.get();
        Microphone::Install(std::move(owned));
    }
    void TearDown() override { Microphone::Reset(); }
    // Gives count values rising by 0.01 from the start value, so a misplaced sample shows up.
    static std::vector<float> Ramp(int count, float from) {
        std::vector<float> v;
        for (int i = 0; i < count; ++i) {
            v.push_back(from + static_cast<float>(i) * 0.01f);
        }
        return v;
    }
};

TEST_F(MicrophoneFixture, RecordsFedSamplesIntoTheClip) {
    auto clip = Microphone::Start("", false, 1, 8);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 8);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 8);
    EXPECT_EQ(device->lastFrequency(), 8);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    const auto first = Ramp(3, 0.1f);
    device->Feed(first);
    EXPECT_EQ(Microphone::GetPosition(""), 3);
    std::vector<float> head(3);
    ASSERT_TRUE(clip->GetData(head, 0));
    EXPECT_EQ(head, first);
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    EXPECT_FALSE(device->IsOpen());
}

TEST_F(MicrophoneFixture, WithoutLoopRecordingStopsWhenTheClipIsFull) {
    auto clip = Microphone::Start("", false, 1, 4);
    ASSERT_NE(clip, nullptr);
    device->Feed(Ramp(6, 0.0f));
    EXPECT_FALSE(Microphone::IsRecording(""));
    // A full clip keeps its position at the end, 4, whereas End puts it back to 0. The last two of
    // the six samples are dropped.
    EXPECT_EQ(Microphone::GetPosition(""), 4);
    EXPECT_EQ(clip->Data(), (std::vector<float>{0.0f, 0.01f, 0.02f, 0.03f}));
    device->Feed(Ramp(2, 0.5f));  // the device is closed: nothing more arrives
    EXPECT_EQ(clip->Data()[0], 0.0f);
}

TEST_F(MicrophoneFixture, WithLoopRecordingWraps) {
    auto clip = Microphone::Start("Headset", true, 1, 4);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(device->lastDevice(), "Headset");
    device->Feed(std::vector<float>{1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(Microphone::IsRecording("Headset"));
    // Samples 5 and 6 overwrite the first two places, so the position is 6 mod 4 = 2.
    EXPECT_EQ(Microphone::GetPosition("Headset"), 2);
    EXPECT_EQ(clip->Data(), (std::vector<float>{5, 6, 3, 4}));
}

TEST_F(MicrophoneFixture, StartingAgainGivesANewClip) {
    auto first = Microphone::Start("", false, 1, 4);
    device->Feed(std::vector<float>{1, 1});
    // Start without End replaces the running recording: the device is opened a second time, and
    // the new clip has 2 x 4 = 8 samples.
    auto second = Microphone::Start("", false, 2, 4);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Samples(), 8);
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    EXPECT_EQ(device->openCount(), 2);
}

TEST_F(MicrophoneFixture, BadStartsFailWithAnError) {
    struct Case {
        const char* device;
        int length;
        int frequency;
        const char* error;
    };
    const Case cases[] = {
        {"", 0, 44100, "give at least 1 second"},
        {"", 60, 0, "give at least 1 second and a positive frequency"},
        {"Nope", 1, 44100, "no device named 'Nope'"},
        {"", 100000, 44100, "too many for one clip"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the single entry belongs to this start alone. The last
        // case asks for 100000 x 44100 = 4.41 billion samples.
        engine::testing::LogCapture log;
        EXPECT_EQ(Microphone::Start(c.device, false, c.length, c.frequency), nullptr) << c.error;
        ASSERT_EQ(log.entries.size(), 1u) << c.error;
        EXPECT_NE(log.entries[0].message.find(c.error), std::string::npos) << log.entries[0].message;
        EXPECT_FALSE(Microphone::IsRecording(""));
    }
    device->SetOpenFails(true);
    engine::testing::LogCapture log;
    EXPECT_EQ(Microphone::Start("", false, 1, 100), nullptr);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].message.find("refused to open"), std::string::npos);
}

TEST_F(MicrophoneFixture, DevicesComeFromTheInstalledDevice) {
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Built-in", "Headset"}));
    // Reset replaces the fixture's device by one with the default name; TearDown then resets a
    // second time.
    Microphone::Reset();
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{NullCaptureDevice::kDefaultName}));
}

}  // namespace
}  // namespace engine::media
