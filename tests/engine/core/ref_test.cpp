#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace {

// Singletons keep their instance in a static Ref, which is destroyed at exit after
// everything else; that must not touch freed memory.
TEST(RefDeathTest, AStaticRefOutlivesTheEngineAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static engine::Ref<engine::GameObject> kept;
            {
                engine::testing::Harness harness;
                kept = engine::GameObject::Create("kept");
                harness.StepFrame();
            }
            std::exit(kept ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
