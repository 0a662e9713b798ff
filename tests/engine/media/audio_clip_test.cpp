/*
 * Exercises engine::media::AudioClip: its shape, reading and writing samples at an offset, and
 * clips whose samples come from a maker function. Offsets and lengths count frames, while the data
 * holds one float per channel for each frame. Log output is captured where a call is refused or a
 * maker's result is cut, so the message can be checked as well.
 */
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
    // 100 frames of 2 channels hold 200 floats, but the length depends on frames alone: 100 / 8000
    // = 0.0125 s.
    auto stereo = AudioClip::Create("s", 100, 2, 8000);
    EXPECT_EQ(stereo->Data().size(), 200u);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.0125f);
}

TEST(AudioClip, BadShapesAreClamped) {
    struct Case {
        int samples, channels, frequency;
        int expectSamples, expectChannels, expectFrequency;
    };
    // Samples and frequency are raised to at least 1 and channels are held between 1 and
    // kMaxChannels, so the length never divides by a zero frequency.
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
    // Offset 1 skips one frame, which is two floats in stereo; the four values then fill frames 1
    // and 2.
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
    // 1 goes to index 2, then writing wraps: 2 to index 0 and 3 to index 1. The cut keeps 4 from
    // overwriting the 1.
    ASSERT_TRUE(clip->SetData(data, 2));
    const std::vector<float> expected = {2, 3, 1};
    EXPECT_EQ(clip->Data(), expected);
    std::vector<float> out(5);
    // Reading is not cut to the clip's length; it goes round until the buffer is full.
    ASSERT_TRUE(clip->GetData(out, 1));
    const std::vector<float> wrapped = {3, 1, 2, 3, 1};
    EXPECT_EQ(out, wrapped);
}

TEST(AudioClip, OffsetsOutsideTheClipFailAndChangeNothing) {
    auto clip = AudioClip::Create("c", 3, 1, 8000);
    std::vector<float> out = {7, 7};
    engine::testing::LogCapture log;
    // The last valid offset is 2. Each of the three refused calls logs one message.
    EXPECT_FALSE(clip->GetData(out, 3));
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_FALSE(clip->SetData(out, 3));
    EXPECT_EQ(out, (std::vector<float>{7, 7}));
    EXPECT_EQ(clip->Data(), (std::vector<float>{0, 0, 0}));
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].message, "AudioClip::GetData: offset 3 is outside clip 'c' of 3 samples");
}

// A sound made in code is made when something first reads or changes it, once, and is
// then what the maker gave; its shape is known before.
TEST(AudioClip, ASynthesisedClipIsMadeAtItsFirstUseAndOnlyOnce) {
    int made = 0;
    auto make = [&made] {
        ++made;
        return std::vector<float>{0.1f, 0.2f, 0.3f};
    };
    auto clip = AudioClip::Synthesised("tone", 4, 1, 8000, make);
    // Asking for the shape must not run the maker, which is why made is still 0 afterwards.
    EXPECT_EQ(clip->Samples(), 4);
    EXPECT_FLOAT_EQ(clip->Length(), 0.0005f);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->Data(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f})) << "what is not made stays silent";
    EXPECT_EQ(clip->Data().size(), 4u);
    EXPECT_EQ(made, 1);

    auto read = AudioClip::Synthesised("read", 3, 1, 8000, make);
    std::vector<float> out(2);
    ASSERT_TRUE(read->GetData(out, 1));
    EXPECT_EQ(out, (std::vector<float>{0.2f, 0.3f}));
    auto written = AudioClip::Synthesised("written", 3, 1, 8000, make);
    const std::vector<float> one = {0.9f};
    // The maker has to run before the write; run later, it would replace 0.9 with 0.1.
    ASSERT_TRUE(written->SetData(one, 0));
    EXPECT_EQ(written->Data(), (std::vector<float>{0.9f, 0.2f, 0.3f})) << "a change lands on the made samples";
    // Three clips share this maker and each ran it once.
    EXPECT_EQ(made, 3);

    // A maker that reads its own clip finds it silent, not made again.
    std::shared_ptr<AudioClip> self;
    // self is captured by reference because it is assigned after the lambda is created. The inner
    // read sees 0, so the first sample is 0 + 0.5; if it started the maker again, the calls would
    // never end.
    self = AudioClip::Synthesised("self", 2, 1, 8000, [&self] {
        return std::vector<float>{self->Data()[0] + 0.5f, 0.25f};
    });
    EXPECT_EQ(self->Data(), (std::vector<float>{0.5f, 0.25f}));
    self.reset();
}

TEST(AudioClip, ASynthesisedClipMadeTooLongIsCutAndSaysSo) {
    testing::LogCapture log;
    auto clip = AudioClip::Synthesised("long", 2, 1, 8000, [] { return std::vector<float>{0.1f, 0.2f, 0.3f}; });
    // The maker runs at this read, so the capture has to be in place by now to receive the
    // message.
    EXPECT_EQ(clip->Data(), (std::vector<float>{0.1f, 0.2f}));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "AudioClip: clip 'long' was made 3 samples long for 2; the rest is cut");
}

}  // namespace
}  // namespace engine::media
