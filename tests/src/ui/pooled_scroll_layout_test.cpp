// The virtualised list's arithmetic against a plain model of which items are in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

#include "src/ui/pooled_scroll_layout.h"

namespace {

using ZeltorKorvo::UI::PooledScrollLayout;

PooledScrollLayout::Input Make(int items, float element, float spacing, float view, float position) {
    PooledScrollLayout::Input in;
    in.itemCount = items;
    in.elementSize = element;
    in.additionalSpacing = spacing;
    in.extraSpace = 0.0f;
    in.viewLength = view;
    in.position = position;
    return in;
}

TEST(PooledScrollLayoutTest, CountsAndSpacerFollowTheTable) {
    struct Case {
        int items;
        float element, spacing, view, position;
        int visible, culled, required;
    };
    const Case cases[] = {
        // 100 items of pitch 100 in a 450 view: 5 fit, 6 shown.
        {100, 100.0f, 0.0f, 450.0f, 0.0f, 5, 0, 6},
        // At the bottom the culled count stops one short of N - visible.
        {100, 100.0f, 0.0f, 450.0f, 1.0f, 5, 94, 6},
        {100, 100.0f, 0.0f, 450.0f, 0.5f, 5, 47, 6},
        // Fewer items than fit: all shown, none culled, wherever the view is.
        {3, 100.0f, 0.0f, 450.0f, 0.0f, 5, 0, 3},
        {3, 100.0f, 0.0f, 450.0f, 1.0f, 5, 0, 3},
        // Exactly as many as fit plus one.
        {6, 100.0f, 0.0f, 450.0f, 1.0f, 5, 0, 6},
        {7, 100.0f, 0.0f, 450.0f, 1.0f, 5, 1, 6},
        // An empty list shows nothing.
        {0, 100.0f, 0.0f, 450.0f, 0.3f, 5, 0, 0},
        // Positions outside [0, 1] (an over-pulled view) are clamped.
        {100, 100.0f, 0.0f, 450.0f, 1.7f, 5, 94, 6},
        {100, 100.0f, 0.0f, 450.0f, -0.4f, 5, 0, 6},
        // The view is measured in elements without spacing.
        {20, 150.0f, 16.0f, 850.0f, 0.25f, 6, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.items << " items at " << c.position);
        const auto out = PooledScrollLayout::Compute(Make(c.items, c.element, c.spacing, c.view, c.position));
        EXPECT_EQ(out.visible, c.visible);
        EXPECT_EQ(out.culled, c.culled);
        EXPECT_EQ(out.required, c.required);
        EXPECT_FLOAT_EQ(out.spacerLength, (c.element + c.spacing) * static_cast<float>(c.culled));
        EXPECT_FLOAT_EQ(out.contentLength, (c.element + c.spacing) * static_cast<float>(c.items));
    }
}

TEST(PooledScrollLayoutTest, ContentKeepsItsExtraSpaceAndLeastLength) {
    PooledScrollLayout::Input in = Make(2, 100.0f, 70.0f, 800.0f, 0.0f);
    in.extraSpace = 145.0f;
    EXPECT_FLOAT_EQ(PooledScrollLayout::Compute(in).contentLength, 2 * 170.0f + 145.0f);
    in.minContentLength = 850.0f;
    EXPECT_FLOAT_EQ(PooledScrollLayout::Compute(in).contentLength, 850.0f);
    in.itemCount = 40;
    EXPECT_FLOAT_EQ(PooledScrollLayout::Compute(in).contentLength, 40 * 170.0f + 145.0f);
}

TEST(PooledScrollLayoutTest, VerticalPositionsAreTurnedTopDown) {
    EXPECT_FLOAT_EQ(PooledScrollLayout::FromVertical(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(PooledScrollLayout::FromVertical(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(PooledScrollLayout::FromVertical(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(PooledScrollLayout::FromVertical(1.3f), 0.0f);
    EXPECT_FLOAT_EQ(PooledScrollLayout::FromVertical(-0.2f), 1.0f);
}

// Elements are cells holding the item they show; the model says the shown items are
// culled .. culled + n - 1 in display order.
TEST(PooledScrollLayoutTest, RotationKeepsTheShownItemsConsecutive) {
    struct Case {
        int from, to;
        int moves;
    };
    // Steps of one either way, a jump of three, and jumps longer than the six elements.
    for (const Case& c : {Case{0, 1, 1}, Case{5, 4, 1}, Case{10, 13, 3}, Case{13, 10, 3}, Case{0, 20, 20},
                          Case{40, 2, 38}, Case{7, 7, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        std::vector<int> cells(6);
        std::deque<int*> shown;
        for (int i = 0; i < 6; ++i) {
            cells[static_cast<std::size_t>(i)] = c.from + i;
            shown.push_back(&cells[static_cast<std::size_t>(i)]);
        }
        int binds = 0;
        PooledScrollLayout::Rotate(shown, c.from, c.to, [&](int* cell, int item) {
            *cell = item;
            ++binds;
        });
        EXPECT_EQ(binds, c.moves);
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(*shown[i], c.to + static_cast<int>(i)) << "slot " << i;
    }
    // Nothing shown: nothing to move.
    std::deque<int*> none;
    int calls = 0;
    PooledScrollLayout::Rotate(none, 0, 5, [&](int*, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

// Pointers to cells stand for elements: each bind writes the item into its cell.
TEST(PooledScrollLayoutTest, RandomScrollsMatchThePlainModel) {
    std::mt19937 random(7);
    const int items = 500;
    PooledScrollLayout::Input in = Make(items, 150.0f, 16.0f, 850.0f, 0.0f);
    std::vector<int> cells(16, -1);
    std::deque<int*> shown;
    int last = -1;
    std::uniform_real_distribution<float> step(-0.05f, 0.05f);
    std::uniform_int_distribution<int> jump(0, 9);
    for (int frame = 0; frame < 2000; ++frame) {
        in.position = jump(random) == 0 ? std::uniform_real_distribution<float>(0.0f, 1.0f)(random)
                                        : std::clamp(in.position + step(random), 0.0f, 1.0f);
        const auto out = PooledScrollLayout::Compute(in);
        if (static_cast<int>(shown.size()) != out.required) {
            shown.clear();
            for (int i = 0; i < out.required; ++i) {
                cells[static_cast<std::size_t>(i)] = out.culled + i;
                shown.push_back(&cells[static_cast<std::size_t>(i)]);
            }
        } else {
            PooledScrollLayout::Rotate(shown, last, out.culled, [](int* cell, int item) { *cell = item; });
        }
        last = out.culled;
        // The plain model: the items whose span meets the view, from the first one culled.
        const float pitch = in.elementSize + in.additionalSpacing;
        ASSERT_EQ(static_cast<int>(shown.size()), std::min(out.visible + 1, items));
        for (std::size_t i = 0; i < shown.size(); ++i) ASSERT_EQ(*shown[i], out.culled + static_cast<int>(i));
        ASSERT_LT(out.culled + static_cast<int>(shown.size()) - 1, items) << "no element beyond the last item";
        ASSERT_FLOAT_EQ(out.spacerLength, pitch * static_cast<float>(out.culled));
    }
}

}  // namespace
