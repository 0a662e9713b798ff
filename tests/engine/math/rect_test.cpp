/*
 * Exercises engine::Rect, given as a corner plus width and height, through its derived edges,
 * point and overlap tests, and mapping to 0..1 coordinates. Several cases use negative sizes,
 * where the stored corner is the far one and the point and overlap tests need an extra flag to
 * succeed.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;

TEST(Rect, EdgesAndCentre) {
    Rect r(1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(r.Min(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(r.Max(), Vector2(5.0f, 8.0f));
    EXPECT_EQ(r.Center(), Vector2(3.0f, 5.0f));
    EXPECT_EQ(r.Size(), Vector2(4.0f, 6.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), r);
    Rect moved = r;
    moved.SetCenter(Vector2(0.0f, 0.0f));
    EXPECT_EQ(moved, Rect(-2.0f, -3.0f, 4.0f, 6.0f));
    Rect edged = r;
    // Moving one edge keeps the opposite one in place: xMin 1 to 0 widens 4 to 5, and yMax 8 to 10
    // raises the height from 6 to 8.
    edged.SetXMin(0.0f);
    edged.SetYMax(10.0f);
    EXPECT_EQ(edged, Rect(0.0f, 2.0f, 5.0f, 8.0f));
    Rect inverted(5.0f, 5.0f, -2.0f, -3.0f);
    // x runs from 5 - 2 = 3 to 5, so XMin is the smaller end and not the stored x.
    EXPECT_FLOAT_EQ(inverted.XMin(), 3.0f);
    EXPECT_FLOAT_EQ(inverted.YMax(), 5.0f);
    EXPECT_EQ(r.ToString(), "(x:1.00, y:2.00, width:4.00, height:6.00)");
}

TEST(Rect, ContainsIncludesMinAndExcludesMax) {
    Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{5.0f, 2.5f}, true},   {{9.99f, 4.99f}, true}, {{10.0f, 2.0f}, false},
        {{2.0f, 5.0f}, false},  {{-0.01f, 1.0f}, false}, {{3.0f, -1.0f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    }
    Rect inverted(10.0f, 5.0f, -10.0f, -5.0f);
    EXPECT_FALSE(inverted.Contains(Vector2(5.0f, 2.0f)));
    EXPECT_TRUE(inverted.Contains(Vector2(5.0f, 2.0f), true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    Rect r(0.0f, 0.0f, 10.0f, 10.0f);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Touching along an edge (the 10, 0 row) or at a corner (the -5, -5 row) does not count as
    // overlap. Each row is tried both ways round, since the answer must not depend on the order.
    const Case cases[] = {
        {{5.0f, 5.0f, 10.0f, 10.0f}, true},  {{2.0f, 2.0f, 1.0f, 1.0f}, true},  {{10.0f, 0.0f, 5.0f, 5.0f}, false},
        {{-5.0f, -5.0f, 5.0f, 5.0f}, false}, {{-1.0f, -1.0f, 20.0f, 20.0f}, true}, {{0.0f, 11.0f, 1.0f, 1.0f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other;
    }
    Rect inverted(10.0f, 10.0f, -10.0f, -10.0f);
    EXPECT_FALSE(inverted.Overlaps(Rect(2.0f, 2.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(inverted.Overlaps(Rect(2.0f, 2.0f, 1.0f, 1.0f), true));
}

TEST(Rect, NormalizedPoints) {
    Rect r(10.0f, 20.0f, 100.0f, 50.0f);
    EXPECT_EQ(r.PointToNormalized(Vector2(60.0f, 30.0f)), Vector2(0.5f, 0.2f));
    // Clamped on both axes; unclamped it would be (490 / 100, -20 / 50) = (4.9, -0.4).
    EXPECT_EQ(r.PointToNormalized(Vector2(500.0f, 0.0f)), Vector2(1.0f, 0.0f));
    EXPECT_EQ(r.NormalizedToPoint(Vector2(0.5f, 0.2f)), Vector2(60.0f, 30.0f));
}

}  // namespace
