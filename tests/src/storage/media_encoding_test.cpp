/*
 * Checks how clips and textures are turned into bytes and text for sending. Clips become 16-bit
 * PCM WAV data, built in memory or saved to disk, and both ways must agree byte for byte. Pictures
 * and sounds are then wrapped as text starting with "base64", or replaced by a made-up address
 * while the WebAPI component is offline. The small readers at the top pick numbers and tags out of
 * the raw bytes, and DecodePayload undoes the text wrapping so that tests can look at the media
 * inside.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/media/wav.h"
#include "engine/text/base64.h"
#include "engine/text/date_time.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/sav_wav.h"
#include "src/storage/wav_in_memory.h"
#include "src/web/web_api.h"
#include "tests/src/storage/storage_test_support.h"
#include "tests/src/web/web_test_support.h"

namespace {

using storagetest::MakeClip;
using storagetest::ReadAll;
using ZeltorKorvo::Base64Encoder;

// Reads four bytes, lowest first, as WAV stores them: 2A 00 00 00 gives 42. The top byte is
// widened to unsigned before the shift, since a value of 0x80 or more would otherwise run into the
// sign bit of int. There is no bounds check, so tests assert the size first.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// Reads the same two bytes as a signed sample: 01 80 is 0x8001, which gives -32767.
std::int16_t S16(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The tags have no terminating zero, so the length must be given.
    return std::string(reinterpret_cast<const char*>(&b[at]), 4);
}

TEST(WavInMemoryTest, AMonoClipGivesTheHeaderAndTruncatedSamples) {
    const std::vector<std::uint8_t> bytes = WavInMemory::Build(*MakeClip({0.0f, 0.5f, -1.0f}, 1, 22050));
    // 44 bytes of header plus three samples of two bytes each.
    ASSERT_EQ(bytes.size(), 50u);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 50 - 8 = 42.
    EXPECT_EQ(U32(bytes, 4), 42u);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1u);
    EXPECT_EQ(U16(bytes, 22), 1u);
    EXPECT_EQ(U32(bytes, 24), 22050u);
    // Bytes per second: 22050 frames times 1 channel times 2 bytes.
    EXPECT_EQ(U32(bytes, 28), 44100u);
    EXPECT_EQ(U16(bytes, 32), 2u);
    EXPECT_EQ(U16(bytes, 34), 16u);
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(U32(bytes, 40), 6u);
    EXPECT_EQ(S16(bytes, 44), 0);
    // 0.5 * 32767 is 16383.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(S16(bytes, 46), 16383);
    EXPECT_EQ(S16(bytes, 48), -32767);
}

TEST(WavInMemoryTest, AStereoClipCountsBothChannels) {
    // The 200 values are interleaved, which makes 100 stereo frames. The data size counts every
    // value, 200 * 2 = 400, so the whole file has 444 bytes.
    const std::vector<std::uint8_t> bytes = WavInMemory::Build(*MakeClip(std::vector<float>(200, 0.25f), 2, 44100));
    ASSERT_EQ(bytes.size(), 444u);
    EXPECT_EQ(U32(bytes, 40), 400u);
    EXPECT_EQ(U32(bytes, 4), 436u);
    EXPECT_EQ(U16(bytes, 22), 2u);
    EXPECT_EQ(U32(bytes, 28), 44100u * 4);
    // One frame holds both channels, 2 * 2 bytes, and the byte rate above is that figure times
    // 44100.
    EXPECT_EQ(U16(bytes, 32), 4u);
}

struct SampleCase {
    float sample;
    std::int16_t pcm;
};

class WavSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSampleTest, SamplesAreScaledCutTowardZeroAndClamped) {
    const std::vector<std::uint8_t> bytes = WavInMemory::Build(*MakeClip({GetParam().sample}));
    EXPECT_EQ(S16(bytes, 44), GetParam().pcm);
}

// The scale is 32767 both ways, so -32768 never appears here. 0.99999 scales to about 32766.67 and
// -0.5 to -16383.5, which tells cutting toward zero from rounding and from flooring. The last
// three lie outside -1 to 1; 1e30 would overflow an integer conversion if it were not clamped
// first.
INSTANTIATE_TEST_SUITE_P(Values, WavSampleTest,
                         ::testing::Values(SampleCase{0.0f, 0}, SampleCase{1.0f, 32767}, SampleCase{-1.0f, -32767},
                                           SampleCase{0.5f, 16383}, SampleCase{-0.5f, -16383},
                                           SampleCase{0.99999f, 32766}, SampleCase{1.5f, 32767},
                                           SampleCase{-7.0f, -32767}, SampleCase{1e30f, 32767}));

class SavWavTest : public storagetest::StorageTest {};

TEST_F(SavWavTest, TheFileNameOrThePathChoosesTheFile) {
    const auto clip = MakeClip({0.0f, 0.5f, -1.0f});
    // The name already ends in .WAV, and since case doesn't matter, no second extension is added.
    ASSERT_TRUE(SavWav::Save("Clip.WAV", *clip));
    EXPECT_TRUE(storagetest::Exists(Data("Clip.WAV")));
    EXPECT_FALSE(storagetest::Exists(Data("Clip.WAV.wav")));
    // When a path is given it decides the target alone and gains the .wav; the name "Clip" is
    // ignored, as the missing Clip.wav shows.
    ASSERT_TRUE(SavWav::Save("Clip", *clip, Data("audio/x")));
    EXPECT_TRUE(storagetest::Exists(Data("audio/x.wav")));
    EXPECT_FALSE(storagetest::Exists(Data("Clip.wav")));
    EXPECT_EQ(storagetest::Mode(Data("audio/x.wav")), 0600u);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, Data("audio/x.wav")));
}

TEST_F(SavWavTest, TheFileHoldsTheSameBytesAsTheMemoryBuilder) {
    const auto clip = MakeClip({0.1f, -0.2f, 0.3f, -0.4f, 0.9f, -0.95f}, 2, 16000);
    ASSERT_TRUE(SavWav::Save("same", *clip));
    const std::string file = ReadAll(Data("same.wav"));
    const std::vector<std::uint8_t> memory = WavInMemory::Build(*clip);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.end()), memory);
}

// Lets a reader that shares no code with the writer judge the file. Four values in two channels
// are two frames of two-byte samples, and 0.25 * 32767 = 8191.75 is cut to 8191.
TEST_F(SavWavTest, PythonsWaveModuleReadsTheFile) {
    if (!webtest::HavePython()) GTEST_SKIP() << "python3 is not installed";
    const auto clip = MakeClip({0.0f, 0.5f, -1.0f, 0.25f}, 2, 8000);
    ASSERT_TRUE(SavWav::Save("py", *clip));
    const std::string script =
        "import sys, wave, struct\n"
        "w = wave.open(sys.argv[1], 'rb')\n"
        "frames = w.readframes(w.getnframes())\n"
        "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes(), w.getcomptype(),\n"
        "      *struct.unpack('<%dh' % (len(frames) // 2), frames))\n";
    // With -c, sys.argv[0] is "-c" itself, so the file path arrives as sys.argv[1].
    const std::optional<std::string> out = webtest::RunProgram({"python3", "-c", script, Data("py.wav")}, "");
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "2 2 8000 2 NONE 0 16383 -32767 8191\n");
}

TEST_F(SavWavTest, AnUnwritableTargetIsReportedAsAFailure) {
    // A plain file stands where the target's folder should be, so the write can't succeed under
    // any user.
    storagetest::WriteAll(Data("blocked"), "file in the way");
    harness.ExpectLog(engine::LogLevel::Error, "Cannot write");
    EXPECT_FALSE(SavWav::Save("x", *MakeClip({0.1f}), Data("blocked/x")));
}

class Base64EncoderTest : public storagetest::StorageTest {};

// Strips the six-letter prefix, which has no comma or other separator after it, and decodes the
// rest. The checks don't stop the test, because an ASSERT can't be used in a function returning a
// value; text that fails to decode gives an empty vector.
std::vector<std::uint8_t> DecodePayload(const std::string& payload) {
    EXPECT_EQ(payload.rfind("base64", 0), 0u) << payload.substr(0, 12);
    std::optional<std::vector<std::uint8_t>> bytes = engine::text::Base64::Decode(payload.substr(6));
    EXPECT_TRUE(bytes);
    return bytes.value_or(std::vector<std::uint8_t>{});
}

TEST_F(Base64EncoderTest, ATextureBecomesAPngPayload) {
    const auto texture = storagetest::MakeTexture(4, 3, {10, 20, 30, 255});
    const std::string payload = Base64Encoder::EncodeTexture(texture.get());
    // The text must be one unbroken run, without the line wrapping some Base64 writers add.
    EXPECT_EQ(payload.find_first_of("\r\n "), std::string::npos);
    const std::vector<std::uint8_t> png = DecodePayload(payload);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
    const auto back = engine::media::Texture2D::FromEncoded(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 4);
    EXPECT_EQ(back->GetPixel32(1, 1).g, 20);
    EXPECT_EQ(Base64Encoder::GetBase64Texture(texture.get()), payload);
}

TEST_F(Base64EncoderTest, MissingOrUnreadableMediaGiveAnEmptyText) {
    EXPECT_EQ(Base64Encoder::EncodeTexture(nullptr), "");
    EXPECT_EQ(Base64Encoder::GetBase64Texture(nullptr), "");
    EXPECT_EQ(Base64Encoder::EncodeAudioClip(nullptr), "");
    EXPECT_EQ(Base64Encoder::EncodeAudioClipMemory(nullptr), "");
    const auto texture = storagetest::MakeTexture(2, 2, {1, 1, 1, 255});
    texture->MakeUnreadable();
    // A texture whose pixels can't be read is treated like a missing one, giving empty text and
    // not a bare prefix.
    EXPECT_EQ(Base64Encoder::EncodeTexture(texture.get()), "");
}

TEST_F(Base64EncoderTest, BothSoundEncodersGiveTheSameDecodableWav) {
    const auto clip = MakeClip({0.0f, 0.5f, -1.0f}, 1, 22050);
    const std::string fromFile = Base64Encoder::EncodeAudioClip(clip.get());
    const std::string fromMemory = Base64Encoder::EncodeAudioClipMemory(clip.get());
    EXPECT_EQ(fromFile, fromMemory);
    // EncodeAudioClip goes through a file, test.wav in the data folder, and leaves it there
    // afterwards.
    EXPECT_TRUE(storagetest::Exists(Data("test.wav")));
    const std::vector<std::uint8_t> wav = DecodePayload(fromMemory);
    EXPECT_EQ(wav, WavInMemory::Build(*clip));
    const engine::media::WavReadResult decoded = engine::media::Wav::Decode(wav);
    ASSERT_TRUE(decoded.clip) << decoded.error;
    EXPECT_EQ(decoded.clip->Samples(), 3);
    EXPECT_EQ(decoded.clip->Frequency(), 22050);
}

TEST_F(Base64EncoderTest, WhileOfflineTheEncodersGivePlaceholdersWithoutReadingTheMedia) {
    engine::Ref<ZeltorKorvo::Web::WebAPI> api = hub->AddComponent<ZeltorKorvo::Web::WebAPI>();
    ASSERT_NE(api.Get(), nullptr);
    api->url = "https://media.example.invalid/";
    // The encoders take no flag themselves; they pick up the offline state and the base address
    // from this component.
    api->isOffline = true;
    // Fixes the time at 10:00 so the names can be predicted: 10 hours are 36000000 milliseconds,
    // the number in the prefixes below. Month and day appear without leading zeros.
    engine::text::DateTime::SetClockForTesting([] { return *engine::text::DateTime::FromParts(2026, 3, 7, 10); });
    const auto texture = storagetest::MakeTexture(2, 2, {1, 1, 1, 255});
    // An unreadable texture would give empty text when encoded, so a filled-in address proves that
    // the pixels were not needed.
    texture->MakeUnreadable();
    const std::string picture = Base64Encoder::GetBase64Texture(texture.get());
    const std::string sound = Base64Encoder::EncodeAudioClipMemory(MakeClip({0.1f}).get());
    const std::string sound2 = Base64Encoder::EncodeAudioClipMemory(MakeClip({0.1f}).get());
    const std::string picturePrefix = "https://media.example.invalid/static/images/_Image_3-7-2026_36000000_";
    const std::string soundPrefix = "https://media.example.invalid/static/sounds/_Audio_3-7-2026_36000000_";
    EXPECT_EQ(picture.rfind(picturePrefix, 0), 0u) << picture;
    EXPECT_EQ(sound.rfind(soundPrefix, 0), 0u) << sound;
    // The placeholder picture ends in .jpeg, although the payload made while online is a PNG.
    EXPECT_TRUE(picture.ends_with(".jpeg")) << picture;
    EXPECT_TRUE(sound.ends_with(".wav")) << sound;
    // Two placeholders made at the same instant still differ, and the name makes no folder.
    EXPECT_NE(sound, sound2);
    EXPECT_EQ(sound.substr(soundPrefix.size()).find('/'), std::string::npos) << sound;
    EXPECT_EQ(picture.substr(picturePrefix.size()).find('/'), std::string::npos) << picture;
    // The clock override outlives this test's objects, so it has to be cleared for later tests.
    // The checks above are all EXPECT, so a failing one doesn't skip this line.
    engine::text::DateTime::SetClockForTesting({});
}

}  // namespace
