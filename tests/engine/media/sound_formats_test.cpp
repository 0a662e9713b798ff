/*
 * Runs the WAV, Ogg Vorbis and MP3 decoders through the same checks, using one known tone stored
 * in each format. Formats() pairs a file with its decoder and allowed length error, and the tests
 * loop over that table. Sound content is judged by measured pitch and peak, since lossy formats
 * don't return exact samples. Further tests feed in foreign, cut and damaged bytes, where a
 * decoder must either give an error text or a plausible clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/mpeg_audio.h"
#include "engine/media/ogg_vorbis.h"
#include "engine/media/wav.h"

namespace engine::media {
namespace {

// The sounds of scripts/make-test-sounds: 0.25 s of a 440 Hz sine at 8000 Hz, mono,
// at half volume.
constexpr int kRate = 8000;
constexpr int kSamples = 2000;
constexpr float kTone = 440.0f;

// A file that can't be opened yields an empty vector, not an exception, so callers check for
// emptiness before decoding.
std::vector<std::uint8_t> ReadSound(const std::string& name) {
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/data/sounds/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Decoder = std::function<AudioReadResult(std::span<const std::uint8_t>, std::string)>;

struct Format {
    const char* file;
    Decoder decode;
    // Lossy coders may add or drop a little at the ends.
    int lengthSlack;
};

std::vector<Format> Formats() {
    return {{"tone440.wav", &Wav::Decode, 0},
            {"tone440.ogg", &OggVorbis::Decode, 0},
            {"tone440.mp3", &MpegAudio::Decode, 1152}};
}

// The tone's pitch from the rising zero crossings of the middle half of the clip.
float Pitch(const AudioClip& clip) {
    // Counts whole periods between the first and last rise. For 2000 samples it scans 500 to 1500;
    // 54 periods over 982 samples at 8000 Hz give about 439.9 Hz. Positions are indices into the
    // sample data, so the result holds for mono clips only.
    const auto& d = clip.Data();
    const std::size_t from = d.size() / 4, to = d.size() * 3 / 4;
    int rises = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (d[i - 1] < 0.0f && d[i] >= 0.0f) {
            if (rises == 0) first = i;
            last = i;
            ++rises;
        }
    }
    // One rise marks no full period, and last - first would be 0 in the division below.
    if (rises < 2) return 0.0f;
    return static_cast<float>(rises - 1) * static_cast<float>(clip.Frequency()) / static_cast<float>(last - first);
}

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float v : clip.Data()) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(SoundFormats, EachFormatDecodesTheKnownTone) {
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.file);
        const std::vector<std::uint8_t> bytes = ReadSound(f.file);
        ASSERT_FALSE(bytes.empty()) << "missing test sound";
        const AudioReadResult read = f.decode(bytes, "tone");
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.clip->name, "tone");
        EXPECT_EQ(read.clip->Channels(), 1);
        EXPECT_EQ(read.clip->Frequency(), kRate);
        EXPECT_NEAR(read.clip->Samples(), kSamples, f.lengthSlack);
        // The 0.15 s margin is 1200 samples at 8000 Hz, enough to cover the MP3 slack of 1152.
        EXPECT_NEAR(read.clip->Length(), 0.25f, 0.15f);
        EXPECT_NEAR(Pitch(*read.clip), kTone, 5.0f);
        EXPECT_NEAR(Peak(*read.clip), 0.5f, 0.1f);
    }
}

TEST(SoundFormats, EachDecoderRefusesTheOthersAndGarbage) {
    const std::vector<std::uint8_t> text = {'<', 'h', 't', 'm', 'l', '>', 'n', 'o', '<', '/', 'h', 't', 'm', 'l', '>'};
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.file);
        EXPECT_FALSE(f.decode({}, ""));
        const AudioReadResult garbage = f.decode(text, "");
        EXPECT_FALSE(garbage);
        EXPECT_FALSE(garbage.error.empty());
        for (const Format& other : Formats()) {
            if (other.file == f.file) continue;
            // An MPEG reader may find a frame pattern inside other data; the others must not.
            if (std::string(f.file).ends_with(".mp3")) continue;
            EXPECT_FALSE(f.decode(ReadSound(other.file), "")) << other.file;
        }
    }
}

// Every cut and a run of damaged bytes either fails with a reason or gives a sane clip,
// and never reads outside the bytes (the sanitizer build checks that).
TEST(SoundFormats, CutAndDamagedFilesNeverCrash) {
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.file);
        const std::vector<std::uint8_t> good = ReadSound(f.file);
        ASSERT_FALSE(good.empty());
        int failed = 0;
        // Steps of 7 bytes keep the number of decodes down while still landing at varied offsets
        // in the headers and the data.
        for (std::size_t n = 0; n < good.size(); n += 7) {
            const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
            const AudioReadResult read = f.decode(cut, "");
            if (read) {
                EXPECT_LE(read.clip->Samples(), kSamples + f.lengthSlack) << n;
                EXPECT_EQ(read.clip->Frequency(), kRate) << n;
            } else {
                EXPECT_FALSE(read.error.empty()) << n;
                ++failed;
            }
        }
        EXPECT_GT(failed, 0) << "a file cut in its header must fail";
        // A fixed seed makes each run damage the same bytes, so a failure can be repeated.
        std::uint32_t state = 12345;
        for (int round = 0; round < 200; ++round) {
            std::vector<std::uint8_t> bytes = good;
            for (int k = 0; k < 4; ++k) {
                state = state * 1103515245u + 12345u;
                // The position comes from bits 8 and up, because the lowest bits of such a
                // generator repeat quickly. The new value is the top byte.
                bytes[(state >> 8) % bytes.size()] = static_cast<std::uint8_t>(state >> 24);
            }
            const AudioReadResult read = f.decode(bytes, "");
            if (read) {
                // Damage in a header may change the rate or the length and still decode, so only
                // the channel count is held to a range here.
                EXPECT_GE(read.clip->Channels(), 1);
                EXPECT_LE(read.clip->Channels(), AudioClip::kMaxChannels);
            } else {
                EXPECT_FALSE(read.error.empty());
            }
        }
    }
}

}  // namespace
}  // namespace engine::media
