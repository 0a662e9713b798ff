/*
 * Stores a resource with a picture of just over 4 MiB, then fetches that picture five times over
 * plain sockets, each time resetting the connection once the reply has begun. An ordinary request
 * at the end shows that the service still runs and still sends the whole picture.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using HangUpTest = ServiceTest;

// A client that sends a request and resets the connection at once, while a large reply is
// being written, must leave the service running.
TEST_F(HangUpTest, ServiceSurvivesClientsThatHangUpMidReply) {
    Headers teacher = As("teacher");
    // The eight-byte PNG signature comes first. The filler makes the reply large enough that it is
    // likely still being written when the client goes.
    std::string big = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(4u * 1024u * 1024u, 'x');
    Reply created = client->PostForm("api/create_resource/", {{"title", "Big"}, {"game_id", "3"},
                                                              {"base64_icon", "base64" + Base64Encode(big)}},
                                     teacher);
    ASSERT_EQ(created.status, 200) << created.body;
    auto resource = client->Get("api/resources_info/" + std::to_string(created.Json()["resource_id"].get<int64_t>()) + "/",
                                teacher).Json();
    std::string path = resource["resource_image"].get<std::string>().substr(server->baseUrl().size() - 1);
    for (int i = 0; i < 5; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(server->port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ASSERT_EQ(send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        char first[64];
        // One received byte proves that the reply has started.
        ASSERT_GT(recv(fd, first, sizeof(first), 0), 0);
        // Lingering for zero seconds makes close send a reset instead of an orderly end.
        linger reset{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        close(fd);
    }
    Reply after = client->Get(path.substr(1));
    EXPECT_EQ(after.status, 200);
    EXPECT_EQ(after.body.size(), big.size());
}

}  // namespace
}  // namespace zeltor::service::testing
