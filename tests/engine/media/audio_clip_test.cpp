#include "engine/media/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/testing/log_capture.h"
#include "tests/engine/media/media_test_support.h"

namespace engine::media {
namespace {

TEST(AudioClip, CreateGivesASilentClipOfTheGivenShape) {
    auto clip = AudioClip::Create("rec", 44100 * 2, 1, 44100);
    EXPECT_EQ(clip->name, "rec");
    EXPECT_EQ(clip->Samples(), 88200);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_EQ(clip->Data().size(), 88200u);
    for (float v : clip->Data()) {
        ASSERT_EQ(v, 0.0f);
    }
    auto stereo = AudioClip::Create("s", 100, 2, 8000);
    EXPECT_EQ(stereo->Data().size(), 200u);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.0125f);
}

TEST(AudioClip, BadShapesAreClamped) {
    struct Case {
        int samples, channels, frequency;
        int expectSamples, expectChannels, expectFrequency;
    };
    const Case cases[] = {
        {0, 1, 44100, 1, 1, 44100},
        {10, 0, 44100, 10, 1, 44100},
        {10, 99, 44100, 10, AudioClip::kMaxChannels, 44100},
        {10, 1, -5, 10, 1, 1},
    };
    for (const Case& c : cases) {
        AudioClip clip("c", c.samples, c.channels, c.frequency);
        EXPECT_EQ(clip.Samples(), c.expectSamples);
        EXPECT_EQ(clip.Channels(), c.expectChannels);
        EXPECT_EQ(clip.Frequency(), c.expectFrequency);
    }
}

TEST(AudioClip, SetAndGetDataWithOffsets) {
    auto clip = AudioClip::Create("c", 4, 2, 8000);
    const std::vector<float> frames = {0.1f, 0.2f, 0.3f, 0.4f};
    ASSERT_TRUE(clip->SetData(frames, 1));
    const std::vector<float> expected = {0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0, 0};
    EXPECT_EQ(clip->Data(), expected);
    std::vector<float> out(4, -1.0f);
    ASSERT_TRUE(clip->GetData(out, 1));
    EXPECT_EQ(out, frames);
}

TEST(AudioClip, DataWrapsPastTheEnd) {
    auto clip = AudioClip::Create("ring", 3, 1, 8000);
    const std::vector<float> data = {1, 2, 3, 4};  // longer than the clip: cut to 3
    ASSERT_TRUE(clip->SetData(data, 2));
    const std::vector<float> expected = {2, 3, 1};
    EXPECT_EQ(clip->Data(), expected);
    std::vector<float> out(5);
    ASSERT_TRUE(clip->GetData(out, 1));
    const std::vector<float> wrapped = {3, 1, 2, 3, 1};
    EXPECT_EQ(out, wrapped);
}

TEST(AudioClip, OffsetsOutsideTheClipFailAndChangeNothing) {
    auto clip = AudioClip::Create("c", 3, 1, 8000);
    std::vector<float> out = {7, 7};
    engine::testing::LogCapture log;
    EXPECT_FALSE(clip->GetData(out, 3));
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_FALSE(clip->SetData(out, 3));
    EXPECT_EQ(out, (std::vector<float>{7, 7}));
    EXPECT_EQ(clip->Data(), (std::vector<float>{0, 0, 0}));
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].message, "AudioClip::GetData: offset 3 is outside clip 'c' of 3 samples");
}

}  // namespace
}  // namespace engine::media
