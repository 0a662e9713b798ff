/*
 * Checks how the command line becomes engine options, and how a JSON settings file supplies values
 * that the flags may override. The tests go through a small helper that puts a program name in
 * front of the arguments and hands on the data folder and the error text. A refused command line
 * gives no options and a message, which the refusal table compares word for word.
 */
#include "engine/host/sdl/sdl_launch_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/scoped_temp_dir.h"

namespace {

using engine::host::LaunchOptions;

// Takes the arguments by value because it inserts the program name at index 0, where a real
// command line has it.
std::optional<LaunchOptions> Parse(std::vector<std::string> args, const std::string& dataDir, std::string& error) {
    args.insert(args.begin(), "zeltor");
    return LaunchOptions::Parse(args, dataDir, error);
}

TEST(LaunchOptions, TheEngineFlags) {
    std::string error;
    auto o = Parse({"--data-dir", "/nowhere/data", "--headless", "--frames", "3", "--screenshot", "out.png"}, "", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/nowhere/data");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 3);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_TRUE(o->link.empty()) << "the link is the app's to set";
}

// Options that belong to the app are unknown here, and a frame count must be at least 1, so "0" is
// refused like a missing value.
TEST(LaunchOptions, RefusesWhatIsNotTheEngines) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--env", "test"}, "unknown option \"--env\""},
        {{"--base-url", "http://x/"}, "unknown option \"--base-url\""},
        {{"--link", "zeltor://x"}, "unknown option \"--link\""},
        {{"--ui", "screens"}, "unknown option \"--ui\""},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1, not \"0\""},
        {{"--frames"}, "--frames needs a value"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, "", error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(LaunchOptions, TheSettingsFileBesideTheDataFolderUnderTheFlags) {
    engine::testing::ScopedTempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    // The file lies next to the data folder, not in it. The temporary stream closes at the end of
    // the statement, so the text is on disk before Parse reads it. "env" and "ui" are tolerated
    // here, though the same names are refused as flags.
    std::ofstream(dir.File(LaunchOptions::kSettingsFileName))
        << R"({"headless": true, "frames": 7, "screenshot": "file.png", "env": "test", "ui": "screens"})";
    std::string error;
    auto o = Parse({"--screenshot", "flag.png"}, data, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->settingsFile, dir.File(LaunchOptions::kSettingsFileName));
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 7);
    EXPECT_EQ(o->screenshot, "flag.png") << "the flag wins over the file";

    // Opening the file again truncates it, so the array replaces the earlier object. Valid JSON of
    // the wrong kind is still an error.
    std::ofstream(dir.File(LaunchOptions::kSettingsFileName)) << "[1, 2]";
    EXPECT_FALSE(Parse({}, data, error));
    EXPECT_NE(error.find("is not a JSON object"), std::string::npos) << error;
}

}  // namespace
