/*
 * Checks the 2D raycasts and overlap queries, the bounds of 2D colliders, layer names and masks,
 * and the lifetime of the physics settings. Box and Circle place colliders in the scene, and the
 * queries see them at once, without a frame being stepped. Nearly all tests hold a Harness, which
 * stands for one player run: settings and layer names changed during it are gone in the next. The
 * last test leaves the Harness out on purpose, to see what the calls do when no player is running.
 * Tables of cases share one scene, so the cases must not change it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/testing/harness.h"

namespace engine::physics {
namespace {

// Takes the full size, not the half size, and places the object at z = 0. The result is the base
// type, so tests can compare it directly with what a query returns.
Collider2D* Box(const std::string& name, Vector2 center, Vector2 size, int layer = 0, bool trigger = false) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition({center.x, center.y, 0.0f});
    object->layer = layer;
    auto* box = object->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

Collider2D* Circle(const std::string& name, Vector2 center, float radius, int layer = 0) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition({center.x, center.y, 0.0f});
    object->layer = layer;
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->radius = radius;
    return circle;
}

// A query that finds nothing gives a null collider, which turns into "none" here and so fits the
// same string column as a real name.
std::string NameOf(const Collider2D* c) { return c ? c->name() : "none"; }

// On the x axis Near covers 1.5 to 2.5, Middle 4.5 to 5.5 and Far 7.5 to 8.5. Far is created
// first, so an answer that followed the order of creation would fail. Above shares layer 2 with
// Near but lies off the axis.
TEST(Physics2DRaycast, HitsTheNearestColliderAlongTheRay) {
    testing::Harness h;
    Box("Far", {8.0f, 0.0f}, {1.0f, 1.0f}, 1);
    Box("Near", {2.0f, 0.0f}, {1.0f, 1.0f}, 2);
    Circle("Middle", {5.0f, 0.0f}, 0.5f, 3);
    Box("Above", {2.0f, 3.0f}, {1.0f, 1.0f}, 2);

    struct Case {
        const char* name;
        Vector2 origin;
        Vector2 direction;
        float distance;
        int mask;
        std::string hit;
        float hitDistance;
        Vector2 normal;
    };
    const float inf = Mathf::kInfinity;
    // The direction gives the way and not the length, and a distance that just reaches the face
    // still hits. A zero direction, one that is not a number and a negative distance are plain
    // misses. Unlike the 3D rays, one that starts inside a collider reports it, at distance 0 and
    // with a normal pointing back against the ray.
    const std::vector<Case> cases = {
        {"nearest of three", {0.0f, 0.0f}, {1.0f, 0.0f}, inf, LayerMask::kAllLayers, "Near", 1.5f, {-1.0f, 0.0f}},
        {"direction need not be a unit", {0.0f, 0.0f}, {10.0f, 0.0f}, inf, LayerMask::kAllLayers, "Near", 1.5f,
         {-1.0f, 0.0f}},
        {"mask skips the nearest", {0.0f, 0.0f}, {1.0f, 0.0f}, inf, (1 << 1) | (1 << 3), "Middle", 4.5f,
         {-1.0f, 0.0f}},
        {"mask leaves only the far one", {0.0f, 0.0f}, {1.0f, 0.0f}, inf, 1 << 1, "Far", 7.5f, {-1.0f, 0.0f}},
        {"too short", {0.0f, 0.0f}, {1.0f, 0.0f}, 1.4f, LayerMask::kAllLayers, "none", 0.0f, {}},
        {"just long enough", {0.0f, 0.0f}, {1.0f, 0.0f}, 1.5f, LayerMask::kAllLayers, "Near", 1.5f, {-1.0f, 0.0f}},
        {"from the other side", {10.0f, 0.0f}, {-1.0f, 0.0f}, inf, LayerMask::kAllLayers, "Far", 1.5f, {1.0f, 0.0f}},
        {"upwards", {2.0f, 1.0f}, {0.0f, 1.0f}, inf, LayerMask::kAllLayers, "Above", 1.5f, {0.0f, -1.0f}},
        {"missing everything", {0.0f, -2.0f}, {1.0f, 0.0f}, inf, LayerMask::kAllLayers, "none", 0.0f, {}},
        {"zero direction", {0.0f, 0.0f}, {0.0f, 0.0f}, inf, LayerMask::kAllLayers, "none", 0.0f, {}},
        {"direction not a number", {0.0f, 0.0f}, {std::nanf(""), 0.0f}, inf, LayerMask::kAllLayers, "none", 0.0f, {}},
        {"negative distance", {0.0f, 0.0f}, {1.0f, 0.0f}, -1.0f, LayerMask::kAllLayers, "none", 0.0f, {}},
        {"starting inside", {2.0f, 0.2f}, {1.0f, 0.0f}, inf, LayerMask::kAllLayers, "Near", 0.0f, {-1.0f, 0.0f}},
        {"circle hit on its side", {5.0f, 3.0f}, {0.0f, -1.0f}, inf, 1 << 3, "Middle", 2.5f, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit.collider), c.hit);
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
        EXPECT_EQ(hit.normal, c.normal);
        // The direction has to be made a unit first: with (10, 0) and a distance of 1.5 the point
        // would otherwise come out at x = 15 and not 1.5.
        Vector2 along = c.direction.Normalized();
        EXPECT_EQ(hit.point, c.origin + along * c.hitDistance);
        EXPECT_EQ(hit.transform, hit.collider->transform());
    }
}

TEST(Physics2DRaycast, AllHitsComeNearestFirst) {
    testing::Harness h;
    Box("C", {8.0f, 0.0f}, {1.0f, 1.0f});
    Box("A", {2.0f, 0.0f}, {1.0f, 1.0f});
    Circle("B", {5.0f, 0.0f}, 0.5f);
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f})) names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    // A length of 6 takes in A at 1.5 and B at 4.5 but stops before C at 7.5.
    EXPECT_EQ(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 6.0f).size(), 2u);
}

TEST(Physics2DRaycast, TriggersAreSeenOnlyWhileQueriesHitTriggers) {
    testing::Harness h;
    Box("Trigger", {2.0f, 0.0f}, {1.0f, 1.0f}, 0, true);
    Box("Solid", {4.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider), "Trigger");
    // The switch covers the whole world and not one call, so the ray now goes through to Solid,
    // and the point query inside the trigger finds nothing either.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider), "Solid");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({2.0f, 0.0f})), "none");
}

TEST(Physics2DRaycast, TurnedBoxesAreHitOnTheirTurnedFaces) {
    testing::Harness h;
    Collider2D* diamond = Box("Diamond", {3.0f, 0.0f}, {1.0f, 1.0f});
    diamond->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    // The corner points at the ray: half the diagonal before the centre.
    EXPECT_NEAR(hit.distance, 3.0f - std::sqrt(0.5f), 1e-4f);
    // The ray meets a corner shared by two faces. Their normals differ in the sign of y but agree
    // on x, so y is left unchecked.
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-3f);
}

TEST(Physics2DOverlap, CircleFindsCollidersWithinTheRadiusOnTheMaskedLayers) {
    testing::Harness h;
    // The name has to exist before the masks are built, because GetMask looks layers up by name
    // and a name it does not know adds no bit.
    LayerMask::SetLayerName(8, "Walkable");
    Box("Ground", {0.0f, -0.5f}, {10.0f, 1.0f}, 8);  // top at y = 0
    Circle("Coin", {3.0f, 1.0f}, 0.25f);

    struct Case {
        const char* name;
        Vector2 point;
        float radius;
        std::vector<std::string> layers;
        std::string found;
    };
    // The ground ends at x = 5 with its top at y = 0. From (5.06, 0.06) the corner is about 0.085
    // away, inside the radius of 0.1. The coin is found when the centres are 0.5 apart, since the
    // radii add up to 0.55, and lost at 0.6.
    const std::vector<Case> cases = {
        {"inside the ground", {0.0f, -0.2f}, 0.1f, {"Walkable"}, "Ground"},
        {"reaching the ground from above", {0.0f, 0.09f}, 0.1f, {"Walkable"}, "Ground"},
        {"just above the ground", {0.0f, 0.11f}, 0.1f, {"Walkable"}, "none"},
        {"touching the edge counts", {0.0f, 0.1f}, 0.1f, {"Walkable"}, "Ground"},
        {"ground on a layer not asked for", {0.0f, -0.2f}, 0.1f, {"Default"}, "none"},
        {"unknown layer name asks for nothing", {0.0f, -0.2f}, 0.1f, {"Nowhere"}, "none"},
        {"circle against circle", {3.0f, 1.5f}, 0.3f, {"Default"}, "Coin"},
        {"circles apart", {3.0f, 1.6f}, 0.3f, {"Default"}, "none"},
        {"beside the ground's end", {5.2f, -0.5f}, 0.1f, {"Walkable"}, "none"},
        {"corner of the ground within reach", {5.06f, 0.06f}, 0.1f, {"Walkable"}, "Ground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOf(Physics2D::OverlapCircle(c.point, c.radius, LayerMask::GetMask(c.layers))), c.found);
    }
    // No mask is given, so both layers count. The ground's top is 0.1 below the point; the coin's
    // centre is about 0.906 away, which leaves about 0.656 to its rim.
    EXPECT_EQ(Physics2D::OverlapCircleAll({2.9f, 0.1f}, 0.8f).size(), 2u);
}

TEST(Physics2DOverlap, SwitchedOffCollidersAreNotFound) {
    testing::Harness h;
    Collider2D* box = Box("Box", {0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), box);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), nullptr);
    // The collider is switched on again so that the inactive object alone must hide it in the next
    // check.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f), nullptr);
}

// The parent's scale of 2 acts on position, offset and size alike: the centre is at (1 * 2, 0.5 *
// 2) and the size is (2, 1). The zone therefore covers x from 1 to 3 and y from 0.5 to 1.5.
TEST(BoxCollider2D, BoundsFollowSizeOffsetScaleAndRuntimeResizing) {
    testing::Harness h;
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* object = GameObject::Create("Zone", parent->transform());
    object->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* box = object->AddComponent<BoxCollider2D>();
    box->size = {1.0f, 0.5f};
    box->offset = {0.0f, 0.5f};

    Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(b.Size(), Vector3(2.0f, 1.0f, 0.0f));

    struct Case {
        Vector2 point;
        bool inside;
    };
    // The corner (3, 1.5) lies exactly on the border and counts as inside, for the collider's own
    // test and for its bounds.
    for (const Case& c : std::vector<Case>{{{2.0f, 1.0f}, true},
                                           {{2.99f, 1.49f}, true},
                                           {{3.0f, 1.5f}, true},
                                           {{3.01f, 1.0f}, false},
                                           {{2.0f, 0.4f}, false}}) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
        EXPECT_EQ(box->bounds().Contains({c.point.x, c.point.y, 0.0f}), c.inside);
    }

    // A new size takes effect without a step: 3 * 2 = 6 wide around x = 2 reaches x = 5, so 4.9 is
    // now inside.
    box->size = {3.0f, 0.5f};
    EXPECT_EQ(box->bounds().Size(), Vector3(6.0f, 1.0f, 0.0f));
    EXPECT_TRUE(box->OverlapPoint({4.9f, 1.0f}));
}

// A circle stays a circle under uneven scale. The larger factor, 3, makes the radius 1.5, and the
// bounds are 3 wide as well as 3 high.
TEST(CircleCollider2D, RadiusScalesWithTheLargerAxis) {
    testing::Harness h;
    auto* object = GameObject::Create("Ball");
    object->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    EXPECT_EQ(circle->bounds().Size(), Vector3(3.0f, 3.0f, 0.0f));
}

TEST(LayerMask, NamesAndMasks) {
    testing::Harness h;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Walkable"), -1);
    LayerMask::SetLayerName(8, "Walkable");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Walkable"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Walkable");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Walkable"}), 1 << 8);
    // The unknown name is left out and the known ones still count: bit 0 for Default and bit 8 for
    // Walkable.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Walkable", "Nothing"}), (1 << 8) | 1);
    // Layer 31 is the sign bit of an int mask, so the mask is compared as unsigned. Contains must
    // still find the layer in it.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask({"Top"})), 1u << 31);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Top"})).Contains(31));
    EXPECT_FALSE(LayerMask(1 << 8).Contains(9));
    EXPECT_FALSE(LayerMask(LayerMask::kAllLayers).Contains(32));

    // The errors are announced before the calls that cause them. Layer 0 keeps its name and 32 is
    // past the last layer, so neither takes the new one, as the lookup at the end shows.
    h.ExpectLog(LogLevel::Error, "LayerMask::SetLayerName: layer 0 cannot be named");
    h.ExpectLog(LogLevel::Error, "LayerMask::SetLayerName: layer 32 cannot be named");
    LayerMask::SetLayerName(0, "Floor");
    LayerMask::SetLayerName(32, "Floor");
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
}

TEST(PhysicsWorld, EveryPlayerRunStartsWithDefaultSettings) {
    {
        // The inner block ends this run before the next Harness is made; the two must not overlap
        // if the second is to show a fresh start.
        testing::Harness h;
        LayerMask::SetLayerName(8, "Walkable");
        Physics2D::SetGravity({0.0f, 0.0f});
        Physics2D::IgnoreLayerCollision(1, 2);
        Physics2D::SetQueriesHitTriggers(false);
    }
    testing::Harness h;
    EXPECT_EQ(LayerMask::NameToLayer("Walkable"), -1);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 2));
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
}

TEST(PhysicsWorld, CallsWithoutAPlayerAreRefusedWithAnError) {
    std::vector<LogEntry> seen;
    // The sink writes into a local vector through a reference, so it has to be removed before the
    // vector goes out of scope.
    Log::SinkId sink = Log::AddSink([&](const LogEntry& e) { seen.push_back(e); });
    // The old console setting is kept and put back, so tests that run later are not affected. Both
    // clean-up calls come before the ASSERT below, which may leave the function early.
    bool console = Log::ConsoleEnabled();
    Log::SetConsoleEnabled(false);
    Physics2D::SetGravity({1.0f, 1.0f});
    // The refused setter changed nothing, and reading without a player gives the default gravity.
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
    Log::SetConsoleEnabled(console);
    Log::RemoveSink(sink);
    // Just the setter complains. The getter and the two queries return their empty or default
    // answers without logging, so a second entry would be a failure. The count is also checked
    // before seen[0] is read.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "Physics2D::SetGravity: no player is running");
}

}  // namespace
}  // namespace engine::physics
