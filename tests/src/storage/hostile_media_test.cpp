// Media addresses and replies from a service that lies: local files named by the service,
// pictures announcing a huge size, and a picture that never comes.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "src/storage/file_saver.h"
#include "src/storage/web_utils.h"
#include "tests/src/storage/media_test_support.h"

namespace {

using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Web::AssetsData;

// A loopback port that takes connections (the kernel's backlog) and never answers.
class SilentPort {
public:
    // Leaving sin_port at zero makes bind pick a free port, which getsockname then reads back into
    // the same struct. Nothing calls accept, so a client's connect succeeds through the backlog
    // and its request then waits for a reply.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(fd_, 16);
    }
    ~SilentPort() { ::close(fd_); }
    // A copy would close the same descriptor a second time, so copying is ruled out.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The first bytes of a PNG whose header announces width x height.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The explicit length of 16 is needed because the literal holds zero bytes: 8 of signature, 4
    // of chunk length (13) and 4 of chunk type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t v : {width, height}) {
        // PNG numbers are big-endian, so the highest byte goes first: 8193 becomes 00 00 20 01.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    }
    // Bit depth 8, colour type 6 (RGBA) and three zero method bytes. With the 8 bytes of size they
    // make up the 13 the chunk announces.
    bytes += std::string("\x08\x06\0\0\0", 5);
    bytes += std::string(4, '\0');  // checksum, not checked before the size
    bytes += std::string(64, '\0');
    return bytes;
}

class HostileMediaTest : public storagetest::MediaTest {
protected:
    // The callback writes to a local by reference, so the helper pumps until it has run. An empty
    // result means that no answer came, which callers must tell apart from an answer without
    // media.
    std::optional<AssetsData> LoadQuestion(const Question& q) {
        std::optional<AssetsData> got;
        multimedia->DownloadQuestionAssets(q, [&](const AssetsData& a) { got = a; });
        EXPECT_TRUE(Pump([&] { return got.has_value(); }));
        return got;
    }
};

TEST_F(HostileMediaTest, LocalFilesNamedByTheServiceOutsideTheDataFolderAreNotRead) {
    const std::string outside = harness.tempPath() + "/outside.png";
    // This is a real, decodable picture, so a missing image below can't be put down to a missing
    // or broken file.
    ASSERT_TRUE(Storage::FileSaver().SaveImage(*storagetest::MakeTexture(3, 3, {1, 2, 3, 255}), outside));
    harness.ExpectLog(engine::LogLevel::Warning, "refused to read /proc/self/pagemap");
    harness.ExpectLog(engine::LogLevel::Warning, "refused to read " + outside);
    harness.ExpectLog(engine::LogLevel::Warning, "refused to read /etc/passwd");
    // The first element is spelled as std::string so that both have one type; a bare literal
    // beside a string would not deduce.
    for (const std::string& picture : {std::string("file:///proc/self/pagemap"), "file://" + outside}) {
        Question q;
        q.question_image = picture;
        q.question_sound = "file:///etc/passwd";
        const std::optional<AssetsData> got = LoadQuestion(q);
        ASSERT_TRUE(got) << picture;
        EXPECT_FALSE(got->image) << picture;
        EXPECT_FALSE(got->sound) << picture;
    }
}

TEST_F(HostileMediaTest, APictureAnnouncingAHugeSizeIsRefusedBeforeDecoding) {
    struct Case {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        bool shown;
    };
    // The first case is over 8192 on one side with only 16386 pixels. The second has moderate
    // sides but 16785409 pixels, just above 4096 x 4096. The third has both sides at exactly 8192.
    for (const Case& c : {Case{"wide", 8193, 2, false}, Case{"many pixels", 4097, 4097, false},
                          Case{"at the decoder's old limit", 8192, 8192, false}}) {
        const std::string target = std::string("media/") + std::to_string(c.width) + ".png";
        proxy.Reply(target, 200, PngHeader(c.width, c.height), "image/png");
        Question q;
        q.question_image = proxy.baseUrl() + target;
        const std::optional<AssetsData> got = LoadQuestion(q);
        // Refusing the picture must still answer the caller, just without an image.
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(static_cast<bool>(got->image), c.shown) << c.name;
    }
}

TEST_F(HostileMediaTest, APictureThatNeverComesTimesOutAndHoldsUpNothingElse) {
    SilentPort silent;
    harness.ExpectLog(engine::LogLevel::Warning, "Download timed out after 30 s: " + silent.Url("/stalled.png"));
    const std::vector<std::uint8_t> png = storagetest::MakeTexture(4, 4, {5, 5, 5, 255})->EncodeToPNG();
    proxy.Reply("media/fine.png", 200, std::string(png.begin(), png.end()), "image/png");

    std::optional<AssetsData> stalled;
    Question slow;
    slow.question_image = silent.Url("/stalled.png");
    // This only starts the download. The result is checked further down, after game time has been
    // stepped by hand.
    multimedia->DownloadQuestionAssets(slow, [&](const AssetsData& a) { stalled = a; });
    // Another picture meanwhile arrives at once.
    std::shared_ptr<engine::media::Sprite> other;
    harness.player().scheduler().Start(ZeltorKorvo::WebUtils::LoadSpriteFromURL(
        proxy.baseUrl() + "media/fine.png", [&](std::shared_ptr<engine::media::Sprite> s) { other = std::move(s); }));
    ASSERT_TRUE(Pump([&] { return other != nullptr; }));
    EXPECT_FALSE(stalled);
    // The stalled one gives up after the request time-out of game time.
    harness.StepSeconds(25.0f);
    EXPECT_FALSE(stalled);
    harness.StepSeconds(6.0f);
    ASSERT_TRUE(stalled);
    EXPECT_FALSE(stalled->image);
    // The timed-out request must also leave the pump, not just report back.
    EXPECT_EQ(engine::net::RequestPump::Current().RunningCount(), 0u);
}

}  // namespace
