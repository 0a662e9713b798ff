/*
 * Checks how LogSetup::Apply maps a verbose flag and a level word to a console level, and a folder
 * plus file name to an open log file whose path it returns. Log is process-wide state, so the
 * parameterised test closes the file and puts the level back before it ends. A second test covers
 * a folder that cannot be made.
 */
#include "engine/core/log_setup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/testing/scoped_temp_dir.h"

namespace {

struct LevelCase {
    bool verbose;
    const char* setting;
    engine::LogLevel console;
};

class LogSetupLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LogSetupLevels, ChoosesWhatTheTerminalShows) {
    const LevelCase& c = GetParam();
    engine::testing::ScopedTempDir dir;
    const std::string path = engine::LogSetup::Apply(c.verbose, c.setting, dir.path() + "/data", "zeltor.log");
    EXPECT_EQ(engine::Log::ConsoleLevel(), c.console);
    EXPECT_EQ(path, dir.path() + "/data/zeltor.log") << "the data folder is made when missing";
    engine::Log::Info("an information line");
    // An empty path closes the file, so the line can be read back below.
    engine::Log::SetFile("");
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("an information line"), std::string::npos) << "the file holds the whole log";
}

// The unknown word "loud" falls back to Warning just as the empty one does.
INSTANTIATE_TEST_SUITE_P(Rows, LogSetupLevels,
                         ::testing::Values(LevelCase{false, "", engine::LogLevel::Warning},
                                           LevelCase{false, "warning", engine::LogLevel::Warning},
                                           LevelCase{false, "loud", engine::LogLevel::Warning},
                                           LevelCase{false, "debug", engine::LogLevel::Info},
                                           LevelCase{true, "", engine::LogLevel::Info}));

TEST(LogSetup, AFolderThatCannotBeMadeGivesNoFile) {
    engine::testing::ScopedTempDir dir;
    {
        // A regular file sits where a parent folder is needed, so "file/data" cannot be created.
        std::ofstream blocker(dir.path() + "/file");
        blocker << "x";
    }
    EXPECT_EQ(engine::LogSetup::Apply(false, "", dir.path() + "/file/data", "zeltor.log"), "");
    EXPECT_EQ(engine::Log::ConsoleLevel(), engine::LogLevel::Warning);
}

}  // namespace
