/*
 * Fetches pictures, sounds and plain text through web requests, from loopback HTTP servers and
 * from file addresses, and checks the decoded content or the exact failure. Most tests go through
 * one fixture: they put bytes on its echo server or in its temporary folder, send a request with
 * Run, which pumps until it is done, and then read the result through the handler's Content.
 * Requests move only when the shared RequestPump is polled, and its settings carry the local root
 * and the picture budgets, so it is reset around each fixture test. Later tests turn to size caps,
 * memory budgets and replies far larger than a client should keep.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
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
#include "engine/net/download_limits.h"
#include "engine/net/request_pump.h"
#include "engine/net/texture_download_handler.h"
#include "engine/net/web_request.h"
#include "engine/testing/harness.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scoped_temp_dir.h"
#include "tests/engine/net/blank_png.h"
#include "tests/engine/net/byte_stream_server.h"
#include "tests/shared/peak_memory.h"
#include "tests/engine/net/echo_server.h"
#include "tests/engine/net/pump_until.h"
#include "tests/engine/net/raw_http_server.h"

namespace {

using engine::media::AudioClip;
using engine::media::Texture2D;
using engine::net::AudioDownloadHandler;
using engine::net::AudioType;
using engine::net::DownloadLimits;
using engine::net::RequestPump;
using engine::net::TextureDownloadHandler;
using engine::net::WebRequest;
using engine::net::WebRequestResult;

// The range constructor copies by length, so the zero bytes inside an encoded picture or sound
// survive the move into a string.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A 4 x 2 picture with distinct opaque pixels.
std::shared_ptr<Texture2D> SamplePicture() {
    // Pixel i has red 30i, green 255 - 20i and blue 7i, so the last one (i = 7) is 210, 115, 49:
    // no value leaves the byte range and no two pixels match, which lets a swapped row or channel
    // show up.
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
    // 64 samples for each of 2 channels make the 128 values below. The 0.8 factor keeps the sine
    // away from full scale, so encoding has nothing to clip.
    auto clip = AudioClip::Create("tone", 64, 2, 22050);
    std::vector<float> samples(128);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::sin(static_cast<float>(i) * 0.3f) * 0.8f;
    }
    EXPECT_TRUE(clip->SetData(samples, 0));
    return clip;
}

// Fixture that owns a server, a folder and a log capture for each test. Tests that change the
// pump's settings do not put them back; they rely on the resets here.
class Downloads : public ::testing::Test {
protected:
    void SetUp() override { RequestPump::Reset(); }
    void TearDown() override {
        RequestPump::Reset();
        // Any warning still in the capture fails the test, so a test that expects warnings has to
        // take them itself before it ends.
        EXPECT_TRUE(log.TakeWarnings().empty());
    }
    // Sends the request with callbacks that add to the fixture's totals, then pumps until it is
    // done. A request that does not finish in time is only a non-fatal failure here, so the caller
    // still gets it back and its own checks on the result run too.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        request->Send([this](WebRequest&) { ++successes; }, [this](WebRequest&) { ++failures; });
        EXPECT_TRUE(nettest::PumpUntil([&] { return request->IsDone(); }));
        return request;
    }

    // Declared first, so it is constructed before the server and folder and destroyed after them.
    engine::testing::LogCapture log;
    nettest::EchoServer server;
    engine::testing::ScopedTempDir folder;
    // Both totals add up over all Run calls of one test; a request sent directly with Send does
    // not touch them.
    int successes = 0;
    int failures = 0;
};

// PNG is lossless, so its pixels must come back byte for byte. JPEG is not, even at quality 100,
// so only the size of that picture is compared.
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
    // The form of std::equal with four iterators compares lengths as well, so a shorter or longer
    // result fails instead of being read past its end.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin(), got.end()));

    auto jpg = Run(TextureDownloadHandler::Request(server.Url("/pic.jpg")));
    ASSERT_EQ(jpg->Result(), WebRequestResult::Success) << jpg->Error();
    const auto jpgTexture = TextureDownloadHandler::Content(*jpg);
    ASSERT_NE(jpgTexture, nullptr);
    EXPECT_EQ(jpgTexture->Width(), 4);
    EXPECT_EQ(jpgTexture->Height(), 2);
    EXPECT_EQ(successes, 2);
}

// The first reply arrives without trouble and fails only in decoding, so its text stays readable;
// the second fails by its status. Both must end in the failure callback, which is why the total is
// 2.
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
    // Fatal on purpose: the loop below indexes both clips by the length of the original.
    ASSERT_EQ(got->Data().size(), clip->Data().size());
    for (std::size_t i = 0; i < clip->Data().size(); ++i) {
        // The tolerance of 0.0000625 is about two steps of 1/32768, enough for a sample rounded to
        // 16 bits and far too little to hide a wrong one.
        EXPECT_NEAR(got->Data()[i], clip->Data()[i], 1.0f / 16000.0f) << i;
    }
}

// The first sound is a sound WAV file under an Ogg address and content type: the type passed to
// Request picks the decoder, and the decoder must refuse the bytes, not fall back to another
// format.
TEST_F(Downloads, AudioOfOtherTypesOrDamagedIsADataProcessingError) {
    const auto clip = SampleClip();
    server.Serve("/sound.ogg", AsText(engine::media::Wav::Encode(*clip)), "audio/ogg");
    server.Serve("/broken.wav", "RIFF\x10\0\0\0WAVEjunk", "audio/wav");
    auto ogg = Run(AudioDownloadHandler::Request(server.Url("/sound.ogg"), AudioType::OggVorbis));
    EXPECT_EQ(ogg->Result(), WebRequestResult::DataProcessingError);
    // With a start position of 0, rfind can match only at the very beginning, so this tests for a
    // prefix and leaves the decoder's own detail after it open.
    EXPECT_EQ(ogg->Error().rfind("Failed to decode the Ogg Vorbis sound: ", 0), 0u) << ogg->Error();
    EXPECT_EQ(AudioDownloadHandler::Content(*ogg), nullptr);
    auto broken = Run(AudioDownloadHandler::Request(server.Url("/broken.wav"), AudioType::Wav));
    EXPECT_EQ(broken->Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(broken->Error().rfind("Failed to decode the WAV sound", 0), 0u) << broken->Error();
    EXPECT_EQ(AudioDownloadHandler::Content(*broken), nullptr);
    EXPECT_EQ(failures, 2);
}

// Reads a test sound whole, in binary mode so that no byte is translated. If the file cannot be
// opened, the iterators are equal at once and the result is an empty string, not an error.
std::string SoundFile(const std::string& name) {
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/data/sounds/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The type chosen from the address decides the decoder: the known tone comes through in
// each format under the extensions that select it, and bytes of another format fail.
TEST_F(Downloads, AudioDecodesByTheAddressExtension) {
    // `path` is what the client asks for, with any query or fragment; `file` is the sound whose
    // bytes are served there. An empty `file` stands for the Ogg sound cut to its first 60 bytes.
    struct Case {
        const char* path;
        const char* file;
        bool decodes;
    };
    // The .m4a, .aac and extensionless rows serve MP3 bytes and must decode, because every address
    // not ending in .wav or .ogg here goes to the MPEG decoder. The rows named wrong pair an
    // extension with bytes of another format.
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
        // The server is given the bare path: "/a/TONE.WAV?x=1" becomes "/a/TONE.WAV". Without a
        // "?" or "#" the search gives npos and substr keeps the whole path. The request still uses
        // the full address, so AudioTypeFromUrl has to ignore the tail by itself.
        path = path.substr(0, path.find_first_of("?#"));
        // This content type says nothing about the format, so the header cannot help to choose the
        // decoder.
        server.Serve(path, bytes, "application/octet-stream");
        const std::string url = server.Url(c.path);
        auto request = Run(AudioDownloadHandler::Request(url, engine::net::AudioTypeFromUrl(url)));
        const auto clip = AudioDownloadHandler::Content(*request);
        if (c.decodes) {
            ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->Frequency(), 8000);
            EXPECT_EQ(clip->Channels(), 1);
            // Compressed formats may carry padding around the tone, so the length is only held
            // near 2000: anything from 848 to 3152 passes.
            EXPECT_NEAR(clip->Samples(), 2000, 1152);
        } else {
            ++expectedFailures;
            EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
            EXPECT_EQ(request->Error().rfind("Failed to decode the ", 0), 0u) << request->Error();
            EXPECT_EQ(clip, nullptr);
        }
    }
    // Four rows are marked as not decoding, so exactly four failure callbacks must have run over
    // the whole loop.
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
        // One poll is enough for a local file, so these requests need no waiting loop like the one
        // in Run.
        RequestPump::Current().Poll();
        ASSERT_EQ(request->Result(), WebRequestResult::Success) << url << ": " << request->ErrorDetail();
        ASSERT_NE(TextureDownloadHandler::Content(*request), nullptr) << url;
        EXPECT_EQ(TextureDownloadHandler::Content(*request)->Width(), 4);
        // No HTTP exchange took place, so there is no status code and it stays 0 even on success.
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
        // A regular file whose read fails at once: a failed request, not a thrown error.
        {"GET", "file:///proc/self/pagemap", WebRequestResult::ConnectionError, "Cannot read file"},
        {"GET", "file:///dev/zero", WebRequestResult::ConnectionError, "Cannot read file"},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Create(c.method, c.url, c.method == "PUT" ? "overwrite" : "");
        // Both callbacks raise the same counter, so a value of 1 proves that exactly one of them
        // ran, and only once.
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
    // The abort fits in here because Send does not read the file itself; the read waits for the
    // next poll.
    request->Abort();
    // This poll is where a callback would have run, so without it the zero below would prove
    // nothing.
    RequestPump::Current().Poll();
    EXPECT_EQ(request->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(request->Text(), "");
}

}  // namespace

namespace {

// With a local root set, a file address is judged by where it really leads, not by how it is
// spelled. The outside file exists and is readable, so a refusal cannot be mistaken for a missing
// file.
TEST_F(Downloads, FileAddressesAreReadOnlyInsideTheLocalRoot) {
    const std::string root = folder.File("data");
    std::filesystem::create_directories(root + "/Images");
    const std::string inside = folder.Write("data/Images/pic.txt", "mine");
    const std::string outside = folder.Write("secret.txt", "not yours");
    ASSERT_EQ(::symlink(outside.c_str(), (root + "/Images/link.txt").c_str()), 0);
    RequestPump::Current().settings.localFileRoot = root;
    struct Case {
        std::string url;
        bool read;
    };
    // "data/Images/../../secret.txt" begins with the root's path but climbs two levels to the file
    // beside it. The root itself is refused too, since it is a directory and not a file.
    const std::vector<Case> cases = {
        {"file://" + inside, true},
        {"file://" + outside, false},
        {"file://" + root + "/Images/../../secret.txt", false},
        {"file://" + root + "/Images/link.txt", false},  // a link inside that leads out
        {"file://" + root, false},
        {"file:///proc/self/pagemap", false},
        {"file:///etc/hostname", false},
    };
    int refusals = 0;
    for (const Case& c : cases) {
        auto request = Run(WebRequest::Get(c.url));
        EXPECT_EQ(request->Succeeded(), c.read) << c.url;
        EXPECT_EQ(request->Text(), c.read ? "mine" : "") << c.url;
        // Six of the seven rows are refusals; the same count must match the failure callbacks and
        // the warnings below.
        refusals += c.read ? 0 : 1;
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, refusals);
    // Each refusal logs one warning. They are taken here both to count them and to leave none for
    // TearDown.
    const std::vector<std::string> warnings = log.TakeWarnings();
    EXPECT_EQ(static_cast<int>(warnings.size()), refusals);
}

// The limit is inclusive: 2000 bytes fail under a limit of 1000 and arrive whole under 2000.
// Unlike an HTTP reply past its cap, a refused file logs no warning, so none is taken here and
// TearDown would catch one.
TEST_F(Downloads, LocalFilesPastTheKindsCapAreRefused) {
    const std::string path = folder.Write("big.txt", std::string(2000, 'x'));
    auto capped = WebRequest::Get("file://" + path);
    capped->SetBodyLimit(1000);
    Run(capped);
    EXPECT_EQ(capped->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(capped->Text(), "");
    auto fits = WebRequest::Get("file://" + path);
    fits->SetBodyLimit(2000);
    Run(fits);
    EXPECT_EQ(fits->Text().size(), 2000u);
}

// These requests are built but not sent, so the host in the addresses is not contacted.
TEST(DownloadLimitsByKind, EachKindHasItsCapAndALimitOnlyLowersIt) {
    EXPECT_EQ(WebRequest::Get("http://h/a")->BodyLimit(), DownloadLimits::kJsonReplyBytes);
    EXPECT_EQ(TextureDownloadHandler::Request("http://h/a.png")->BodyLimit(), DownloadLimits::kPictureBytes);
    EXPECT_EQ(AudioDownloadHandler::Request("http://h/a.wav", AudioType::Wav)->BodyLimit(),
              DownloadLimits::kSoundBytes);
    auto request = TextureDownloadHandler::Request("http://h/a.png");
    // Asking for four times the kind's cap leaves the cap in place, while asking for 10 lowers it:
    // the smaller value wins.
    request->SetBodyLimit(DownloadLimits::kPictureBytes * 4);
    EXPECT_EQ(request->BodyLimit(), DownloadLimits::kPictureBytes);
    request->SetBodyLimit(10);
    EXPECT_EQ(request->BodyLimit(), 10u);
}

// Crafted replies: a body past the cap, with an honest, a lying or no Content-Length.
TEST_F(Downloads, RepliesPastTheCapFailWithoutKeepingTheBody) {
    const std::string body(5000, 'a');
    struct Case {
        const char* name;
        std::string reply;
        std::size_t limit;  // 0: the kind's own cap
    };
    // The chunked row gives its size in hexadecimal: 1388 is 5000, the length of the body. The
    // 23-digit length does not fit in 64 bits, so it must be treated as too large and not wrap
    // round to a small number. In the last row the cap outranks the status: the result is
    // ConnectionError, where a 500 page within the cap would be a ProtocolError.
    const std::vector<Case> cases = {
        {"honest length", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + body, 1000},
        {"no length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body, 1000},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1388\r\n" + body + "\r\n0\r\n\r\n",
         1000},
        // Announces far more than it sends, and more than any kind's cap: refused on the header.
        {"lying length", "HTTP/1.1 200 OK\r\nContent-Length: 40000000000\r\n\r\nshort", 0},
        {"length past 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nshort", 0},
        {"error page past the cap", "HTTP/1.1 500 Oops\r\nContent-Length: 5000\r\n\r\n" + body, 1000},
    };
    for (const Case& c : cases) {
        nettest::RawHttpServer raw(c.reply);
        auto request = WebRequest::Get(raw.Url("/api/search/"));
        // A limit of 0 means that SetBodyLimit is not called, so the cap of a plain GET applies.
        if (c.limit != 0) {
            request->SetBodyLimit(c.limit);
        }
        const auto started = std::chrono::steady_clock::now();
        Run(request);
        // The rows with false lengths send only "short", so a client that waited for the announced
        // rest could hang; the time bound catches that.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.name;
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << c.name;
        EXPECT_EQ(request->Error(), engine::net::kReplyTooLarge) << c.name;
        EXPECT_EQ(request->Text(), "") << c.name;
        // An empty string can still own a large buffer. Checking the capacity shows that the
        // memory of the refused body was given up, not just its length.
        EXPECT_LT(request->Text().capacity(), 1000u) << c.name;
        // Taking the warnings empties the capture, so each row counts only its own.
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << c.name;
    }
    // A reply within the cap still arrives whole.
    nettest::RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + body);
    auto request = WebRequest::Get(raw.Url("/api/search/"));
    // Exactly the length of the body, so this also pins that a reply equal to its limit is
    // accepted.
    request->SetBodyLimit(5000);
    Run(request);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Text(), body);
}

}  // namespace

namespace {

// The pictures alive share one budget: past it a picture is refused from its header, and
// letting the earlier ones go makes room again.
TEST_F(Downloads, PicturesAliveShareOneBudget) {
    const std::vector<std::uint8_t> png = Texture2D::Create(64, 64)->EncodeToPNG();  // 16 KiB of pixels
    server.Serve("/pic.png", AsText(png), "image/png");
    // Two pictures take 32 KiB and fit; a third would bring the total to 48 KiB and is refused.
    RequestPump::Current().settings.pictureBudgetBytes = 40 * 1024;
    std::vector<std::shared_ptr<Texture2D>> kept;
    for (int i = 0; i < 3; ++i) {
        auto request = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
        if (auto texture = TextureDownloadHandler::Content(*request)) {
            // The request goes away at the end of each round, so afterwards `kept` alone holds the
            // pictures alive.
            kept.push_back(std::move(texture));
        } else {
            EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
        }
    }
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(TextureDownloadHandler::LivePictureBytes(), 2u * 64 * 64 * 4);
    // Dropping the last owners must lower the live total at once; the budget follows the lifetime
    // of the textures, not the number of downloads.
    kept.clear();
    EXPECT_EQ(TextureDownloadHandler::LivePictureBytes(), 0u);
    auto again = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
    EXPECT_TRUE(TextureDownloadHandler::Content(*again));
}

// Each scene's pictures have a budget of their own: past it the scene's further pictures
// are refused from their header, and the next scene starts with the whole budget again
// even while the pictures of the scene before are still held.
TEST_F(Downloads, EachSceneHasItsOwnPictureBudget) {
    engine::testing::Harness harness;
    const std::vector<std::uint8_t> png = Texture2D::Create(64, 64)->EncodeToPNG();  // 16 KiB of pixels
    constexpr std::size_t kPicture = 64u * 64u * 4u;
    server.Serve("/pic.png", AsText(png), "image/png");
    RequestPump::Current().settings.scenePictureBudgetBytes = 40 * 1024;
    // Far above the 64 KiB that the four pictures of this test take together, so a refusal here
    // can come only from the scene's budget.
    RequestPump::Current().settings.pictureBudgetBytes = 1024 * 1024;
    std::vector<std::shared_ptr<Texture2D>> kept;
    // Downloads `count` pictures, keeping each that arrives; gives how many arrived.
    const auto fetch = [&](int count) {
        int arrived = 0;
        for (int i = 0; i < count; ++i) {
            auto request = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
            if (auto texture = TextureDownloadHandler::Content(*request)) {
                kept.push_back(std::move(texture));
                ++arrived;
            } else {
                EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
                // The wording tells the two budgets apart; a refusal by the process-wide one would
                // fail here.
                EXPECT_NE(request->Error().find("this scene"), std::string::npos) << request->Error();
            }
        }
        return arrived;
    };

    harness.LoadScene("ListA", [](engine::Scene&) {});
    EXPECT_EQ(fetch(3), 2) << "the third is past the scene's budget";
    EXPECT_EQ(TextureDownloadHandler::ScenePictureBytes(), 2 * kPicture);

    // Nothing is released before this load, so the zero below comes from the change of scene
    // alone.
    harness.LoadScene("ListB", [](engine::Scene&) {});
    EXPECT_EQ(TextureDownloadHandler::ScenePictureBytes(), 0u) << "the new scene has spent nothing";
    EXPECT_EQ(fetch(3), 2) << "the scene before no longer counts";
    EXPECT_EQ(TextureDownloadHandler::ScenePictureBytes(), 2 * kPicture);
    // The two pictures from ListA are still in `kept`, so the live total is 4 x 16 KiB while the
    // scene's is only 2 x 16 KiB.
    EXPECT_EQ(TextureDownloadHandler::LivePictureBytes(), 4 * kPicture);

    // Letting a picture go makes room in its scene.
    kept.pop_back();
    // The picture just dropped was the last one added, so it belongs to ListB and lowers that
    // scene's total from 32 to 16 KiB. One from ListA would have made no room here.
    EXPECT_EQ(TextureDownloadHandler::ScenePictureBytes(), kPicture);
    EXPECT_EQ(fetch(1), 1);
}

// The whole process's budget still bounds the pictures that scenes before left alive.
TEST_F(Downloads, PicturesLeftAliveByEarlierScenesStillCountForTheWhole) {
    engine::testing::Harness harness;
    const std::vector<std::uint8_t> png = Texture2D::Create(64, 64)->EncodeToPNG();
    server.Serve("/pic.png", AsText(png), "image/png");
    RequestPump::Current().settings.scenePictureBudgetBytes = 40 * 1024;
    // Three pictures (48 KiB) fit and a fourth (64 KiB) does not. ListB would then hold only 32
    // KiB, under its own 40, so the refusal must come from the whole budget.
    RequestPump::Current().settings.pictureBudgetBytes = 56 * 1024;
    std::vector<std::shared_ptr<Texture2D>> kept;
    harness.LoadScene("ListA", [](engine::Scene&) {});
    for (int i = 0; i < 2; ++i) {
        auto request = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
        ASSERT_TRUE(TextureDownloadHandler::Content(*request));
        kept.push_back(TextureDownloadHandler::Content(*request));
    }
    harness.LoadScene("ListB", [](engine::Scene&) {});
    // This request must stay in scope: it is what keeps the third picture alive, and without it
    // the next download would fit.
    auto first = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
    ASSERT_TRUE(TextureDownloadHandler::Content(*first));
    auto second = Run(TextureDownloadHandler::Request(server.Url("/pic.png")));
    EXPECT_FALSE(TextureDownloadHandler::Content(*second)) << "four pictures exceed the whole budget";
    EXPECT_NE(second->Error().find("pictures already shown"), std::string::npos) << second->Error();
}

// Replies of hundreds of megabytes, announced or not, end as too large without the
// process ever holding much more than a cap's worth.
TEST_F(Downloads, HugeRepliesEndWithinBoundedMemory) {
    // Decimal megabytes, so that 200 * kMB equals the announced Content-Length of 200000000.
    constexpr std::uint64_t kMB = 1000u * 1000u;
    struct Case {
        const char* name;
        std::string headers;
        std::uint64_t length;
        bool picture;
    };
    const std::vector<Case> cases = {
        {"200 MB announced", "HTTP/1.1 200 OK\r\nContent-Length: 200000000\r\n", 200 * kMB, false},
        {"1 GB unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n", 1000 * kMB, false},
        {"1 GB picture unannounced", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n",
         1000 * kMB, true},
    };
    for (const Case& c : cases) {
        nettest::ByteStreamServer stream(c.headers, c.length);
        // The handler sets which cap applies: the picture row is stopped at the picture cap, the
        // others at the cap of a plain GET.
        auto request = c.picture ? TextureDownloadHandler::Request(stream.Url("/pic.png"))
                                 : WebRequest::Get(stream.Url("/api/search/"));
        Run(request);
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << c.name;
        EXPECT_EQ(request->Error(), engine::net::kReplyTooLarge) << c.name;
        EXPECT_TRUE(request->Text().empty()) << c.name;
        // Sent counts what the server's socket accepted, including bytes still in buffers, so it
        // may exceed the cap; the point is that it stays below the full length.
        EXPECT_LT(stream.Sent(), c.length) << c.name << ": the transfer was stopped";
        const std::vector<std::string> warnings = log.TakeWarnings();
        EXPECT_EQ(warnings.size(), 1u) << c.name;
        for (const std::string& warning : warnings) {
            // The warning may quote the start of the body but not all of it: the bound is the
            // logged part plus 512 bytes for the words around it.
            EXPECT_LT(warning.size(), DownloadLimits::kLoggedBodyBytes + 512u) << c.name;
        }
    }
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's shadow memory and delayed frees raise resident memory by themselves, so
    // the bound would mean nothing in such a build.
    EXPECT_LT(testsupport::PeakResidentBytes(), testsupport::kHostilePeakBytes);
#endif
}

// Pictures at the largest size decoded: one at a time fits the budget, and the process
// stays within bounded memory however many are offered.
TEST_F(Downloads, PicturesAtTheSizeLimitStayWithinBoundedMemory) {
    // Decoded, this is 4096 x 4096 x 4 bytes, or 64 MiB, but the file is only about 423 kB: each
    // back-reference covers 258 zero bytes in 13 bits. The download is therefore small, and the
    // decoded size is what meets the budget.
    const std::string png = nettest::BlankPng(4096, 4096);  // 16 Mi pixels
    server.Serve("/big.png", png, "image/png");
    auto first = Run(TextureDownloadHandler::Request(server.Url("/big.png")));
    std::shared_ptr<Texture2D> kept = TextureDownloadHandler::Content(*first);
    ASSERT_TRUE(kept) << first->Error();
    EXPECT_EQ(kept->Width(), 4096);
    // The budget is left at its default, which has room for one such picture but not for two, so
    // every further offer fails while the first is held.
    for (int i = 0; i < 3; ++i) {
        auto more = Run(TextureDownloadHandler::Request(server.Url("/big.png")));
        EXPECT_FALSE(TextureDownloadHandler::Content(*more)) << "a second 64 MiB picture is past the budget";
        EXPECT_EQ(more->Result(), WebRequestResult::DataProcessingError);
    }
    // The picture has two owners, `kept` and the request that decoded it. Both must let go before
    // its 64 MiB count as free, so leaving out either reset would make the last download fail.
    kept.reset();
    first.reset();
    auto again = Run(TextureDownloadHandler::Request(server.Url("/big.png")));
    EXPECT_TRUE(TextureDownloadHandler::Content(*again)) << "room again once the first is let go";
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(testsupport::PeakResidentBytes(), testsupport::kHostilePeakBytes);
#endif
}

}  // namespace
