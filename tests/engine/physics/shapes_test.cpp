/*
 * Checks the shape functions on bare shape values: how deep two shapes overlap, where a ray meets
 * a shape, which points it contains and how large its bounds are. No Harness or scene is needed,
 * as the functions get everything through their arguments. Penetrate takes its shapes in order and
 * gives a depth with a normal that points from the second towards the first, so swapping the
 * shapes turns the normal round. Raycast gives an optional that is empty on a miss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/shape2d.h"
#include "engine/physics/shape3d.h"

namespace engine::physics {
namespace {

// Takes the full size and an angle in degrees, and returns the variant so that boxes and circles
// fit the same table column.
Shape2D Box2(Vector2 c, Vector2 size, float angle = 0.0f) { return shape2d::MakeBox(c, size, angle); }
Shape2D Circle2(Vector2 c, float r) { return Circle2D{c, r}; }

TEST(Shape2D, PenetrationDepthAndNormalMoveTheFirstShapeOut) {
    struct Case {
        const char* name;
        Shape2D a;
        Shape2D b;
        float depth;
        Vector2 normal;
    };
    // A negative depth is the gap between the shapes: centres 3 apart with half sizes adding up to
    // 1 give -2. With the circle's centre inside the box, the way out is 0.1 to the face plus the
    // radius of 0.5, so 0.6. Off the corner at (1, 0.5) the circle's centre is (0.3, 0.4) away, a
    // distance of 0.5 equal to the radius: depth 0, normal (0.6, 0.8).
    const std::vector<Case> cases = {
        {"boxes side by side overlapping", Box2({0.8f, 0}, {1, 1}), Box2({0, 0}, {1, 1}), 0.2f, {1, 0}},
        {"box resting on box", Box2({0, 0.95f}, {1, 1}), Box2({0, 0}, {4, 1}), 0.05f, {0, 1}},
        {"boxes apart: negative depth", Box2({3, 0}, {1, 1}), Box2({0, 0}, {1, 1}), -2.0f, {1, 0}},
        {"circles", Circle2({0, 1.5f}, 1), Circle2({0, 0}, 1), 0.5f, {0, 1}},
        {"circles apart", Circle2({3, 0}, 1), Circle2({0, 0}, 1), -1.0f, {1, 0}},
        {"circle on a box", Circle2({0, 0.9f}, 0.5f), Box2({0, 0}, {2, 1}), 0.1f, {0, 1}},
        {"circle centre inside a box", Circle2({0.9f, 0}, 0.5f), Box2({0, 0}, {2, 1}), 0.6f, {1, 0}},
        {"box under a circle", Box2({0, 0}, {2, 1}), Circle2({0, 0.9f}, 0.5f), 0.1f, {0, -1}},
        {"circle off a corner", Circle2({1.3f, 0.9f}, 0.5f), Box2({0, 0}, {2, 1}), 0.0f, {0.6f, 0.8f}},
        {"turned box: corner down on a floor", Box2({0, std::sqrt(0.5f) + 0.4f}, {1, 1}, 45),
         Box2({0, 0}, {10, 1}), 0.1f, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Penetration2D p = shape2d::Penetrate(c.a, c.b);
        EXPECT_NEAR(p.depth, c.depth, 1e-4f);
        EXPECT_NEAR(p.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(p.normal.y, c.normal.y, 1e-3f);
    }
}

TEST(Shape2D, RayHitsAndMisses) {
    struct Case {
        const char* name;
        Shape2D shape;
        Vector2 origin;
        Vector2 direction;
        float maxDistance;
        bool hits;
        float distance;
    };
    // Running exactly along the lower edge of a box counts as a hit, and a start inside the circle
    // gives distance 0. The diagonal ray enters at the corner (4, 4), which is 4 times the root of
    // 2 away.
    const std::vector<Case> cases = {
        {"box ahead", Box2({5, 0}, {2, 2}), {0, 0}, {1, 0}, 100, true, 4},
        {"box behind", Box2({-5, 0}, {2, 2}), {0, 0}, {1, 0}, 100, false, 0},
        {"box out of reach", Box2({5, 0}, {2, 2}), {0, 0}, {1, 0}, 3.9f, false, 0},
        {"grazing the box's edge", Box2({5, 1}, {2, 2}), {0, 0}, {1, 0}, 100, true, 4},
        {"parallel outside the box", Box2({5, 2}, {2, 2}), {0, 0.5f}, {1, 0}, 100, false, 0},
        {"diagonal into the box", Box2({5, 5}, {2, 2}), {0, 0}, {std::sqrt(0.5f), std::sqrt(0.5f)}, 100, true,
         4 * std::sqrt(2.0f)},
        {"circle ahead", Circle2({0, 5}, 1), {0, 0}, {0, 1}, 100, true, 4},
        {"circle missed", Circle2({2, 5}, 1), {0, 0}, {0, 1}, 100, false, 0},
        {"inside the circle", Circle2({0, 0}, 1), {0.2f, 0}, {0, 1}, 100, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = shape2d::Raycast(c.shape, c.origin, c.direction, c.maxDistance);
        // Ends the test on the first mismatch, so the distance below is read just when a hit was
        // both expected and found.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        }
    }
}

TEST(Shape2D, ContainsAndBoundsOfATurnedBox) {
    Shape2D diamond = Box2({0, 0}, {2, 2}, 45);
    EXPECT_TRUE(shape2d::Contains(diamond, {1.4f, 0}));
    // The turned square reaches about 1.414 along the axes, and the point (0.9, 0.9) lies beyond
    // its slanted side, as 0.9 + 0.9 is more than 1.414. It is still within the bounds, so a test
    // of the bounds alone would get this wrong.
    EXPECT_FALSE(shape2d::Contains(diamond, {0.9f, 0.9f}));
    Aabb2D box = shape2d::BoundsOf(diamond);
    EXPECT_NEAR(box.max.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(box.min.y, -std::sqrt(2.0f), 1e-4f);
}

// Halves the full size, since the shape stores half sizes, and leaves the axes at their defaults
// for a box that is not turned.
TurnedBox3D Box3(Vector3 c, Vector3 size) {
    TurnedBox3D b;
    b.center = c;
    b.halfSize = size * 0.5f;
    return b;
}

TEST(Shape3D, PenetrationOfEveryPairOfShapeKinds) {
    struct Case {
        const char* name;
        Shape3D a;
        Shape3D b;
        float depth;
        Vector3 normal;
    };
    // Round shapes add their radius to the depth. A sphere centre 0.2 below the face at z = 2 must
    // move 0.2 + 0.5 = 0.7. The crossing capsules have segments 0.5 apart and radii adding up to
    // 0.6, which leaves 0.1.
    const std::vector<Case> cases = {
        {"spheres", Sphere3D{{0, 1.5f, 0}, 1}, Sphere3D{{0, 0, 0}, 1}, 0.5f, {0, 1, 0}},
        {"sphere on a box", Sphere3D{{0, 0.9f, 0}, 0.5f}, Box3(Vector3(0, 0, 0), Vector3(4, 1, 4)), 0.1f, {0, 1, 0}},
        {"box under a sphere", Box3(Vector3(0, 0, 0), Vector3(4, 1, 4)), Sphere3D{{0, 0.9f, 0}, 0.5f}, 0.1f, {0, -1, 0}},
        {"sphere centre in a box", Sphere3D{{0, 0, 1.8f}, 0.5f}, Box3(Vector3(0, 0, 0), Vector3(4, 4, 4)), 0.7f,
         {0, 0, 1}},
        {"boxes", Box3(Vector3(0.9f, 0, 0), Vector3(1, 1, 1)), Box3(Vector3(0, 0, 0), Vector3(1, 1, 1)), 0.1f, {1, 0, 0}},
        {"boxes apart", Box3(Vector3(0, 0, 3), Vector3(1, 1, 1)), Box3(Vector3(0, 0, 0), Vector3(1, 1, 1)), -2.0f,
         {0, 0, 1}},
        {"capsule lying on a box", Capsule3D{{-1, 0.9f, 0}, {1, 0.9f, 0}, 0.5f}, Box3(Vector3(0, 0, 0), Vector3(4, 1, 4)),
         0.1f, {0, 1, 0}},
        {"capsule end on a box", Capsule3D{{0, 0.9f, 0}, {0, 3, 0}, 0.5f}, Box3(Vector3(0, 0, 0), Vector3(4, 1, 4)), 0.1f,
         {0, 1, 0}},
        {"capsule through a box", Capsule3D{{0, -3, 0}, {0, 3, 1.9f}, 0.5f}, Box3(Vector3(0, 0, 0), Vector3(4, 1, 4)),
         -1.0f, {}},
        {"capsules crossing", Capsule3D{{-1, 0.5f, 0}, {1, 0.5f, 0}, 0.3f}, Capsule3D{{0, 0, -1}, {0, 0, 1}, 0.3f}, 0.1f,
         {0, 1, 0}},
        {"sphere beside a capsule", Sphere3D{{1.2f, 0, 0}, 0.5f}, Capsule3D{{0, -1, 0}, {0, 1, 0}, 1}, 0.3f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Penetration3D p = shape3d::Penetrate(c.a, c.b);
        // A depth of -1 with a zero normal is a mark in the table, not an expected result: for
        // that case just an overlap is asked for. "boxes apart" has a negative depth too, but its
        // normal is set, so it gets the full comparison.
        if (c.depth < -0.5f && c.normal == Vector3{}) {
            EXPECT_GT(p.depth, 0.0f) << "the capsule's segment runs through the box";
            continue;
        }
        EXPECT_NEAR(p.depth, c.depth, 1e-3f);
        EXPECT_NEAR(p.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(p.normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(p.normal.z, c.normal.z, 1e-3f);
    }
}

TEST(Shape3D, ContainsAndBounds) {
    Shape3D capsule = Capsule3D{{0, -1, 0}, {0, 1, 0}, 0.5f};
    EXPECT_TRUE(shape3d::Contains(capsule, {0, 1.45f, 0}));
    // The point is about 0.566 from the segment's end at (0, 1, 0), more than the radius of 0.5,
    // although it lies within the capsule's bounds.
    EXPECT_FALSE(shape3d::Contains(capsule, {0.4f, 1.4f, 0}));
    // The segment is 2 long and the radius adds 0.5 at both ends, hence 3 in y and the diameter of
    // 1 across.
    EXPECT_EQ(shape3d::BoundsOf(capsule).Size(), Vector3(1, 3, 1));
    // A corner of the box counts as inside, while 1.01 is just past the face at x = 1.
    EXPECT_TRUE(shape3d::Contains(Box3(Vector3(0, 0, 0), Vector3(2, 2, 2)), {1, 1, 1}));
    EXPECT_FALSE(shape3d::Contains(Box3(Vector3(0, 0, 0), Vector3(2, 2, 2)), {1.01f, 0, 0}));
}

}  // namespace
}  // namespace engine::physics
