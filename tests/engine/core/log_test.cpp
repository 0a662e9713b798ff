#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, SinksReceiveEveryLevelEvenWithConsoleOff) {
    std::vector<engine::LogEntry> seen;
    auto id = engine::Log::AddSink([&](const engine::LogEntry& e) { seen.push_back(e); });
    engine::Log::SetConsoleEnabled(false);
    engine::Log::Info("a");
    engine::Log::Warning("b");
    engine::Log::Error("c");
    engine::Log::SetConsoleEnabled(true);
    engine::Log::RemoveSink(id);
    engine::Log::Info("after removal");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].level, engine::LogLevel::Info);
    EXPECT_EQ(seen[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(seen[2].message, "c");
}

}  // namespace
