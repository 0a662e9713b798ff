/*
 * Checks the WAV writer and reader byte by byte, against each other and against Python's wave
 * module. Encoded files are examined with U16, U32 and Tag, while input for the decoder is
 * assembled with WavBuilder, so odd or broken files can be made without the encoder. Writing
 * scales samples by 32767 and reading divides by 32768, and several checks have to allow for that
 * difference. Malformed input must yield an exact error text, but data that is merely cut short
 * keeps its whole frames.
 */
#include "engine/media/wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/text/base64.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scoped_temp_dir.h"
#include "tests/engine/media/media_test_support.h"

namespace engine::media {
namespace {

// Reads low byte first, as WAV stores numbers. There is no bounds check, so callers first assert
// the size of the buffer.
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The bytes are widened to unsigned before shifting, because a byte of 128 or more shifted by
    // 24 would not fit a signed int.
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at]), 4);
}

// The data is interleaved and samples counts per channel, so a clip of 4 samples and 2 channels
// takes 8 values.
std::shared_ptr<AudioClip> MakeClip(int samples, int channels, int frequency, const std::vector<float>& data) {
    auto clip = AudioClip::Create("clip", samples, channels, frequency);
    EXPECT_TRUE(clip->SetData(data, 0));
    return clip;
}

// Builds a WAV byte string piece by piece.
struct WavBuilder {
    std::vector<std::uint8_t> bytes;
    // Appends the characters without a length or a terminating zero. Like the other steps it
    // returns the builder, so calls can be chained in file order.
    WavBuilder& Text(const char* tag) {
        bytes.insert(bytes.end(), tag, tag + std::strlen(tag));
        return *this;
    }
    // Within the struct this name hides the reading function U16 above, so Fmt calls the appending
    // one.
    WavBuilder& U16(std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    WavBuilder& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    WavBuilder& Raw(std::vector<std::uint8_t> raw) {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
    // The size field is left at 0, yet files built this way are expected to decode, so the reader
    // must go by the bytes it has and not by this field.
    WavBuilder& Riff() { return Text("RIFF").U32(0).Text("WAVE"); }
    WavBuilder& Fmt(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
        // Block is the bytes per frame: 2 channels of 16 bits give 4. The rate times block is the
        // bytes per second field.
        const auto block = static_cast<std::uint16_t>(channels * bits / 8);
        return Text("fmt ").U32(16).U16(code).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
    }
    WavBuilder& Data(std::vector<std::uint8_t> raw) {
        // The size is read before raw is moved from, since C++17 evaluates the object of a member
        // call before its arguments. No pad byte is added for odd sizes.
        return Text("data").U32(static_cast<std::uint32_t>(raw.size())).Raw(std::move(raw));
    }
};

TEST(Wav, MonoClipGivesTheFiftyByteFile) {
    auto clip = MakeClip(3, 1, 22050, {0.0f, 0.5f, -1.0f});
    const std::vector<std::uint8_t> b = Wav::Encode(*clip);
    // A 44-byte header and three samples of two bytes. The size field at 4 leaves out the first 8
    // bytes, hence 42.
    ASSERT_EQ(b.size(), 50u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    EXPECT_EQ(U32(b, 4), 42u);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1u);
    EXPECT_EQ(U16(b, 22), 1u);
    EXPECT_EQ(U32(b, 24), 22050u);
    // Bytes per second: 22050 frames of 2 bytes.
    EXPECT_EQ(U32(b, 28), 44100u);
    EXPECT_EQ(U16(b, 32), 2u);
    EXPECT_EQ(U16(b, 34), 16u);
    EXPECT_EQ(Tag(b, 36), "data");
    EXPECT_EQ(U32(b, 40), 6u);
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 44)), 0);
    // 0.5 * 32767 = 16383.5, and the fraction is dropped. Full negative gives -32767, so -32768 is
    // not used.
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 46)), 16383);
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 48)), -32767);
}

TEST(Wav, Base64TextOfTheFileReadsBackAsTheSameClip) {
    auto clip = MakeClip(3, 1, 22050, {0.0f, 0.5f, -1.0f});
    const std::string text = text::Base64::Encode(Wav::Encode(*clip));
    // 50 bytes: 16 full groups and one of two bytes.
    EXPECT_EQ(text.size(), 68u);
    EXPECT_EQ(text.substr(0, 8), "UklGRioA");  // "RIFF", then 42 little-endian
    const auto bytes = text::Base64::Decode(text);
    ASSERT_TRUE(bytes.has_value());
    const WavReadResult read = Wav::Decode(*bytes);
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read.clip->Samples(), 3);
    // Decoding divided by 32768, so the factor 32768/32767 restores the encoder's scale before
    // converting again.
    EXPECT_EQ(Wav::ToPcm16(read.clip->Data()[2] * 32768.0f / 32767.0f), -32767);
}

TEST(Wav, StereoClipSizes) {
    auto clip = AudioClip::Create("stereo", 100, 2, 44100);
    const std::vector<std::uint8_t> b = Wav::Encode(*clip);
    // 100 frames of 2 channels and 2 bytes are 400 bytes, plus the 44-byte header.
    ASSERT_EQ(b.size(), 444u);
    EXPECT_EQ(U32(b, 4), 436u);
    EXPECT_EQ(U32(b, 40), 400u);
    EXPECT_EQ(U16(b, 22), 2u);
    EXPECT_EQ(U32(b, 28), 44100u * 4u);
    EXPECT_EQ(U16(b, 32), 4u);
}

TEST(Wav, SampleConversionScalesBy32767AndCutsTowardZero) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The product is cut toward zero: 0.99999 gives 32766.67 and becomes 32766, while -0.00003
    // gives -0.98 and becomes 0. Values beyond the range, infinity included, are limited first.
    // NaN needs its own answer because it compares false with both limits.
    const Case cases[] = {
        {0.0f, 0},           {0.5f, 16383},        {-0.5f, -16383},
        {1.0f, 32767},       {-1.0f, -32767},      {0.99999f, 32766},
        {-0.99999f, -32766}, {0.00001f, 0},        {-0.00003f, 0},
        {1.5f, 32767},       {-7.0f, -32767},      {std::numeric_limits<float>::infinity(), 32767},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wav::ToPcm16(c.in), c.out) << "sample " << c.in;
    }
}

TEST(Wav, DecodeReadsBackWhatEncodeWrote) {
    std::vector<float> data;
    for (int i = 0; i < 200; ++i) {
        data.push_back(std::sin(static_cast<float>(i) * 0.1f) * 0.9f);
    }
    auto clip = MakeClip(100, 2, 16000, data);
    const WavReadResult read = Wav::Decode(Wav::Encode(*clip), "back");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.clip->name, "back");
    EXPECT_EQ(read.clip->Samples(), 100);
    EXPECT_EQ(read.clip->Channels(), 2);
    EXPECT_EQ(read.clip->Frequency(), 16000);
    ASSERT_EQ(read.clip->Data().size(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Cutting the fraction loses less than one step, and the differing scales lose up to one
        // more, which makes two steps.
        EXPECT_NEAR(read.clip->Data()[i], data[i], 2.0 / 32767.0) << "sample " << i;
        EXPECT_EQ(Wav::ToPcm16(read.clip->Data()[i] * 32768.0f / 32767.0f), Wav::ToPcm16(data[i]));
    }
}

TEST(Wav, DecodeSkipsUnknownChunksAndPadding) {
    WavBuilder w;
    // The first chunk has 3 bytes of content but occupies 4. A reader that missed the pad byte
    // would look for the next tag one byte too early and not find the format chunk.
    w.Riff()
        .Text("LIST").U32(3).Raw({'a', 'b', 'c', 0})  // odd length, one pad byte
        .Fmt(1, 1, 8000, 16)
        .Text("fact").U32(4).U32(2)
        .Data({0x00, 0x40, 0x00, 0xC0});
    const WavReadResult read = Wav::Decode(w.bytes);
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read.clip->Samples(), 2);
    // The bytes 00 40 are 0x4000 = 16384, and 16384 / 32768 is exactly 0.5.
    EXPECT_FLOAT_EQ(read.clip->Data()[0], 0.5f);
    EXPECT_FLOAT_EQ(read.clip->Data()[1], -0.5f);
}

TEST(Wav, DecodesOtherSampleFormats) {
    struct Case {
        const char* label;
        std::uint16_t code;
        std::uint16_t bits;
        std::vector<std::uint8_t> data;
        std::vector<float> expected;
    };
    float half = 0.5f;
    std::uint8_t halfBytes[4];
    // Copies the float in memory order, which is also the file's order on a little-endian machine.
    std::memcpy(halfBytes, &half, 4);
    // 8-bit samples are unsigned around 128: 192 gives 64 / 128 = 0.5 and 0 gives -1. The wider
    // integers are signed, so 0x400000 of 24 bits is also half of full scale.
    const Case cases[] = {
        {"8-bit", 1, 8, {128, 192, 0}, {0.0f, 0.5f, -1.0f}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"32-bit", 1, 32, {0x00, 0x00, 0x00, 0x40}, {0.5f}},
        {"float", 3, 32, {halfBytes[0], halfBytes[1], halfBytes[2], halfBytes[3]}, {0.5f}},
    };
    for (const Case& c : cases) {
        WavBuilder w;
        w.Riff().Fmt(c.code, 1, 8000, c.bits).Data(c.data);
        const WavReadResult read = Wav::Decode(w.bytes);
        ASSERT_TRUE(read) << c.label << ": " << read.error;
        ASSERT_EQ(read.clip->Data().size(), c.expected.size()) << c.label;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(read.clip->Data()[i], c.expected[i]) << c.label << " sample " << i;
        }
    }
}

TEST(Wav, CutOffDataKeepsTheWholeFramesThatArePresent) {
    WavBuilder w;
    // The chunk announces 1000 bytes, but 7 follow. A stereo 16-bit frame takes 4, so one frame is
    // kept and the other 3 bytes are dropped.
    w.Riff().Fmt(1, 2, 8000, 16).Text("data").U32(1000).Raw({0x00, 0x40, 0x00, 0xC0, 0x11, 0x22, 0x33});
    const WavReadResult read = Wav::Decode(w.bytes);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.clip->Samples(), 1);
    EXPECT_EQ(read.clip->Channels(), 2);
}

TEST(Wav, MalformedFilesFailWithAReason) {
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a RIFF/WAVE file"});
    cases.push_back({"riff only", WavBuilder().Text("RIFF").bytes, "not a RIFF/WAVE file"});
    cases.push_back({"wrong form", WavBuilder().Text("RIFF").U32(4).Text("AVI ").bytes, "not a RIFF/WAVE file"});
    cases.push_back({"no chunks", WavBuilder().Riff().bytes, "no format chunk"});
    cases.push_back({"short fmt", WavBuilder().Riff().Text("fmt ").U32(8).U32(0).U32(0).bytes,
                     "format chunk is too short"});
    // The chunk claims the right length of 16 but only 2 bytes are there, so the reader must
    // compare the claim with what is left.
    cases.push_back({"fmt cut off", WavBuilder().Riff().Text("fmt ").U32(16).U16(1).bytes,
                     "format chunk is too short"});
    cases.push_back({"data first", WavBuilder().Riff().Data({0, 0}).bytes, "data chunk before the format chunk"});
    cases.push_back({"12-bit", WavBuilder().Riff().Fmt(1, 1, 8000, 12).Data({0, 0}).bytes,
                     "unsupported sample format 1 with 12 bits"});
    cases.push_back({"compressed", WavBuilder().Riff().Fmt(2, 1, 8000, 16).Data({0, 0}).bytes,
                     "unsupported sample format 2 with 16 bits"});
    cases.push_back({"no channels", WavBuilder().Riff().Fmt(1, 0, 8000, 16).Data({0, 0}).bytes,
                     "unsupported channel count 0"});
    cases.push_back({"zero rate", WavBuilder().Riff().Fmt(1, 1, 0, 16).Data({0, 0}).bytes,
                     "invalid sample rate 0"});
    cases.push_back({"no samples", WavBuilder().Riff().Fmt(1, 1, 8000, 16).Data({}).bytes, "no samples"});
    // Two bytes are half of a 4-byte stereo frame, so no whole frame remains and the result is the
    // same as for empty data.
    cases.push_back({"half a frame", WavBuilder().Riff().Fmt(1, 2, 8000, 16).Data({1, 2}).bytes, "no samples"});
    cases.push_back({"no data", WavBuilder().Riff().Fmt(1, 1, 8000, 16).bytes, "no data chunk"});
    // In 32-bit arithmetic this odd size plus its pad byte would wrap to 0. The reader has to
    // treat the chunk as running past the end and report that no data was found.
    cases.push_back({"huge chunk", WavBuilder().Riff().Fmt(1, 1, 8000, 16).Text("junk").U32(0xFFFFFFFFu).U32(0).bytes,
                     "no data chunk"});
    for (const Case& c : cases) {
        const WavReadResult read = Wav::Decode(c.bytes);
        EXPECT_FALSE(read) << c.label;
        EXPECT_EQ(read.error, c.error) << c.label;
    }
}

TEST(Wav, EveryTruncationOfAValidFileIsHandled) {
    auto clip = MakeClip(4, 2, 8000, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
    const std::vector<std::uint8_t> full = Wav::Encode(*clip);
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const WavReadResult read = Wav::Decode(cut);
        // A file cut inside the samples keeps the whole frames before the cut.
        const bool framesLeft = n >= Wav::kHeaderSize + 4;
        // The full file has 44 + 16 = 60 bytes. Lengths 0 to 47 must fail, and from 48 on at least
        // one 4-byte frame is present.
        EXPECT_EQ(static_cast<bool>(read), framesLeft) << "length " << n << ": " << read.error;
        if (read) {
            // The division drops a partial frame: a cut at 55 leaves 11 sample bytes and so 2
            // frames.
            EXPECT_EQ(read.clip->Samples(), static_cast<int>((n - Wav::kHeaderSize) / 4));
        }
    }
}

TEST(Wav, FileRoundTripAndMissingFile) {
    engine::testing::ScopedTempDir folder;
    ASSERT_FALSE(folder.path().empty());
    auto clip = MakeClip(3, 1, 22050, {0.0f, 0.5f, -1.0f});
    const std::string path = folder.File("answer.wav");
    std::string error;
    ASSERT_TRUE(Wav::WriteFile(path, *clip, &error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), 50u);
    // Writing again replaces the file rather than appending.
    ASSERT_TRUE(Wav::WriteFile(path, *clip, &error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), 50u);
    const WavReadResult read = Wav::ReadFile(path);
    ASSERT_TRUE(read) << read.error;
    // The clip is named after the file, without folder or extension.
    EXPECT_EQ(read.clip->name, "answer");
    EXPECT_EQ(read.clip->Samples(), 3);

    const WavReadResult missing = Wav::ReadFile(folder.File("none.wav"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos) << missing.error;
    // WriteFile does not create missing folders; it returns false and puts the reason in error.
    EXPECT_FALSE(Wav::WriteFile(folder.File("no-folder/x.wav"), *clip, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(Wav, PythonWaveModuleReadsTheSameSamples) {
    engine::testing::ScopedTempDir folder;
    ASSERT_FALSE(folder.path().empty());
    std::vector<float> data;
    for (int i = 0; i < 60; ++i) {
        data.push_back(std::cos(static_cast<float>(i) * 0.37f) * (i % 2 == 0 ? 1.0f : 0.25f));
    }
    // Puts both ends of the range into the data, so the limits are also compared through the
    // outside reader.
    data[0] = -1.0f;
    data[1] = 1.0f;
    auto clip = MakeClip(30, 2, 11025, data);
    const std::string path = folder.File("check.wav");
    ASSERT_TRUE(Wav::WriteFile(path, *clip));
    // Prints the header facts on one line and the samples on the next, unpacked as little-endian
    // 16-bit integers. The parsing below depends on that order.
    const char* script =
        "import sys, wave, struct\n"
        "w = wave.open(sys.argv[1], 'rb')\n"
        "n = w.getnframes()\n"
        "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), n, w.getcomptype())\n"
        "raw = w.readframes(n)\n"
        "print(' '.join(str(v) for v in struct.unpack('<%dh' % (len(raw) // 2), raw)))\n";
    const auto result = media_test::RunProgram({"python3", "-c", script, path});
    // An empty result means the program could not be run, so the test is skipped. A script that
    // runs but fails is caught by the exit code check instead.
    if (!result) {
        GTEST_SKIP() << "python3 is not installed";
    }
    ASSERT_EQ(result->exitCode, 0) << result->output;
    std::istringstream lines(result->output);
    int channels = 0, width = 0, rate = 0, frames = 0;
    std::string compression;
    lines >> channels >> width >> rate >> frames >> compression;
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(rate, 11025);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(compression, "NONE");
    std::vector<int> values;
    int v = 0;
    // Extraction ends at the end of the output or at the first text that is not a number.
    while (lines >> v) {
        values.push_back(v);
    }
    // Has to stop the test on a mismatch, because the loop below indexes values by the size of
    // data.
    ASSERT_EQ(values.size(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(values[i], Wav::ToPcm16(data[i])) << "sample " << i;
    }
    EXPECT_EQ(values[0], -32767);
    EXPECT_EQ(values[1], 32767);
}

}  // namespace
}  // namespace engine::media
