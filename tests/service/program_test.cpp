/*
 * Runs the built service program as a child process and checks it from outside: its output lines,
 * its exit codes and its HTTP replies on the port it prints. Program forks and execs the binary
 * and collects its output through a pipe, and ProgramTest gives each test an empty scratch
 * directory. The serving tests start the program, read the "listening on" line to learn the port,
 * send requests through TestClient and end it with a signal. That line has to be read first,
 * because nothing else tells the test which port was chosen.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "service/service_config.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

// Finds the program relative to the test binary: a test at build/tests/x leads to
// build/apps/zeltor-service. Moving either output directory makes SetUp skip these tests.
std::filesystem::path ProgramPath() {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "apps" / "zeltor-service";
}

// The program with its standard output (and, when asked, its standard error) on a pipe;
// killed on destruction if still running.
class Program {
public:
    explicit Program(std::vector<std::string> argv, bool withErrors = false) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            // With withErrors both streams share the one pipe, so ReadAll sees errors and normal
            // output together; otherwise errors go to /dev/null.
            int devnull = withErrors ? fds[1] : open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
            close(fds[0]);
            std::vector<char*> args;
            // The pointers refer to argv's own strings, and execv needs the list to end with a
            // null pointer.
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers that
            // the child copied from the test process; a caller of Wait sees 127.
            _exit(127);
        }
        // The parent must give up its copy of the write end, or read would never report the end of
        // the stream after the child exits.
        close(fds[1]);
        out_ = fds[0];
    }
    ~Program() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    // Output until the stream ends or timeoutMs passes without output.
    std::string ReadLine(int timeoutMs) {
        std::string line;
        char c;
        while (true) {
            pollfd p{out_, POLLIN, 0};
            // The timeout starts again for each byte, so it bounds silence and not the whole line.
            // A timeout returns whatever part of the line has arrived.
            if (poll(&p, 1, timeoutMs) <= 0) return line;
            if (read(out_, &c, 1) != 1 || c == '\n') return line;
            line.push_back(c);
        }
    }
    std::string ReadAll(int timeoutMs) {
        std::string all;
        // An empty result stops the loop, so a blank line ends the reading just as silence or the
        // end of the stream does.
        for (std::string line = ReadLine(timeoutMs); !line.empty(); line = ReadLine(timeoutMs)) all += line + "\n";
        return all;
    }
    int Signal(int sig) {
        kill(pid_, sig);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Once reaped, the process id may belong to another process, so the destructor must not
        // signal it again.
        waited_ = true;
        // Death by a signal maps to 128 plus its number: SIGTERM (15) gives 143. A test that
        // expects 0 after Signal therefore proves that the program handled the signal and exited
        // by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool waited_ = false;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ProgramPath())) GTEST_SKIP() << "zeltor-service is not built";
        // The process id keeps test processes that run side by side out of each other's directory;
        // leftovers under a reused id are removed next.
        dir_ = std::filesystem::temp_directory_path() / ("zk-service-program-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Db() const { return (dir_ / "seed.db").string(); }
    std::filesystem::path dir_;
};

TEST_F(ProgramTest, SeedsServesAStudentSessionAndStopsOnSignals) {
    auto config = ServiceConfig::Load(ServiceConfig::DefaultPath(), nullptr);
    ASSERT_TRUE(config);
    // Both rounds use the same database path, so the second one starts with --seed on a file that
    // already exists.
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        // Port 0 lets the system pick a free port, which the program then prints.
        Program program({ProgramPath().string(), "--seed", "--db", Db(), "--port", "0"});
        std::smatch m;
        std::string line = program.ReadLine(10000);
        // The match results point into line, so line has to stay alive and unchanged while m is
        // used.
        ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(listening on 127\.0\.0\.1:(\d+))"))) << line;
        TestClient client(std::stoi(m[1]));
        const Account& student = config->seedAccounts.at("student");
        Reply token = client.PostForm(
            "o/token/", {{"grant_type", "password"}, {"username", student.username}, {"password", student.password}},
            {{"Authorization", "Basic " + Base64Encode(config->clientId + ":" + config->clientSecret)}});
        ASSERT_EQ(token.status, 200) << token.body;
        Headers auth = {{"Authorization", "Bearer " + token.Json()["access_token"].get<std::string>()}};
        auto list = client.PostForm("api/get_resources/", {{"lang", "en"}, {"app_name", "letterhive"}, {"lid", "1"},
                                                           {"my_games", "False"}, {"keywords", ""},
                                                           {"page_number", "1"}, {"number_per_page", "8"}},
                                    auth).Json();
        ASSERT_FALSE(list["Resources"].empty());
        auto resource = client.Get("api/resources_info/" + std::to_string(list["Resources"][0]["id"].get<int>()) + "/",
                                   auth).Json();
        EXPECT_FALSE(resource["questions"].empty());
        std::string image;
        for (const auto& item : list["Resources"]) {
            if (!item["resource_image"].get<std::string>().empty()) image = item["resource_image"];
        }
        std::string prefix = "http://127.0.0.1:" + std::string(m[1]) + "/";
        // rfind with position 0 tests for a prefix: picture links must carry the port that was
        // really bound, not the 0 from the command line.
        ASSERT_EQ(image.rfind(prefix, 0), 0u) << image;
        Reply picture = client.Get(image.substr(prefix.size()));
        EXPECT_EQ(picture.status, 200);
        // A PNG file has the letters "PNG" in its second to fourth bytes.
        EXPECT_EQ(picture.body.substr(1, 3), "PNG");
        EXPECT_EQ(client.Send("POST", "_test/faults", R"({"path":""})", "application/json").status, 404)
            << "fault controls are off unless asked for";
        EXPECT_EQ(program.Signal(sig), 0);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "media")) << "media files sit beside the database";
    Program list({ProgramPath().string(), "--list-resources", "--db", Db()});
    // Read before Wait: a child with more output than the pipe holds would block on writing and
    // never exit.
    std::string out = list.ReadAll(10000);
    EXPECT_EQ(list.Wait(), 0);
    EXPECT_NE(out.find("22170\t11\t"), std::string::npos) << out.substr(0, 300);
    EXPECT_NE(out.find("\t15\tPlay Letterhive 1\n"), std::string::npos);
}

TEST_F(ProgramTest, TestControlsFlagOpensTheFaultPaths) {
    Program program({ProgramPath().string(), "--port", "0", "--test-controls"});
    std::smatch m;
    std::string line = program.ReadLine(10000);
    ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(listening on 127\.0\.0\.1:(\d+))"))) << line;
    TestClient client(std::stoi(m[1]));
    // With "times" at 1 the fault answers one request to the root path, and the request after it
    // gets the normal 200 again.
    Reply added = client.Send("POST", "_test/faults", R"({"path":"","status":500,"body":"{\"x\":1}","times":1})",
                              "application/json");
    ASSERT_EQ(added.status, 200) << added.body;
    Reply forced = client.Get("");
    EXPECT_EQ(forced.status, 500);
    EXPECT_EQ(forced.body, "{\"x\":1}");
    EXPECT_EQ(client.Get("").status, 200);
    ASSERT_EQ(client.Send("POST", "_test/faults", R"({"path":"api/grades/","malformed":true})", "application/json").status,
              200);
    ASSERT_EQ(client.Send("POST", "_test/clear", "", "application/json").status, 200);
    // 403 is what the route itself gives a request without a token, so it shows that the malformed
    // reply set just before is gone.
    EXPECT_EQ(client.Get("api/grades/").status, 403) << "cleared: the real route answers again";
    EXPECT_EQ(client.Send("POST", "_test/faults", "{bad", "application/json").status, 400);
    EXPECT_EQ(program.Signal(SIGTERM), 0);
}

// A second service on the port of a running one is refused, so requests never reach either
// of two services at random.
TEST_F(ProgramTest, RefusesAPortInUse) {
    Program first({ProgramPath().string(), "--port", "0"});
    std::smatch m;
    std::string line = first.ReadLine(10000);
    ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(listening on 127\.0\.0\.1:(\d+))"))) << line;
    // Errors are captured too, so the refusal is found on whichever stream it is written to.
    Program second({ProgramPath().string(), "--port", std::string(m[1])}, true);
    std::string said = second.ReadAll(10000);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(said.find("port " + std::string(m[1]) + " on 127.0.0.1 is already in use"), std::string::npos) << said;
    EXPECT_EQ(said.find("listening"), std::string::npos) << said;
    EXPECT_EQ(TestClient(std::stoi(m[1])).Get("").status, 200) << "the first one still answers";
    EXPECT_EQ(first.Signal(SIGTERM), 0);
}

TEST_F(ProgramTest, RefusesBadFlags) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--port", "70000"}, {"--tls-cert", "x.pem"},
                                          {"--bogus"}, {"--port"}}) {
        args.insert(args.begin(), ProgramPath().string());
        Program program(args);
        // Usage errors exit with 2, apart from the 1 of a port in use and the 127 of a program
        // that could not be started. args[1] is the flag, since the program path was put in front.
        EXPECT_EQ(program.Wait(), 2) << args[1];
    }
}

}  // namespace
}  // namespace zeltor::service::testing
