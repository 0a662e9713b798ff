/*
 * Checks an axis-aligned box that is built from a centre and a full size but stores half sizes as
 * its extents. The first and last tests change one box step by step, so their expectations depend
 * on the calls above them. The two tests between run tables of cases against an unchanging 2-unit
 * cube around the origin.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::Vector3;

TEST(Bounds, CentreSizeExtentsAndCorners) {
    Bounds b(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.extents, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(b.Size(), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.Min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.Max(), Vector3(2.0f, 4.0f, 6.0f));
    b.SetMinMax(Vector3(-1.0f, -1.0f, -1.0f), Vector3(3.0f, 1.0f, 1.0f));
    EXPECT_EQ(b.center, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.extents, Vector3(2.0f, 1.0f, 1.0f));
    // The amount is added to the full size, half on each side: 4, 2, 2 becomes 6, 4, 4.
    b.Expand(2.0f);
    EXPECT_EQ(b.Size(), Vector3(6.0f, 4.0f, 4.0f));
    EXPECT_EQ(b.ToString(), "Center: (1.00, 0.00, 0.00), Extents: (3.00, 2.00, 2.00)");
}

TEST(Bounds, ContainsIsInclusive) {
    Bounds b(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
    struct Case {
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true}, {{1.0f, 1.0f, 1.0f}, true},   {{-1.0f, 0.5f, 0.0f}, true},
        {{1.01f, 0.0f, 0.0f}, false}, {{0.0f, 0.0f, -1.5f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Contains(c.point), c.inside) << c.point;
    }
    // Each axis is clamped on its own: x 5 stops at 1, z -3 stops at -1, and y 0.5 already lies
    // within range.
    EXPECT_EQ(b.ClosestPoint(Vector3(5.0f, 0.5f, -3.0f)), Vector3(1.0f, 0.5f, -1.0f));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(3.0f, 0.0f, 0.0f)), 4.0f);
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(0.5f, 0.0f, 0.0f)), 0.0f);
}

TEST(Bounds, IntersectsIncludesTouching) {
    Bounds b(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
    struct Case {
        Bounds other;
        bool hits;
    };
    // The cube ends at x = 1. A 2-unit box centred at 2 starts there and hits, while one centred
    // at 2.1 starts at 1.1 and misses.
    const Case cases[] = {
        {{{1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, true},
        {{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, true},
        {{{2.1f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, false},
        {{{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}}, true},
        {{{0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Intersects(c.other), c.hits) << c.other;
        EXPECT_EQ(c.other.Intersects(b), c.hits) << c.other;
    }
}

TEST(Bounds, EncapsulateGrows) {
    // A zero-size box still counts as a point, so the origin stays enclosed as the box grows.
    Bounds b(Vector3::Zero(), Vector3::Zero());
    b.Encapsulate(Vector3(2.0f, -1.0f, 0.0f));
    EXPECT_EQ(b.Min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(b.Max(), Vector3(2.0f, 0.0f, 0.0f));
    b.Encapsulate(Vector3(1.0f, -0.5f, 0.0f));
    EXPECT_EQ(b.Max(), Vector3(2.0f, 0.0f, 0.0f));
    b.Encapsulate(Bounds(Vector3(0.0f, 0.0f, 5.0f), Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_EQ(b.Min(), Vector3(-1.0f, -1.0f, 0.0f));
    EXPECT_EQ(b.Max(), Vector3(2.0f, 1.0f, 6.0f));
}

}  // namespace
