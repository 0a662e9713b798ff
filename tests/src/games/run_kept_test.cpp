/*
 * Checks a per-run store of made values: within one harness's life a key's maker runs once, a new
 * harness makes the value again, and with no harness each Get makes its own. Makers count their
 * calls, and shared pointers are compared to tell one object from another.
 */
#include "src/games/shell/run_kept.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/testing/harness.h"

namespace {

using Kept = ZeltorKorvo::UI::RunKept<std::shared_ptr<const int>>;

// A maker that counts its calls and makes `value`.
Kept::Maker Counting(int* calls, int value) {
    // Holds a pointer to the counter, which must outlive the maker.
    return [calls, value] {
        ++*calls;
        return std::make_shared<const int>(value);
    };
}

TEST(RunKept, AKeyIsMadeOncePerRunAndEachKeyHasItsOwnValue) {
    engine::testing::Harness h;
    int calls = 0;
    const auto first = Kept::Get("test/one", Counting(&calls, 1));
    const auto again = Kept::Get("test/one", Counting(&calls, 1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first, again);
    const auto other = Kept::Get("test/two", Counting(&calls, 2));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(other, first);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*other, 2);
}

TEST(RunKept, TheNextRunMakesAnewAndOutsideARunNothingIsKept) {
    int calls = 0;
    // The optional lets the test end one run and start the next at chosen points.
    std::optional<engine::testing::Harness> run;
    run.emplace();
    const auto first = Kept::Get("test/one", Counting(&calls, 1));
    run.reset();
    run.emplace();
    const auto second = Kept::Get("test/one", Counting(&calls, 3));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(*second, 3);
    run.reset();

    const auto outside = Kept::Get("test/one", Counting(&calls, 1));
    const auto outsideAgain = Kept::Get("test/one", Counting(&calls, 1));
    // Two calls from the runs plus one for each Get outside.
    EXPECT_EQ(calls, 4);
    EXPECT_NE(outside, outsideAgain);
}

TEST(RunKept, EachValueTypeKeepsItsOwnValues) {
    engine::testing::Harness h;
    int calls = 0;
    // Both lookups use one key; the value type alone separates them.
    const auto number = Kept::Get("test/shared", Counting(&calls, 5));
    const auto text = ZeltorKorvo::UI::RunKept<std::shared_ptr<const std::string>>::Get("test/shared", [&calls] {
        ++calls;
        return std::make_shared<const std::string>("five");
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(*number, 5);
    EXPECT_EQ(*text, "five");
}

}  // namespace
