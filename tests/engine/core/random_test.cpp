/*
 * Checks the static Random generator: integer ranges leave out the upper bound, float ranges may
 * reach both ends, equal seeds give equal sequences, and circle points stay within radius 1. The
 * generator is shared state, so each test seeds it first and its draws are repeatable.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Random;

struct IntRangeCase {
    int min;
    int max;
    int lowest;   // expected smallest value seen
    int highest;  // expected largest value seen
};
// GoogleTest finds this by argument lookup and prints a failing case as "[0, 2)".
void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << "[" << c.min << ", " << c.max << ")"; }

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, ExcludesTheUpperBound) {
    const IntRangeCase& tc = GetParam();
    Random::InitState(7);
    int lo = INT32_MAX, hi = INT32_MIN;
    // Enough draws to hit both ends of the widest case, 25 values, in practice.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(tc.min, tc.max);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, tc.lowest);
    EXPECT_EQ(hi, tc.highest);
}

// An empty range gives its bound. In a reversed one the first argument is still included and the
// second left out, so 5 to 2 gives 5, 4 or 3.
INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 2, 0, 1}, IntRangeCase{0, 25, 0, 24},
                                           IntRangeCase{-3, 3, -3, 2}, IntRangeCase{5, 5, 5, 5},
                                           IntRangeCase{5, 2, 3, 5}));  // reversed: (max, min]

TEST(Random, WideIntRangeStaysInside) {
    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(1000, 9999);
        ASSERT_GE(v, 1000);
        ASSERT_LE(v, 9998);
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int, so it exercises the overflow case.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(1.0f, 3.1f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 3.1f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    std::vector<int> b;
    for (int i = 0; i < 10; ++i) b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);
    // A generator stuck on one value would pass the comparison above, but not this.
    EXPECT_GT(std::set<int>(a.begin(), a.end()).size(), 5u);
}

TEST(Random, InsideUnitCircle) {
    Random::InitState(5);
    bool negativeX = false, positiveY = false;
    for (int i = 0; i < 1000; ++i) {
        engine::Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        negativeX |= p.x < 0;
        positiveY |= p.y > 0;
    }
    EXPECT_TRUE(negativeX && positiveY);
}

}  // namespace
