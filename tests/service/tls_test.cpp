/*
 * Tests the service over TLS. The first test makes a short-lived self-signed pair with the openssl
 * program, starts the server on it, and lets a client that takes the same certificate as its CA
 * fetch the root page, a token and a user record; it is skipped when the pair cannot be made. The
 * second expects a start with absent certificate files to fail with an error that mentions TLS.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

// Runs a program from an argument vector (no shell); true when it exits with 0.
bool RunProgram(const std::vector<std::string>& argv) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        int devnull = open("/dev/null", O_WRONLY);
        // Keeps the program's output out of the test log; if /dev/null cannot be opened, the
        // program still runs and its output shows.
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execvp(args[0], args.data());
        // Reached only when execvp fails, for instance because the program is not installed. _exit
        // skips the exit handlers and stdio buffers copied from the parent, and 127 makes the
        // parent return false.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code, so it counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TlsTest, ServesHttpsWithASelfSignedPair) {
    // The process id keeps test processes running side by side out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("zk-service-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    // An elliptic-curve key: made at once, where an RSA one takes a good part of a second.
    if (!RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                     "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                     "subjectAltName=IP:127.0.0.1"})) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "openssl is not available";
    }
    TestServer::Options options;
    options.tlsCert = cert;
    options.tlsKey = key;
    TestServer server(options);
    ASSERT_TRUE(server.Start()) << server.error();
    EXPECT_EQ(server.baseUrl().rfind("https://127.0.0.1:", 0), 0u);
    TestClient verified(server.port(), true, cert);
    Reply base = verified.Get("");
    EXPECT_EQ(base.status, 200) << base.error;
    const auto& c = server.config();
    Reply token = verified.PostForm("o/token/",
                                    {{"grant_type", "password"},
                                     {"username", c.seedAccounts.at("teacher").username},
                                     {"password", c.seedAccounts.at("teacher").password}},
                                    {{"Authorization", "Basic " + Base64Encode(c.clientId + ":" + c.clientSecret)}});
    ASSERT_EQ(token.status, 200);
    Reply user = verified.Get("api/users_info/",
                              {{"Authorization", "Bearer " + token.Json()["access_token"].get<std::string>()}});
    EXPECT_EQ(user.status, 200);
    // rfind with position 0 matches only at the very start, so the avatar link must begin with the
    // https base URL, which already ends in a slash.
    EXPECT_EQ(user.Json()["avatar"].get<std::string>().rfind(server.baseUrl() + "media/", 0), 0u);
    // Plain HTTP to the TLS port gets no reply.
    EXPECT_EQ(TestClient(server.port()).Get("").status, 0);
    server.Stop();
    std::filesystem::remove_all(dir);
}

TEST(TlsTest, MissingCertificateFailsToStart) {
    TestServer::Options options;
    options.tlsCert = "/nonexistent/cert.pem";
    options.tlsKey = "/nonexistent/key.pem";
    TestServer server(options);
    EXPECT_FALSE(server.Start());
    EXPECT_NE(server.error().find("TLS"), std::string::npos);
}

}  // namespace
}  // namespace zeltor::service::testing
