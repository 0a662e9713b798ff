/*
 * Checks the 3D colliders, raycasts, overlap queries and contact events on small scenes whose
 * answers can be worked out by hand. A test starts a Harness before it creates objects, since the
 * scene and the physics settings belong to that run. Queries and collider getters answer straight
 * away from the current poses, while contact events need StepFrame to move the simulation on.
 * Contact tests hang a ContactRecorder on an object before stepping and compare what Take hands
 * back with the expected event names. Settings such as gravity and ignored pairs are changed
 * through the static Physics calls and hold for the scene of that test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/harness.h"
#include "tests/engine/physics/contact_recorder.h"

namespace engine::physics {
namespace {

using test::ContactRecorder;
using Events = std::vector<std::string>;
// Frame length in seconds. A body moving at 10 units per second covers 0.2 in one such frame,
// which the contact tests count on.
constexpr float kFrame = 0.02f;

// Builds an object with a single component of the wanted type and returns the component, not the
// object, so a test can set the shape's numbers at once and reach the object through gameObject().
// Position and layer are set before the component is added.
template <class T>
T* Make(const std::string& name, Vector3 position, int layer = 0) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->layer = layer;
    return object->AddComponent<T>();
}

// The hit is tested before its collider is read, so a miss can be compared as the plain word
// "none" in the tables below.
std::string NameOf(const RaycastHit& hit) { return hit ? hit.collider->name() : "none"; }

// A collider keeps its body between questions; each change of the hierarchy or the body
// shows in the next answer.
TEST(Colliders3D, TheAttachedBodyFollowsTheHierarchyAndTheBodies) {
    testing::Harness h;
    auto* box = Make<BoxCollider>("Box", {0.0f, 0.0f, 0.0f});
    // Asking before there is a body matters: a kept answer of "no body" would show up as a failure
    // after the box is moved under the cart.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    GameObject* cart = GameObject::Create("Cart");
    auto* carried = cart->AddComponent<Rigidbody>();
    box->transform()->SetParent(cart->transform());
    EXPECT_EQ(box->attachedRigidbody(), carried) << "moved under a body";
    // Both the box and its parent now carry a body, and the nearer one wins.
    auto* own = box->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), own) << "a body of its own comes first";
    Object::Destroy(own);
    EXPECT_EQ(box->attachedRigidbody(), carried) << "a body being destroyed is passed over at once";
    // The same question is put before and after a frame, so the answer must hold both right after
    // Destroy and once the frame has run.
    h.StepFrame();
    EXPECT_EQ(box->attachedRigidbody(), carried);
    box->transform()->SetParent(nullptr);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "moved out from under the body";
}

// A collider keeps its world shape between questions; a move of it or of a parent, or a
// change of its own numbers, shows in the next answer.
TEST(Colliders3D, TheWorldShapeFollowsThePoseAndTheNumbers) {
    testing::Harness h;
    GameObject* parent = GameObject::Create("Parent");
    // The box gets its position before its parent. The parent still stands at the origin with no
    // turn or scale, so the box is at (1, 0, 0) in local and in world terms alike.
    auto* box = Make<BoxCollider>("Box", {1.0f, 0.0f, 0.0f});
    box->transform()->SetParent(parent->transform());
    auto* ball = Make<SphereCollider>("Ball", {0.0f, 0.0f, 0.0f});
    // WorldShape returns a variant, and std::get throws if it holds another kind, so these helpers
    // also check that a box gives a turned box and a ball gives a sphere. They ask afresh on each
    // call and return a copy.
    auto boxOf = [&] { return std::get<TurnedBox3D>(box->WorldShape()); };
    auto ballOf = [&] { return std::get<Sphere3D>(ball->WorldShape()); };
    auto near = [](const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-4f; };

    EXPECT_TRUE(near(boxOf().center, {1, 0, 0}));
    EXPECT_TRUE(near(boxOf().center, {1, 0, 0})) << "asked again";
    parent->transform()->SetPosition({0, 2, 0});
    EXPECT_TRUE(near(boxOf().center, {1, 2, 0})) << "the parent moved";
    // Doubling the parent doubles the half size from 0.5 to 1 and also pushes the box from x = 1
    // to x = 2, which the last centre check relies on.
    parent->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near(boxOf().halfSize, {1, 1, 1})) << "the parent grew";
    // A quarter turn about z carries the box's own x axis onto world y. The turn leaves z alone,
    // so the centre offset set below still points along z.
    box->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(near(boxOf().axes[0], {0, 1, 0})) << "it turned";
    // Half of 2 is 1, and the parent's scale of 2 makes it 2. The other two sides stay at 0.5 * 2
    // = 1.
    box->size = {2, 1, 1};
    EXPECT_TRUE(near(boxOf().halfSize, {2, 1, 1})) << "its size changed";
    // The offset is in local units: 1 along z becomes 2 under the parent's scale, added to the
    // box's place at (2, 2, 0).
    box->center = {0, 0, 1};
    EXPECT_TRUE(near(boxOf().center, {2, 2, 2})) << "its centre changed";

    EXPECT_FLOAT_EQ(ballOf().radius, 0.5f);
    ball->radius = 2.0f;
    EXPECT_FLOAT_EQ(ballOf().radius, 2.0f) << "its radius changed";
    ball->center = {0, 1, 0};
    EXPECT_TRUE(near(ballOf().center, {0, 1, 0})) << "its centre changed";
    ball->transform()->SetPosition({5, 0, 0});
    EXPECT_TRUE(near(ballOf().center, {5, 1, 0})) << "it moved";
}

// Box, sphere and capsule stand in a row along z with near sides at 3.5, 7 and 11.5, while the
// lying capsule is at y = 5, clear of that row. Each has a layer of its own, so a mask can take
// out or single out one shape.
TEST(Physics3DRaycast, HitsTheNearestColliderOfAnyShape) {
    testing::Harness h;
    Make<BoxCollider>("Box", {0.0f, 0.0f, 4.0f}, 1);
    Make<SphereCollider>("Sphere", {0.0f, 0.0f, 8.0f}, 2)->radius = 1.0f;
    auto* capsule = Make<CapsuleCollider>("Capsule", {0.0f, 0.0f, 12.0f}, 3);
    capsule->radius = 0.5f;
    capsule->height = 3.0f;  // along y: a segment from y = -1 to 1
    auto* lying = Make<CapsuleCollider>("Lying", {0.0f, 5.0f, 0.0f}, 4);
    lying->direction = 0;  // along x
    // With a radius of 0.5 the straight part runs from x = -1.5 to 1.5 and the round ends reach x
    // = -2 and 2. A ray from x = 5 towards the left therefore travels 3.
    lying->height = 4.0f;

    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        std::string hit;
        float distance;
        Vector3 normal;
    };
    const float inf = Mathf::kInfinity;
    const int all = LayerMask::kAllLayers;
    // Distances are measured from the origin to the near surface: down from y = 5 onto the
    // capsule's top at y = 1.5 gives 3.5. A shape that contains the origin is passed over, so a
    // ray from the box's centre at z = 4 goes on to the sphere's front at z = 7 and reports 3.
    const std::vector<Case> cases = {
        {"box first", {0, 0, 0}, {0, 0, 1}, inf, all, "Box", 3.5f, {0, 0, -1}},
        {"box masked out", {0, 0, 0}, {0, 0, 1}, inf, ~(1 << 1), "Sphere", 7.0f, {0, 0, -1}},
        {"only the capsule", {0, 0, 0}, {0, 0, 1}, inf, 1 << 3, "Capsule", 11.5f, {0, 0, -1}},
        {"capsule's round end", {0, 5, 12}, {0, -1, 0}, inf, 1 << 3, "Capsule", 3.5f, {0, 1, 0}},
        {"lying capsule's side", {1.5f, 0, 0}, {0, 1, 0}, inf, all, "Lying", 4.5f, {0, -1, 0}},
        {"lying capsule's end", {5, 5, 0}, {-1, 0, 0}, inf, all, "Lying", 3.0f, {1, 0, 0}},
        {"max distance short of the box", {0, 0, 0}, {0, 0, 1}, 3.0f, all, "none", 0.0f, {}},
        {"from inside the box: not hit", {0, 0, 4}, {0, 0, 1}, inf, all, "Sphere", 3.0f, {0, 0, -1}},
        {"from inside the sphere: not hit", {0, 0, 8}, {0, 0, 1}, inf, all, "Capsule", 3.5f, {0, 0, -1}},
        {"from inside the capsule: nothing further", {0, 0, 12}, {0, 0, 1}, inf, all, "none", 0.0f, {}},
        {"passing beside", {3, 0, 0}, {0, 0, 1}, inf, all, "none", 0.0f, {}},
        {"backwards", {0, 0, 20}, {0, 0, -1}, inf, all, "Capsule", 7.5f, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        // The returned flag and the hit that was filled in must tell the same story, for misses as
        // well as hits.
        EXPECT_EQ(found, c.hit != "none");
        EXPECT_EQ(NameOf(hit), c.hit);
        // A miss has no distance, normal or point worth comparing.
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_EQ(hit.normal, c.normal);
        EXPECT_EQ(hit.point, c.origin + c.direction.Normalized() * c.distance);
    }
    std::vector<std::string> order;
    // Without a distance or mask the ray reaches the whole row. The result must come nearest
    // first; the lying capsule is missing because it is 5 above the ray.
    for (const RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {0, 0, 1})) order.push_back(hit.collider->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Box", "Sphere", "Capsule"}));
}

TEST(Physics3DRaycast, TurnedAndScaledBoxes) {
    testing::Harness h;
    auto* box = Make<BoxCollider>("Box", {0.0f, 0.0f, 5.0f});
    box->size = {2.0f, 2.0f, 2.0f};
    box->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});
    RaycastHit hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // A square of side 2 turned by 45 degrees reaches half its diagonal, about 1.414, towards the
    // ray, so the hit comes at about 3.586.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-3f) << "an edge faces the ray";
    box->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    // Once the box is straight again, a scale of 3 along z turns the half depth of 1 into 3, which
    // puts the near face at 5 - 3 = 2.
    box->transform()->SetLocalScale({1.0f, 1.0f, 3.0f});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}).distance, 2.0f, 1e-3f);
    EXPECT_EQ(box->bounds().Size(), Vector3(2.0f, 2.0f, 6.0f));
}

TEST(Physics3DRaycast, FindsTheComponentOnTheHitOrItsParent) {
    class Token : public Component {};
    testing::Harness h;
    auto* token = GameObject::Create("Token");
    token->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    token->AddComponent<Token>();
    // The child has the collider and the parent has the Token. With no position of its own the
    // child sits at z = 10, so its near face is at 9.5: inside the reach of 15 but outside the
    // reach of 9 tried last.
    auto* coin = GameObject::Create("Cylinder", token->transform());
    coin->AddComponent<BoxCollider>();
    RaycastHit hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 15.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Cylinder");
    EXPECT_NE(hit.collider->gameObject()->GetComponentInParent<Token>(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f));
}

TEST(Contacts3D, TriggerEnterStayExitByFrame) {
    testing::Harness h;
    // Without gravity the ball's velocity alone decides where it is after a given number of steps.
    Physics::SetGravity({0.0f, 0.0f, 0.0f});
    auto* ball = Make<SphereCollider>("Ball", {0.0f, 0.0f, 0.0f});
    ball->isTrigger = true;
    auto* ballRecorder = ball->gameObject()->AddComponent<ContactRecorder>();
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->velocity = {0.0f, 0.0f, 10.0f};  // 0.2 per step
    auto* pane = Make<BoxCollider>("Triangle", {0.0f, 0.0f, 1.05f});
    pane->size = {2.0f, 2.0f, 0.2f};  // z from 0.95 to 1.15
    // Both sides get a recorder because both are told about the contact, each with the other's
    // name.
    auto* paneRecorder = pane->gameObject()->AddComponent<ContactRecorder>();

    // After step n the ball's centre is at z = 0.2 n: its front 0.5 ahead, its back 0.5 behind.
    h.StepFrame(kFrame);
    // Take also empties the recorder, so each comparison sees just the events since the one
    // before.
    EXPECT_TRUE(ballRecorder->Take().empty());
    h.StepFrame(kFrame);  // front at 0.9
    EXPECT_TRUE(ballRecorder->Take().empty());
    h.StepFrame(kFrame);  // front at 1.1
    EXPECT_EQ(ballRecorder->Take(), Events{"TriggerEnter:Triangle"});
    EXPECT_EQ(paneRecorder->Take(), Events{"TriggerEnter:Ball"});
    for (int step = 4; step <= 8; ++step) {  // back at 1.1 after step 8
        h.StepFrame(kFrame);
        EXPECT_EQ(ballRecorder->Take(), Events{"TriggerStay:Triangle"}) << step;
    }
    h.StepFrame(kFrame);  // back at 1.3
    EXPECT_EQ(ballRecorder->Take(), Events{"TriggerExit:Triangle"});
    // The pane's recorder was last emptied at the enter, so it still holds what came in between.
    // Just the newest entry is compared.
    EXPECT_EQ(paneRecorder->Take().back(), "TriggerExit:Ball");
    EXPECT_NEAR(ball->transform()->position().z, 1.8f, 1e-4f);
}

// The ball reaches from x = -0.5 to 0.5 and overlaps both boxes from the start, with no Rigidbody
// in the scene. Whether an event comes thus depends on the ignore settings and not on movement.
TEST(Contacts3D, LayerMatrixAndIgnoredPairs) {
    testing::Harness h;
    auto* a = Make<SphereCollider>("A", {0.0f, 0.0f, 0.0f}, 4);
    a->isTrigger = true;
    auto* recorder = a->gameObject()->AddComponent<ContactRecorder>();
    auto* b = Make<BoxCollider>("B", {0.5f, 0.0f, 0.0f}, 5);
    auto* c = Make<BoxCollider>("C", {-0.5f, 0.0f, 0.0f}, 6);
    Physics::IgnoreLayerCollision(4, 5);
    // B is silenced through its layer and C through the pair of colliders. Lifting one of them
    // later must leave the other in force.
    Physics::IgnoreCollision(a, c);
    h.StepFrame(kFrame);
    EXPECT_TRUE(recorder->Take().empty());
    Physics::IgnoreLayerCollision(4, 5, false);
    h.StepFrame(kFrame);
    EXPECT_EQ(recorder->Take(), Events{"TriggerEnter:B"});
    Physics::IgnoreCollision(a, c, false);
    // Switching B off reports its exit straight away, without a step. The pair with C is already
    // allowed again here, but its enter has to wait for the next step.
    b->SetEnabled(false);
    EXPECT_EQ(recorder->Take(), Events{"TriggerExit:B"});
    h.StepFrame(kFrame);
    EXPECT_EQ(recorder->Take(), Events{"TriggerEnter:C"});
}

TEST(Contacts3D, SolidContactOfAFallingBodyOnABox) {
    testing::Harness h;
    auto* floor = Make<BoxCollider>("Floor", {0.0f, -0.5f, 0.0f});
    // The floor is 1 thick around y = -0.5, so its top is at y = 0 and the ball comes to rest with
    // its centre at 0.5.
    floor->size = {10.0f, 1.0f, 10.0f};
    auto* floorRecorder = floor->gameObject()->AddComponent<ContactRecorder>();
    auto* ball = Make<SphereCollider>("Ball", {0.0f, 2.0f, 0.0f});
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    // 100 frames of 0.02 are 2 seconds, time enough to fall the 1.5 units and settle.
    for (int i = 0; i < 100; ++i) h.StepFrame(kFrame);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(body->velocity.y, 0.0f, 0.25f);
    Events events = floorRecorder->Take();
    // Stops the test here if nothing was recorded, because front() must not be called on an empty
    // vector.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "CollisionEnter:Ball");
    // One enter and no exit mean the contact stayed unbroken while the ball rested; a ball that
    // kept leaving the floor would add more of both.
    EXPECT_EQ(std::count(events.begin(), events.end(), "CollisionEnter:Ball"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "CollisionExit:Ball"), 0);
}

TEST(Contacts3D, ZeroGravityLeavesBodiesWhereTheyAre) {
    testing::Harness h;
    Physics::SetGravity({0.0f, 0.0f, 0.0f});
    auto* ball = Make<SphereCollider>("Ball", {1.0f, 2.0f, 3.0f});
    ball->gameObject()->AddComponent<Rigidbody>();
    h.StepSeconds(1.0f);
    EXPECT_EQ(ball->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Physics3DOverlap, SphereFindsShapesWithinReach) {
    testing::Harness h;
    Make<BoxCollider>("Box", {3.0f, 0.0f, 0.0f});
    Make<SphereCollider>("Sphere", {-3.0f, 0.0f, 0.0f});
    auto* capsule = Make<CapsuleCollider>("Capsule", {0.0f, 0.0f, 3.0f});
    // Lays the capsule along z, so that its round end and not its side faces the origin.
    capsule->direction = 2;
    struct Case {
        Vector3 center;
        float radius;
        std::vector<std::string> found;
    };
    // Touching counts: a radius of 2.5 just reaches the box and the sphere. The last case keeps
    // the test honest about corners, since that sphere's extent reaches about x = 3.5 and y = 0.5,
    // the box's corner, while the sphere itself stays short of it.
    const std::vector<Case> cases = {
        {{0, 0, 0}, 1.0f, {}},
        // The box and the sphere are touched at x = 2.5 and -2.5; the capsule's near end
        // is at z = 2.
        {{0, 0, 0}, 2.4f, {"Capsule"}},
        {{0, 0, 0}, 2.5f, {"Box", "Capsule", "Sphere"}},
        {{0, 0, 0}, 1.9f, {}},
        {{3, 0, 0}, 0.1f, {"Box"}},
        {{3.6f, 0.6f, 0.0f}, 0.2f, {"Box"}},  // the corner is 0.14 away
        {{3.7f, 0.7f, 0.0f}, 0.2f, {}},       // the corner is 0.28 away
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (Collider* found : Physics::OverlapSphere(c.center, c.radius)) names.push_back(found->name());
        // Sorting by name keeps the comparison free of the order in which the query lists its
        // finds.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.found) << c.center.ToString() << " r " << c.radius;
    }
}

}  // namespace
}  // namespace engine::physics
