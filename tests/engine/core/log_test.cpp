/*
 * Exercises the three ways a log line leaves the static Log: sinks, the console on standard error,
 * and a file. ConsoleOutput captures what the console prints at a chosen level, and WriteOneOfEach
 * feeds it one line of each level with markup in it. The console level and the open file outlive a
 * test, so the tests undo what they change.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/scoped_temp_dir.h"

namespace {

TEST(Log, SinksReceiveEveryLevelEvenWithConsoleOff) {
    std::vector<engine::LogEntry> seen;
    auto id = engine::Log::AddSink([&](const engine::LogEntry& e) { seen.push_back(e); });
    engine::Log::SetConsoleEnabled(false);
    engine::Log::Info("a");
    engine::Log::Warning("b");
    engine::Log::Error("c");
    engine::Log::SetConsoleEnabled(true);
    // The sink holds `seen` by reference, so it must be gone before the test returns; the size of
    // 3 below also proves that the later line was not delivered.
    engine::Log::RemoveSink(id);
    engine::Log::Info("after removal");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].level, engine::LogLevel::Info);
    EXPECT_EQ(seen[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(seen[2].message, "c");
}

// What the console (standard error) showed while `body` ran, at the given level.
template <class Body>
std::string ConsoleOutput(engine::LogLevel level, Body body) {
    // Saved and put back, because a later test checks that the level is still the default Warning.
    const engine::LogLevel before = engine::Log::ConsoleLevel();
    engine::Log::SetConsoleLevel(level);
    testing::internal::CaptureStderr();
    body();
    const std::string out = testing::internal::GetCapturedStderr();
    engine::Log::SetConsoleLevel(before);
    return out;
}

void WriteOneOfEach() {
    engine::Log::Info("<color=white>Request Details:</color> GET http://host/api/");
    engine::Log::Warning("a <b>bold</b> warning");
    // "<tag>" is not a known markup name, so it has to come through unchanged.
    engine::Log::Error("an error with a <tag> that is no markup");
}

TEST(Log, TheConsoleShowsWarningsAndErrorsByDefaultInPlainText) {
    EXPECT_EQ(engine::Log::ConsoleLevel(), engine::LogLevel::Warning);
    const std::string out = ConsoleOutput(engine::Log::ConsoleLevel(), WriteOneOfEach);
    EXPECT_EQ(out, "[warning] a bold warning\n[error] an error with a <tag> that is no markup\n");
}

TEST(Log, TheDebugLevelShowsEverything) {
    const std::string out = ConsoleOutput(engine::LogLevel::Info, WriteOneOfEach);
    EXPECT_EQ(out, "Request Details: GET http://host/api/\n[warning] a bold warning\n"
                   "[error] an error with a <tag> that is no markup\n");
}

TEST(Log, TheFileTakesEveryLevelWhateverTheConsoleShows) {
    engine::testing::ScopedTempDir dir;
    const std::string path = dir.path() + "/zeltor.log";
    ASSERT_TRUE(engine::Log::SetFile(path));
    const std::string console = ConsoleOutput(engine::LogLevel::Error, WriteOneOfEach);
    // Closing comes before the next line, which must therefore be missing from the text read back.
    ASSERT_TRUE(engine::Log::SetFile(""));
    engine::Log::Info("after closing");
    EXPECT_EQ(console, "[error] an error with a <tag> that is no markup\n");
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "---- log opened ----\nRequest Details: GET http://host/api/\n[warning] a bold warning\n"
                          "[error] an error with a <tag> that is no markup\n");
    // SetFile does not make missing folders: it returns false.
    EXPECT_FALSE(engine::Log::SetFile(dir.path() + "/no/such/folder/zeltor.log"));
}

TEST(Log, PlainTakesOutMarkupTagsOnly) {
    EXPECT_EQ(engine::Log::Plain("<color=#ff0000>red</color> <i>x</i> <size=12>s</size>"), "red x s");
    EXPECT_EQ(engine::Log::Plain("a < b and c > d"), "a < b and c > d");
    // Names must match whole: "<bold>" starts like the known "<b>" and still stays.
    EXPECT_EQ(engine::Log::Plain("<colour>kept</colour> <bold>"), "<colour>kept</colour> <bold>");
    EXPECT_EQ(engine::Log::Plain("unclosed <color=red"), "unclosed <color=red");
}

}  // namespace
