/*
 * Checks the world box of a mesh renderer through one long chain of changes to a cube, its parent
 * and its mesh. Bounds are asked for after nearly every step, so a box is already kept when the
 * next change comes and must be replaced. The steps build on each other: positions set early still
 * count in later expected numbers, so moving or removing one shifts those that follow.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using engine::testing::Harness;

void ExpectBox(const Bounds& box, const Vector3& min, const Vector3& max) {
    EXPECT_NEAR(box.Min().x, min.x, 1e-4f);
    EXPECT_NEAR(box.Min().y, min.y, 1e-4f);
    EXPECT_NEAR(box.Min().z, min.z, 1e-4f);
    EXPECT_NEAR(box.Max().x, max.x, 1e-4f);
    EXPECT_NEAR(box.Max().y, max.y, 1e-4f);
    EXPECT_NEAR(box.Max().z, max.z, 1e-4f);
}

// The box is kept between frames; every change that moves the mesh in the world moves it.
TEST(MeshRenderer, TheWorldBoxFollowsTheTransformItsParentsAndTheMesh) {
    Harness h;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Cube", parent->transform());
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Cube();
    ExpectBox(renderer->bounds(), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    // Nothing has changed since the line above, so a repeated question must give the same box.
    ExpectBox(renderer->bounds(), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});

    go->transform()->SetLocalPosition({1, 0, 0});
    ExpectBox(renderer->bounds(), {0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f});
    parent->transform()->SetPosition({0, 2, 0});
    ExpectBox(renderer->bounds(), {0.5f, 1.5f, -0.5f}, {1.5f, 2.5f, 0.5f});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The parent's scale also stretches the child's offset: the centre is (1, 0, 0) * 2 + (0, 2,
    // 0) = (2, 2, 0), and the half size grows to 1.
    ExpectBox(renderer->bounds(), {1.0f, 1.0f, -1.0f}, {3.0f, 3.0f, 1.0f});
    parent->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    // Half the diagonal of a unit square, which is how far its corners reach along x and y after a
    // 45 degree turn. The z range stays as it was.
    const float half = 0.70710678f;
    ExpectBox(renderer->bounds(), {1.0f - half, 2.0f - half, -0.5f}, {1.0f + half, 2.0f + half, 0.5f});
    go->transform()->SetLocalRotation(Quaternion::Identity());

    // The mesh's own points, changed, or the mesh replaced.
    std::vector<Vector3> doubled = renderer->mesh->vertices();
    for (Vector3& v : doubled) v = v * 2.0f;
    // The renderer still points at the same mesh object, so the change has to be noticed from the
    // mesh's contents and not from its pointer.
    renderer->mesh->SetVertices(doubled);
    ExpectBox(renderer->bounds(), {0.0f, 1.0f, -1.0f}, {2.0f, 3.0f, 1.0f});
    // Only the far z side moves, from 1 to 3; the point's x and y fall inside the box.
    renderer->mesh->AddVertex({0.0f, 0.0f, 3.0f});
    ExpectBox(renderer->bounds(), {0.0f, 1.0f, -1.0f}, {2.0f, 3.0f, 3.0f});
    renderer->mesh = Mesh::Cube();
    ExpectBox(renderer->bounds(), {0.5f, 1.5f, -0.5f}, {1.5f, 2.5f, 0.5f});

    // A new parent, and a copy of the object elsewhere.
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({10, 0, 0});
    // With false the local position (1, 0, 0) is kept, so the cube lands at x = 10 + 1 = 11 and
    // loses the old parent's height of 2.
    go->transform()->SetParent(other->transform(), false);
    ExpectBox(renderer->bounds(), {10.5f, -0.5f, -0.5f}, {11.5f, 0.5f, 0.5f});
    GameObject* copy = Object::Instantiate(go);
    copy->transform()->SetPosition({-5, 0, 0});
    ExpectBox(copy->GetComponent<MeshRenderer>()->bounds(), {-5.5f, -0.5f, -0.5f}, {-4.5f, 0.5f, 0.5f});
    // Asked again after the copy has moved, to show that the two renderers do not share a box.
    ExpectBox(renderer->bounds(), {10.5f, -0.5f, -0.5f}, {11.5f, 0.5f, 0.5f});
}

}  // namespace
}  // namespace engine
