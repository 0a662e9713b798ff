/*
 * Puts a parent and child in random poses, carries the corners of a random local box to the world
 * one at a time, and compares their extent with the box that WorldPoints works out in one call.
 * The corner by corner extent is the reference, and a new WorldPoints is built for every pose.
 */
#include "engine/render/world_points.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace engine::render {
namespace {

// The world box worked out from the local box's centre and half size is the box round its
// eight corners carried one by one, under any turn, scale (mirrored too) and parent.
TEST(WorldPoints, TheWorldBoxIsTheBoxRoundTheEightCarriedCorners) {
    testing::Harness h;
    std::mt19937 random(1219);
    // All numbers come from one generator with a fixed seed, so a failing pose comes back when the
    // same build runs again.
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    for (int pose = 0; pose < 500; ++pose) {
        parent->transform()->SetPosition({uniform(-50, 50), uniform(-50, 50), uniform(-50, 50)});
        parent->transform()->SetRotation(Quaternion::Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)));
        parent->transform()->SetLocalScale({uniform(0.1f, 3), uniform(0.1f, 3), uniform(0.1f, 3)});
        child->transform()->SetLocalPosition({uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)});
        child->transform()->SetLocalRotation(Quaternion::Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)));
        // Every seventh pose flattens the child along z, and negative scales mirror it.
        child->transform()->SetLocalScale({uniform(-2, 2), uniform(-2, 2), pose % 7 == 0 ? 0.0f : uniform(-2, 2)});
        const Vector3 mn(uniform(-4, 0), uniform(-4, 0), uniform(-4, 0));
        // Sizes start at zero, so mx is never below mn; every fifth box is flat in z.
        const Vector3 mx = mn + Vector3(uniform(0, 6), uniform(0, 6), pose % 5 == 0 ? 0.0f : uniform(0, 6));
        const WorldPoints toWorld(*child->transform());
        Vector3 lo = toWorld(mn), hi = lo;
        for (int i = 1; i < 8; ++i) {
            // The bits of i choose the corner: 5 is binary 101 and takes mx.x, mn.y and mx.z.
            // Corner 0 is mn itself, which lo and hi start from.
            const Vector3 corner = toWorld({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z});
            lo = Vector3::Min(lo, corner);
            hi = Vector3::Max(hi, corner);
        }
        const Bounds box = toWorld.Box(mn, mx);
        // Float error grows with the box's size and its distance from the origin, so the tolerance
        // does too: 10 across and 49 away allows 0.006.
        const float tolerance = 1e-4f * (1.0f + (hi - lo).Magnitude() + box.center.Magnitude());
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_NEAR(box.Min()[axis], lo[axis], tolerance) << "pose " << pose << " axis " << axis;
            ASSERT_NEAR(box.Max()[axis], hi[axis], tolerance) << "pose " << pose << " axis " << axis;
        }
    }
}

}  // namespace
}  // namespace engine::render
