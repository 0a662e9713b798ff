/*
 * Checks the arithmetic behind the pooled lists with plain numbers, without a scene. A table of
 * cases feeds item count, pitch, view length, scroll position and cells per row (0 for a column)
 * into Compute() and compares the rows, the cells in view, the items culled above and the elements
 * required. Two more tests cover turning a scroll position into a distance from the start and
 * working out the content's length.
 */
#include "src/ui/pooled_list_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using ZeltorKorvo::UI::PooledListLayout;

struct LayoutCase {
    const char* name;
    PooledListLayout::Input in;
    int rows, visible, culled, required;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PooledListLayoutCompute : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PooledListLayoutCompute, CountsWhatIsInViewAndWhatLiesAbove) {
    const LayoutCase c = GetParam();
    SCOPED_TRACE(c.name);
    const PooledListLayout::Result out = PooledListLayout::Compute(c.in);
    EXPECT_EQ(out.rows, c.rows);
    EXPECT_EQ(out.visible, c.visible);
    EXPECT_EQ(out.culled, c.culled);
    EXPECT_EQ(out.required, c.required);
}

// For 30 items at 0.4, 24 * 0.4 = 9.6 drops to 9, a whole number of rows. For 31 at the end, 25 is
// limited to 31 - 9 = 22 and left unrounded. Tests are named by index because GoogleTest accepts
// only letters, digits and underscores there, while the case names hold spaces; the trace in the
// test body supplies the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PooledListLayoutCompute,
    ::testing::Values(
        // A column of 100 items of pitch 100 in 450: 5 visible, 6 shown.
        LayoutCase{"column at the top", {100, 100.0f, 450.0f, 0.0f, 0}, 100, 5, 0, 6},
        LayoutCase{"column half way", {100, 100.0f, 450.0f, 0.5f, 0}, 100, 5, 47, 6},
        LayoutCase{"column at the bottom: 95 clamped to 94", {100, 100.0f, 450.0f, 1.0f, 0}, 100, 5, 94, 6},
        LayoutCase{"column past the bottom", {100, 100.0f, 450.0f, 1.3f, 0}, 100, 5, 94, 6},
        LayoutCase{"column past the top", {100, 100.0f, 450.0f, -0.2f, 0}, 100, 5, 0, 6},
        LayoutCase{"column shorter than the view", {3, 100.0f, 450.0f, 0.7f, 0}, 3, 5, 0, 3},
        LayoutCase{"empty column", {0, 100.0f, 450.0f, 0.5f, 0}, 0, 5, 0, 0},
        LayoutCase{"element without length: none in view, one shown", {4, 0.0f, 450.0f, 0.0f, 0}, 4, 0, 0, 1},
        // A grid of 3 per row, 10 items, 6 visible: the last culled count is 1, not rounded.
        LayoutCase{"grid at the end keeps 1", {10, 100.0f, 200.0f, 1.0f, 3}, 4, 6, 1, 9},
        LayoutCase{"grid at the top", {10, 100.0f, 200.0f, 0.0f, 3}, 4, 6, 0, 9},
        LayoutCase{"grid of 30 half way: whole rows", {30, 100.0f, 200.0f, 0.5f, 3}, 10, 6, 12, 9},
        LayoutCase{"grid of 30 at 0.4: 9.6 down to a row", {30, 100.0f, 200.0f, 0.4f, 3}, 10, 6, 9, 9},
        LayoutCase{"grid of 31 at the end", {31, 100.0f, 200.0f, 1.0f, 3}, 11, 6, 22, 9},
        LayoutCase{"grid of 2 in a row of 3", {2, 100.0f, 200.0f, 1.0f, 3}, 1, 6, 0, 2}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return "case" + std::to_string(param.index); });

TEST(PooledListLayout, PositionCountsFromTheTopOrTheLeft) {
    EXPECT_FLOAT_EQ(PooledListLayout::Position(true, engine::Vector2(0.2f, 1.0f)), 0.0f);
    EXPECT_FLOAT_EQ(PooledListLayout::Position(true, engine::Vector2(0.2f, 0.25f)), 0.75f);
    // An over-pulled view gives 1 - (-0.5) = 1.5, which is limited to 1.
    EXPECT_FLOAT_EQ(PooledListLayout::Position(true, engine::Vector2(0.2f, -0.5f)), 1.0f);
    EXPECT_FLOAT_EQ(PooledListLayout::Position(false, engine::Vector2(0.25f, 0.9f)), 0.25f);
    EXPECT_FLOAT_EQ(PooledListLayout::Position(false, engine::Vector2(1.5f, 0.9f)), 1.0f);
}

TEST(PooledListLayout, ContentLengthDropsOneSpacingAndAddsThePadding) {
    // 1100 - 10 + 20 = 1110: no spacing follows the last row. The same sum for the empty list
    // below would be -10, so it is held at 0.
    EXPECT_FLOAT_EQ(PooledListLayout::ContentLength(1100.0f, 10.0f, 20.0f), 1110.0f);
    EXPECT_FLOAT_EQ(PooledListLayout::ContentLength(0.0f, 10.0f, 0.0f), 0.0f) << "an empty list has no length";
}

}  // namespace
