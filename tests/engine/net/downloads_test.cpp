#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/media/wav.h"
#include "engine/net/audio_download_handler.h"
#include "engine/net/request_pump.h"
#include "engine/net/texture_download_handler.h"
#include "engine/net/web_request.h"
#include "tests/engine/net/log_watch.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/engine/net/temp_folder.h"

namespace {

using engine::media::AudioClip;
using engine::media::Texture2D;
using engine::net::AudioDownloadHandler;
using engine::net::AudioType;
using engine::net::RequestPump;
using engine::net::TextureDownloadHandler;
using engine::net::WebRequest;
using engine::net::WebRequestResult;

std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A 4 x 2 picture with distinct opaque pixels.
std::shared_ptr<Texture2D> SamplePicture() {
    auto texture = Texture2D::Create(4, 2);
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 8; ++i) {
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(i * 30), static_cast<std::uint8_t>(255 - i * 20),
                                 static_cast<std::uint8_t>(i * 7), 255});
    }
    EXPECT_TRUE(texture->LoadRawData(rgba));
    return texture;
}

// A short stereo tone.
std::shared_ptr<AudioClip> SampleClip() {
    auto clip = AudioClip::Create("tone", 64, 2, 22050);
    std::vector<float> samples(128);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::sin(static_cast<float>(i) * 0.3f) * 0.8f;
    }
    EXPECT_TRUE(clip->SetData(samples, 0));
    return clip;
}

class Downloads : public ::testing::Test {
protected:
    void SetUp() override { RequestPump::Reset(); }
    void TearDown() override {
        RequestPump::Reset();
        EXPECT_TRUE(log.Take().empty());
    }
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        request->Send([this](WebRequest&) { ++successes; }, [this](WebRequest&) { ++failures; });
        EXPECT_TRUE(nettest::PumpUntil([&] { return request->IsDone(); }));
        return request;
    }

    nettest::LogWatch log;
    nettest::LoopbackServer server;
    nettest::TempFolder folder;
    int successes = 0;
    int failures = 0;
};

TEST_F(Downloads, TextureDecodesPngAndJpegOverHttp) {
    const auto picture = SamplePicture();
    server.Serve("/pic.png", AsText(picture->EncodeToPNG()), "image/png");
    server.Serve("/pic.jpg", AsText(picture->EncodeToJPG(100)), "image/jpeg");

    auto png = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
    ASSERT_EQ(png->Result(), WebRequestResult::Success) << png->Error();
    const auto pngTexture = TextureDownloadHandler::Content(*png);
    ASSERT_NE(pngTexture, nullptr);
    EXPECT_EQ(pngTexture->Width(), 4);
    EXPECT_EQ(pngTexture->Height(), 2);
    const auto expected = picture->RawData();
    const auto got = pngTexture->RawData();
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin(), got.end()));

    auto jpg = Run(TextureDownloadHandler::Request(server.Url("/pic.jpg")));
    ASSERT_EQ(jpg->Result(), WebRequestResult::Success) << jpg->Error();
    const auto jpgTexture = TextureDownloadHandler::Content(*jpg);
    ASSERT_NE(jpgTexture, nullptr);
    EXPECT_EQ(jpgTexture->Width(), 4);
    EXPECT_EQ(jpgTexture->Height(), 2);
    EXPECT_EQ(successes, 2);
}

TEST_F(Downloads, TextureFromBadBytesOrErrorStatusHasNoTexture) {
    server.Serve("/not-a-picture.png", "<html>nope</html>", "text/html");
    auto bad = Run(TextureDownloadHandler::Request(server.Url("/not-a-picture.png")));
    EXPECT_EQ(bad->Result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(bad->Error().empty());
    EXPECT_EQ(bad->Text(), "<html>nope</html>");
    EXPECT_EQ(TextureDownloadHandler::Content(*bad), nullptr);

    auto missing = Run(TextureDownloadHandler::Request(server.Url("/status/404")));
    EXPECT_EQ(missing->Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(missing->Error(), "404 Not Found");
    EXPECT_EQ(TextureDownloadHandler::Content(*missing), nullptr);
    EXPECT_EQ(failures, 2);
    // A request without a texture handler has no texture.
    EXPECT_EQ(TextureDownloadHandler::Content(*WebRequest::Get(server.Url("/x"))), nullptr);
}

TEST_F(Downloads, AudioDecodesWavOverHttp) {
    const auto clip = SampleClip();
    server.Serve("/sound.wav", AsText(engine::media::Wav::Encode(*clip)), "audio/wav");
    auto request = Run(AudioDownloadHandler::Request(server.Url("/sound.wav"), AudioType::Wav));
    ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    const auto got = AudioDownloadHandler::Content(*request);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Channels(), 2);
    EXPECT_EQ(got->Frequency(), 22050);
    EXPECT_EQ(got->Samples(), 64);
    ASSERT_EQ(got->Data().size(), clip->Data().size());
    for (std::size_t i = 0; i < clip->Data().size(); ++i) {
        EXPECT_NEAR(got->Data()[i], clip->Data()[i], 1.0f / 16000.0f) << i;
    }
}

TEST_F(Downloads, AudioOfOtherTypesOrDamagedIsADataProcessingError) {
    const auto clip = SampleClip();
    server.Serve("/sound.ogg", AsText(engine::media::Wav::Encode(*clip)), "audio/ogg");
    server.Serve("/broken.wav", "RIFF\x10\0\0\0WAVEjunk", "audio/wav");
    auto ogg = Run(AudioDownloadHandler::Request(server.Url("/sound.ogg"), AudioType::OggVorbis));
    EXPECT_EQ(ogg->Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(ogg->Error().rfind("Failed to decode the Ogg Vorbis sound: ", 0), 0u) << ogg->Error();
    EXPECT_EQ(AudioDownloadHandler::Content(*ogg), nullptr);
    auto broken = Run(AudioDownloadHandler::Request(server.Url("/broken.wav"), AudioType::Wav));
    EXPECT_EQ(broken->Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(broken->Error().rfind("Failed to decode the WAV sound", 0), 0u) << broken->Error();
    EXPECT_EQ(AudioDownloadHandler::Content(*broken), nullptr);
    EXPECT_EQ(failures, 2);
}

std::string SoundFile(const std::string& name) {
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/data/sounds/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The type chosen from the address decides the decoder: the known tone comes through in
// each format under the extensions that select it, and bytes of another format fail.
TEST_F(Downloads, AudioDecodesByTheAddressExtension) {
    struct Case {
        const char* path;
        const char* file;
        bool decodes;
    };
    const Case cases[] = {
        {"/a/tone.wav", "tone440.wav", true},     {"/a/TONE.WAV?x=1", "tone440.wav", true},
        {"/a/tone.ogg", "tone440.ogg", true},     {"/a/Tone.OGG#t", "tone440.ogg", true},
        {"/a/tone.mp3", "tone440.mp3", true},     {"/a/tone.m4a", "tone440.mp3", true},
        {"/a/tone", "tone440.mp3", true},         {"/a/tone.aac?v=2", "tone440.mp3", true},
        {"/a/wrong.ogg", "tone440.wav", false},   {"/a/wrong.wav", "tone440.ogg", false},
        {"/a/wrong.mp3", "tone440.ogg", false},   {"/a/cut.ogg", "", false},
    };
    int expectedFailures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = SoundFile(c.file[0] != '\0' ? c.file : "tone440.ogg");
        if (c.file[0] == '\0') bytes.resize(60);
        std::string path = c.path;
        path = path.substr(0, path.find_first_of("?#"));
        server.Serve(path, bytes, "application/octet-stream");
        const std::string url = server.Url(c.path);
        auto request = Run(AudioDownloadHandler::Request(url, engine::net::AudioTypeFromUrl(url)));
        const auto clip = AudioDownloadHandler::Content(*request);
        if (c.decodes) {
            ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->Frequency(), 8000);
            EXPECT_EQ(clip->Channels(), 1);
            EXPECT_NEAR(clip->Samples(), 2000, 1152);
        } else {
            ++expectedFailures;
            EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
            EXPECT_EQ(request->Error().rfind("Failed to decode the ", 0), 0u) << request->Error();
            EXPECT_EQ(clip, nullptr);
        }
    }
    EXPECT_EQ(failures, expectedFailures);
}

TEST(AudioTypeFromUrl, FollowsTheExtension) {
    struct Case {
        const char* url;
        AudioType type;
    };
    for (const Case& c : {Case{"https://h/a/b.wav", AudioType::Wav}, Case{"file:///x/Y.WAV", AudioType::Wav},
                          Case{"https://h/s.ogg?v=2", AudioType::OggVorbis}, Case{"https://h/s.mp3", AudioType::Mpeg},
                          Case{"https://h/s", AudioType::Mpeg}, Case{"https://h.wav/s", AudioType::Mpeg},
                          Case{"https://h/s.wav#frag", AudioType::Wav}}) {
        EXPECT_EQ(engine::net::AudioTypeFromUrl(c.url), c.type) << c.url;
    }
}

TEST_F(Downloads, LocalFilesLoadThroughFileAddresses) {
    const auto picture = SamplePicture();
    const auto clip = SampleClip();
    const std::string pngPath = folder.Write("my pic.png", AsText(picture->EncodeToPNG()));
    const std::string wavPath = folder.Write("sound.wav", AsText(engine::media::Wav::Encode(*clip)));

    for (const std::string& url : {"file://" + pngPath, "file://localhost" + pngPath,
                                   "file://" + folder.path() + "/my%20pic.png", "file:///" + pngPath}) {
        auto request = TextureDownloadHandler::Request(url);
        request->Send();
        EXPECT_FALSE(request->IsDone());  // never inside Send
        RequestPump::Current().Poll();
        ASSERT_EQ(request->Result(), WebRequestResult::Success) << url << ": " << request->ErrorDetail();
        ASSERT_NE(TextureDownloadHandler::Content(*request), nullptr) << url;
        EXPECT_EQ(TextureDownloadHandler::Content(*request)->Width(), 4);
        EXPECT_EQ(request->ResponseCode(), 0);
    }

    auto sound = AudioDownloadHandler::Request("file://" + wavPath, AudioType::Wav);
    sound->Send();
    RequestPump::Current().Poll();
    ASSERT_EQ(sound->Result(), WebRequestResult::Success) << sound->Error();
    ASSERT_NE(AudioDownloadHandler::Content(*sound), nullptr);
    EXPECT_EQ(AudioDownloadHandler::Content(*sound)->Samples(), 64);
}

TEST_F(Downloads, LocalFileFailures) {
    folder.Write("plain.txt", "hello");
    struct Case {
        std::string method;
        std::string url;
        WebRequestResult result;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"GET", "file://" + folder.File("plain.txt"), WebRequestResult::Success, ""},
        {"GET", "file://" + folder.File("missing.png"), WebRequestResult::ConnectionError, "Cannot read file"},
        {"GET", "file://" + folder.path(), WebRequestResult::ConnectionError, "Cannot read file"},
        {"GET", "file://relative/plain.txt", WebRequestResult::ConnectionError, "Malformed URL"},
        {"GET", "file://" + folder.path() + "/plain.txt%00.png", WebRequestResult::ConnectionError,
         "Malformed URL"},
        {"PUT", "file://" + folder.File("plain.txt"), WebRequestResult::ConnectionError, "Unsupported protocol"},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Create(c.method, c.url, c.method == "PUT" ? "overwrite" : "");
        int calls = 0;
        request->Send([&](WebRequest&) { ++calls; }, [&](WebRequest&) { ++calls; });
        RequestPump::Current().Poll();
        EXPECT_EQ(request->Result(), c.result) << c.url;
        EXPECT_EQ(request->Error(), c.error) << c.url;
        EXPECT_EQ(calls, 1) << c.url;
    }
    // The PUT did not write the file.
    auto check = WebRequest::Get("file://" + folder.File("plain.txt"));
    check->Send();
    RequestPump::Current().Poll();
    EXPECT_EQ(check->Text(), "hello");
}

TEST_F(Downloads, AbortedFileReadRunsNoCallback) {
    const std::string path = folder.Write("a.txt", "x");
    auto request = WebRequest::Get("file://" + path);
    int calls = 0;
    request->Send([&](WebRequest&) { ++calls; }, [&](WebRequest&) { ++calls; });
    request->Abort();
    RequestPump::Current().Poll();
    EXPECT_EQ(request->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(request->Text(), "");
}

}  // namespace
