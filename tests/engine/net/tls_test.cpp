/*
 * Runs HTTPS requests against a local echo server whose self-signed certificate is made afresh for
 * each test. The fixture calls the openssl program, and the resulting certificate plays two parts:
 * the server presents it, and a test may name it as the CA file of the current pump. A request is
 * sent, pumped until done, and then judged by its result, its error text and what the server saw.
 * The pump is reset around each test because the CA setting lives in it.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/request_pump.h"
#include "engine/net/web_request.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scoped_temp_dir.h"
#include "tests/engine/net/echo_server.h"
#include "tests/engine/net/pump_until.h"

extern char** environ;

namespace {

using engine::net::RequestPump;
using engine::net::WebRequest;
using engine::net::WebRequestResult;

// Runs a program from an argv vector (no shell); its exit status, or -1 when it could not start.
int RunProgram(const std::vector<std::string>& args) {
    // The pointers borrow the strings in args, which outlive the spawn call. The list must end
    // with a null pointer, since that is how the new program finds its end.
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output and error streams go to /dev/null, so openssl's progress text does not
    // mix with the test output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The p variant looks the program up in PATH. Failure comes back as a nonzero return value,
    // and then there is no child to wait for.
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return -1;
    }
    int status = 0;
    // Waiting also reaps the child, and the files it writes are complete once this returns. A
    // child ended by a signal has no exit status and gives -1.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Tls : public ::testing::Test {
protected:
    void SetUp() override {
        RequestPump::Reset();
        cert = folder.File("cert.pem");
        key = folder.File("key.pem");
        const int status = RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
                                       "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                       "subjectAltName=IP:127.0.0.1,DNS:localhost"});
        // Skipping here keeps the test body from running, but TearDown still does.
        if (status != 0 || !std::filesystem::exists(cert)) {
            GTEST_SKIP() << "openssl could not make a test certificate";
        }
    }
    void TearDown() override {
        // The reset comes before the log check, so warnings raised while the pump shuts down are
        // caught too.
        RequestPump::Reset();
        EXPECT_TRUE(log.TakeWarnings().empty());
    }

    engine::testing::LogCapture log;
    engine::testing::ScopedTempDir folder;
    std::string cert;
    std::string key;
};

TEST_F(Tls, SelfSignedPeerIsRefusedWithoutTheCaAndAcceptedWithIt) {
    nettest::EchoServer server(cert, key);

    auto refused = WebRequest::Get(server.Url("/echo?i=1"));
    int failures = 0;
    refused->Send({}, [&](WebRequest&) { ++failures; });
    ASSERT_TRUE(nettest::PumpUntil([&] { return refused->IsDone(); }));
    EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(refused->Error(), "Unable to complete SSL connection");
    EXPECT_EQ(failures, 1);
    // The handshake failed before any HTTP was sent, so the server has no request on record.
    EXPECT_TRUE(server.Requests().empty());

    // The setting is made on the current pump before the next request is sent. Trusting the
    // server's own certificate is enough, as it is self-signed.
    RequestPump::Current().settings.caFile = cert;
    auto accepted = WebRequest::Get(server.Url("/echo?i=2"));
    accepted->Send();
    ASSERT_TRUE(nettest::PumpUntil([&] { return accepted->IsDone(); }));
    EXPECT_EQ(accepted->Result(), WebRequestResult::Success) << accepted->ErrorDetail();
    EXPECT_EQ(accepted->Text(), "2");
    // Just the accepted request is counted; the refused one left no trace.
    ASSERT_EQ(server.Requests().size(), 1u);

    // The setting goes with the pump: after a reset the system store applies again.
    RequestPump::Reset();
    EXPECT_TRUE(RequestPump::Current().settings.caFile.empty());
    auto again = WebRequest::Get(server.Url("/echo?i=3"));
    again->Send();
    ASSERT_TRUE(nettest::PumpUntil([&] { return again->IsDone(); }));
    EXPECT_EQ(again->Error(), "Unable to complete SSL connection");
}

// A CA path that does not exist must fail the request with the ordinary SSL error. It must neither
// hang nor fall back to accepting the peer.
TEST_F(Tls, MissingCaFileFailsCleanly) {
    nettest::EchoServer server(cert, key);
    RequestPump::Current().settings.caFile = folder.File("no-such-ca.pem");
    auto request = WebRequest::Get(server.Url("/echo"));
    request->Send();
    ASSERT_TRUE(nettest::PumpUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Unable to complete SSL connection");
}

}  // namespace
