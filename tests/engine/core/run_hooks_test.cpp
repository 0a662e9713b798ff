/*
 * Checks callbacks tied to one engine run, where a run lasts as long as its Harness. Pumps are
 * called as frames step, shutdown hooks run newest first when the run ends, and Once keeps a
 * second attach from doubling a pump. Scopes around each Harness mark where runs begin and end.
 */
#include "engine/core/run_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace {

using engine::RunHooks;
using engine::testing::Harness;

TEST(RunHooks, OnceAttachesOncePerRunAndAgainInTheNextRun) {
    // The address is the key, and being static it stays the same across runs.
    static const int key = 0;
    int attached = 0;
    int pumped = 0;
    auto attach = [&](RunHooks& hooks) {
        ++attached;
        hooks.AddPump([&] { ++pumped; });
    };
    EXPECT_FALSE(RunHooks::Once(&key, attach)) << "no run is current";
    EXPECT_EQ(attached, 0);
    {
        Harness h;
        EXPECT_TRUE(RunHooks::Once(&key, attach));
        // Still true, as the hooks are attached, but attach is not called again.
        EXPECT_TRUE(RunHooks::Once(&key, attach));
        h.StepFrame();
        EXPECT_EQ(attached, 1);
        EXPECT_EQ(pumped, 1) << "one pump, not two";
    }
    {
        Harness h;
        EXPECT_TRUE(RunHooks::Once(&key, attach));
        h.StepFrame();
        EXPECT_EQ(attached, 2);
        EXPECT_EQ(pumped, 2);
    }
}

TEST(RunHooks, AtEndClearsAtTheEndOfTheRunAndStateMadeBetweenRunsAtTheEndOfTheNext) {
    std::vector<std::string> cleared;
    {
        Harness h;
        RunHooks::AtEnd([&] { cleared.push_back("in run"); });
        h.StepFrame();
        EXPECT_TRUE(cleared.empty());
        h.Shutdown();
        EXPECT_EQ(cleared, std::vector<std::string>{"in run"});
    }
    // With no run current the callback is kept for the end of the next one.
    RunHooks::AtEnd([&] { cleared.push_back("between runs"); });
    EXPECT_EQ(cleared.size(), 1u) << "nothing runs without a run";
    {
        Harness h;
        RunHooks::AtEnd([&] { cleared.push_back("second run"); });
        h.StepFrame();
        EXPECT_EQ(cleared.size(), 1u);
        h.Shutdown();
    }
    // Newest first puts "between runs" last in the second run, since it was registered before that
    // run began.
    EXPECT_EQ(cleared, (std::vector<std::string>{"in run", "second run", "between runs"}));
    {
        Harness h;
        h.Shutdown();
    }
    EXPECT_EQ(cleared.size(), 3u) << "each runs once";
}

TEST(RunHooks, ShutdownRunsNewestFirstWithHooksAddedMeanwhileAndDropsTheRest) {
    std::vector<std::string> order;
    int pumped = 0;
    {
        Harness h;
        RunHooks& hooks = *RunHooks::Current();
        EXPECT_EQ(&hooks, &engine::World::Current()->hooks());
        hooks.AddPump([&] { ++pumped; });
        hooks.AddShutdownHook([&] { order.push_back("first"); });
        // This hook runs first. The one it adds while running is then the newest left, so it goes
        // ahead of "first".
        hooks.AddShutdownHook([&] {
            order.push_back("second");
            RunHooks::Current()->AddShutdownHook([&] { order.push_back("added while ending"); });
        });
        h.Shutdown();
        EXPECT_EQ(order, (std::vector<std::string>{"second", "added while ending", "first"}));
    }
    {
        Harness h;
        h.StepFrame();
    }
    EXPECT_EQ(pumped, 0) << "a run's pumps end with it";
    EXPECT_EQ(RunHooks::Current(), nullptr);
}

}  // namespace
