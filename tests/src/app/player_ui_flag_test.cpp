// The desktop player's choice of menu: the screen UI unless --ui (or "ui" in zeltor.json)
// asks for the window UI, and a plain error for a value it does not know. Runs the built
// player headless for a few frames, on a closed service port, in a temp folder.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/scoped_temp_dir.h"

namespace {

std::filesystem::path PlayerPath() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "apps" / "zeltor";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PlayerRun {
    int exitCode = -1;
    std::string errors;  // the player's standard error
    std::string log;     // the log file in its data folder
};

// A player started by StartPlayer, not yet waited for.
struct StartedPlayer {
    pid_t pid = -1;
    std::string data;
    std::string errorsFile;
};

// Starts the player with `flags` after the common ones; its data folder is <folder>/data,
// so a zeltor.json in `folder` is its settings file.
StartedPlayer StartPlayer(const engine::testing::ScopedTempDir& folder, const std::vector<std::string>& flags) {
    StartedPlayer started;
    started.data = folder.File("data");
    std::filesystem::create_directories(started.data);
    std::vector<std::string> argv = {PlayerPath().string(), "--headless",  "--frames", "20",
                                     "--data-dir",          started.data,  "--env",    "custom",
                                     "--base-url",          "http://127.0.0.1:9/"};
    argv.insert(argv.end(), flags.begin(), flags.end());
    started.errorsFile = folder.File("stderr.txt");
    // Made before the fork: the child only opens, duplicates and executes.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const char* errorsFile = started.errorsFile.c_str();
    started.pid = fork();
    if (started.pid == 0) {
        const int out = open("/dev/null", O_WRONLY);
        const int err = open(errorsFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) dup2(out, 1);
        if (err >= 0) dup2(err, 2);
        execv(args[0], args.data());
        _exit(127);
    }
    return started;
}

// Waits for the player to end and reads what it left.
PlayerRun FinishPlayer(const StartedPlayer& started) {
    PlayerRun run;
    int status = 0;
    if (started.pid > 0 && waitpid(started.pid, &status, 0) == started.pid && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.errors = ReadFile(started.errorsFile);
    run.log = ReadFile(started.data + "/zeltor.log");
    return run;
}

PlayerRun RunPlayer(const engine::testing::ScopedTempDir& folder, const std::vector<std::string>& flags) {
    return FinishPlayer(StartPlayer(folder, flags));
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PlayerUiFlag : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(PlayerPath())) << "build the player first: " << PlayerPath();
    }
};

TEST_F(PlayerUiFlag, TheMenuFollowsTheFlagAndTheSettingsFile) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        const char* settings;  // zeltor.json beside the data folder; nullptr: none
        const char* menu;
    };
    const Case cases[] = {
        {"default", {}, nullptr, ", screen UI"},
        {"flag screens", {"--ui", "screens"}, nullptr, ", screen UI"},
        {"flag windows", {"--ui", "windows"}, nullptr, ", window UI"},
        {"file windows", {}, R"({"ui": "windows"})", ", window UI"},
        {"flag over file", {"--ui", "screens"}, R"({"ui": "windows"})", ", screen UI"},
    };
    // The players run side by side, each in its own folder.
    std::vector<std::unique_ptr<engine::testing::ScopedTempDir>> folders;
    std::vector<StartedPlayer> players;
    for (const Case& c : cases) {
        folders.push_back(std::make_unique<engine::testing::ScopedTempDir>());
        if (c.settings != nullptr) folders.back()->Write("zeltor.json", c.settings);
        players.push_back(StartPlayer(*folders.back(), c.flags));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const PlayerRun run = FinishPlayer(players[i]);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(Has(run.log, c.menu)) << run.log;
        const char* other = std::string(c.menu) == ", screen UI" ? ", window UI" : ", screen UI";
        EXPECT_FALSE(Has(run.log, other)) << run.log;
    }
}

TEST_F(PlayerUiFlag, AnUnknownMenuIsRefusedWithItsName) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        const char* settings;
        const char* error;
    };
    const Case cases[] = {
        {"flag", {"--ui", "phone"}, nullptr, "zeltor: --ui must be one of screens|windows, not \"phone\""},
        {"file", {}, R"({"ui": "Screens"})", "zeltor: --ui must be one of screens|windows, not \"Screens\""},
        {"no value", {"--ui"}, nullptr, "zeltor: --ui needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::ScopedTempDir folder;
        if (c.settings != nullptr) folder.Write("zeltor.json", c.settings);
        const PlayerRun run = RunPlayer(folder, c.flags);
        EXPECT_EQ(run.exitCode, 64);
        EXPECT_TRUE(Has(run.errors, c.error)) << run.errors;
        EXPECT_TRUE(Has(run.errors, "--ui GEN")) << "the usage follows the error";
    }
}

}  // namespace
