/*
 * Checks the test harness itself: an undeclared warning fails a test, a declared entry has to
 * come, engine time moves only when the test steps it, and the temporary folder goes away with the
 * harness. A missing entry can only be noticed once the Harness is destroyed, so the log tests
 * keep it in an inner block, and wrap that block in EXPECT_NONFATAL_FAILURE where failing is the
 * right result.
 */
#include "engine/testing/harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {

using engine::LogLevel;
using engine::testing::Harness;

TEST(Harness, UndeclaredWarningFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            engine::Log::Warning("surprise");
        },
        "Undeclared engine Warning: surprise");
}

TEST(Harness, DeclaredEntriesPassAndMustCome) {
    {
        Harness h;
        h.ExpectLog(LogLevel::Error, "expected one");
        engine::Log::Error("this is the expected one");
        engine::Log::Info("infos are never checked");
        EXPECT_TRUE(h.LogContains(LogLevel::Error, "expected"));
        EXPECT_EQ(h.LogCount(LogLevel::Info, "infos"), 1);
    }
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            h.ExpectLog(LogLevel::Warning, "never logged");
        },
        "was never logged");
}

TEST(Harness, ClockMovesOnlyWithTheTest) {
    Harness h;
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.0f);
    h.StepSeconds(2.5f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.5f, 1e-4f);
    EXPECT_NEAR(engine::Time::time(), 2.5f, 1e-4f);
    // 150 frames for 2.5 s means a default step of 1/60 s.
    EXPECT_EQ(engine::Time::frameCount(), 150);
    // Real time moves here without running a frame: 2.5 + 10 = 12.5 s, while game time stays at
    // 2.5.
    h.AdvanceRealtime(10.0);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 12.5f, 1e-4f);
    EXPECT_NEAR(engine::Time::time(), 2.5f, 1e-4f);
}

TEST(Harness, RunUntilIsBounded) {
    Harness h;
    int frames = 0;
    EXPECT_TRUE(h.RunUntil([&] { return engine::Time::frameCount() >= 5; }));
    // The predicate counts up from 1 and never holds, so the limit of 10 ends the run and takes
    // the frame count from 5 to 15.
    EXPECT_FALSE(h.RunUntil([&] { return ++frames < 0; }, 10));
    EXPECT_EQ(engine::Time::frameCount(), 15);
}

TEST(Harness, DataFolderIsFreshAndRemovedAfterwards) {
    std::string temp;
    {
        Harness h;
        temp = h.tempPath();
        EXPECT_TRUE(std::filesystem::is_empty(h.dataPath()));
        EXPECT_EQ(engine::Application::persistentDataPath(), h.dataPath());
        // rfind from position 0 can only match at the start, so this means the data path begins
        // with the temp path.
        EXPECT_EQ(h.dataPath().rfind(temp, 0), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(temp));
}

}  // namespace
