// The voice recorder's recording as a WAV file that a standard reader opens.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/text/base64.h"
#include "tests/src/ui/record_audio_fixture.h"
#include "tests/src/web/web_test_support.h"

namespace recordaudiotest {
namespace {

// The result is checked in two ways: first the size and header fields of the decoded bytes, then
// the same bytes as read by Python's wave module.
TEST_F(RecordAudioTest, TheRecordingIsAWavThatAStandardReaderOpens) {
    ASSERT_TRUE(ClickRecord());
    FeedSeconds(1.0, 0.5f);
    ASSERT_TRUE(ClickRecord());
    const std::string payload = recorder->GetBase64Recording();
    // Searching backwards from position 0 tests for a prefix. The prefix has 6 characters, which
    // the next line cuts off before decoding.
    ASSERT_EQ(payload.rfind("base64", 0), 0u);
    auto bytes = engine::text::Base64::Decode(payload.substr(6));
    ASSERT_TRUE(bytes);
    // A 44-byte header plus 44100 samples of 2 bytes each.
    ASSERT_EQ(bytes->size(), 88244u);
    // Reads four bytes, lowest first, as WAV stores its sizes. Each is made unsigned before the
    // shift, so a high top byte cannot reach the sign bit of an int.
    auto le32 = [&](std::size_t at) {
        return static_cast<unsigned>((*bytes)[at]) | static_cast<unsigned>((*bytes)[at + 1]) << 8 |
               static_cast<unsigned>((*bytes)[at + 2]) << 16 | static_cast<unsigned>((*bytes)[at + 3]) << 24;
    };
    // The RIFF size leaves out the first 8 bytes: 88244 - 8 = 88236. The data size at offset 40 is
    // the samples alone.
    EXPECT_EQ(le32(4), 88236u);
    EXPECT_EQ(le32(40), 88200u);
    // Encoded in memory: no scratch file is left behind in the data folder.
    EXPECT_FALSE(std::filesystem::exists(scene.harness.dataPath() + "/test.wav"));
    // The skip comes after the byte checks, so those still run on a machine without Python.
    if (!webtest::HavePython()) GTEST_SKIP() << "python3 is not installed";
    const std::string path = scene.harness.tempPath() + "/recording.wav";
    {
        // The block ends the stream's life, which flushes and closes the file before Python opens
        // it.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    const std::string script =
        "import sys, wave, struct\n"
        "w = wave.open(sys.argv[1], 'rb')\n"
        "frames = w.readframes(3)\n"
        "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes(), *struct.unpack('<3h', frames))\n";
    const std::optional<std::string> out = webtest::RunProgram({"python3", "-c", script, path}, "");
    ASSERT_TRUE(out);
    // Mono, 2 bytes a sample, 44100 Hz, 44100 frames. The fed level 0.5 becomes 0.5 x 32767 =
    // 16383.5, cut to 16383.
    EXPECT_EQ(*out, "1 2 44100 44100 16383 16383 16383\n");
}

}  // namespace
}  // namespace recordaudiotest
