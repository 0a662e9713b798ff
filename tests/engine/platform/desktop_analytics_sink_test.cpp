// The desktop analytics sink: one owner-only JSON line per event in the data folder.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/desktop/desktop_analytics_sink.h"
#include "engine/testing/harness.h"
#include "tests/engine/platform/desktop_files.h"

namespace engine::platform {
namespace {

using engine::testing::Harness;

// The three calls cover three event kinds, and the expected table below is in call order, so the
// test also pins that events are appended in the order they were sent.
TEST(DesktopAnalyticsSink, AppendsOneOwnerOnlyJsonLinePerEvent) {
    Harness h;
    desktop::DesktopAnalyticsSink sink(h.dataPath());
    EXPECT_EQ(sink.path(), h.dataPath() + "/analytics.jsonl");
    sink.ScreenVisit("Grade Selection");
    sink.CustomEvent("create_resource", {{"game_id", std::string("quizmore")}, {"resource_id", 77}, {"spark_id", 0}});
    sink.LevelStart("Quizmore", {{"id", 1200}});

    // ModeOf masks the mode with 0777, so this is an exact match: read and write for the owner, no
    // bits for group or others.
    EXPECT_EQ(ModeOf(sink.path()), 0600);
    std::vector<std::string> lines = ReadLines(sink.path());
    // An ASSERT, because the loop below uses the line number as an index into the three expected
    // rows.
    ASSERT_EQ(lines.size(), 3u);
    struct Expected {
        std::string kind;
        std::string name;
        std::string parameters;
    };
    const std::vector<Expected> expected = {
        {"screen_visit", "Grade Selection", "{}"},
        {"custom", "create_resource", R"({"game_id":"quizmore","resource_id":77,"spark_id":0})"},
        {"level_start", "Quizmore", R"({"id":1200})"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // ordered_json keeps keys as they stand in the line; the plain json type sorts them, which
        // would hide the written order that the key check compares.
        auto json = nlohmann::ordered_json::parse(lines[i]);
        std::vector<std::string> keys;
        for (auto& [key, value] : json.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"time", "kind", "name", "parameters"}));
        // The clock differs on each run, so only the length is checked: 10 for the date, 1 for T,
        // 8 for the time and 1 for Z make 20.
        EXPECT_EQ(json["time"].get<std::string>().size(), 20u);  // 2026-01-31T12:00:00Z
        EXPECT_EQ(json["kind"], expected[i].kind);
        EXPECT_EQ(json["name"], expected[i].name);
        EXPECT_EQ(json["parameters"].dump(), expected[i].parameters);
    }
}

TEST(DesktopAnalyticsSink, AnExistingFileIsMadeOwnerOnlyAndKept) {
    Harness h;
    std::string path = h.dataPath() + "/analytics.jsonl";
    {
        // The inner scope closes the stream, so the old line is on disk before the mode is
        // loosened and the sink writes.
        std::ofstream out(path);
        out << "{\"kept\":true}\n";
    }
    ::chmod(path.c_str(), 0644);
    desktop::DesktopAnalyticsSink sink(h.dataPath());
    sink.ScreenVisit("login");
    EXPECT_EQ(ModeOf(path), 0600);
    std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"kept\":true}");
}

TEST(DesktopAnalyticsSink, AFolderThatCannotBeWrittenIsReportedOnce) {
    Harness h;
    desktop::DesktopAnalyticsSink sink(h.tempPath() + "/missing/folder");
    h.ExpectLog(LogLevel::Error, "Analytics: cannot write");
    // Both visits fail, yet the count below stays at 1: the second failure adds no further error.
    sink.ScreenVisit("start");
    sink.ScreenVisit("login");
    EXPECT_EQ(h.LogCount(LogLevel::Error, "Analytics: cannot write"), 1);
}

}  // namespace
}  // namespace engine::platform
