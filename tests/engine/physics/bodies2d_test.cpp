/*
 * Drives 2D bodies through fixed time steps and checks where they end up, how fast they move and
 * which contacts they report. A test builds its objects on a fresh harness, advances it, then
 * reads the transform, the body's velocity or the events gathered by a ContactRecorder. Taking
 * events also empties the recorder, so each check covers the time since the previous one. Exact
 * fall distances come from stepwise integration, where velocity changes before the move, so they
 * depend on the step length too.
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
#include "engine/physics/rigidbody2d.h"
#include "engine/testing/harness.h"
#include "tests/engine/physics/contact_recorder.h"

namespace engine::physics {
namespace {

using test::ContactRecorder;
using Events = std::vector<std::string>;
// One frame of this length holds exactly one fixed step, which lets the tests count steps by
// counting frames. Some expected values below use 0.02 directly, so changing this constant means
// reworking them too.
constexpr float kFrame = 0.02f;

// The ground is a collider with no Rigidbody2D. Its top lies at center.y plus half of size.y:
// centre -0.5 with height 1 gives a top at 0.
GameObject* MakeGround(Vector2 center, Vector2 size) {
    auto* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({center.x, center.y, 0.0f});
    ground->AddComponent<BoxCollider2D>()->size = size;
    return ground;
}

Vector2 PositionOf(GameObject* object) {
    Vector3 p = object->transform()->position();
    return {p.x, p.y};
}

// A collider keeps its body between questions; each change of the hierarchy or the body
// shows in the next answer.
TEST(Colliders2D, TheAttachedBodyFollowsTheHierarchyAndTheBodies) {
    testing::Harness h;
    auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    GameObject* cart = GameObject::Create("Cart");
    auto* carried = cart->AddComponent<Rigidbody2D>();
    circle->transform()->SetParent(cart->transform());
    EXPECT_EQ(circle->attachedRigidbody(), carried) << "moved under a body";
    Object::Destroy(carried);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr) << "a body being destroyed is passed over at once";
    // The destroy is deferred, so a frame has to pass before the first body is really gone and the
    // cart gets its second one.
    h.StepFrame();
    auto* again = cart->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), again) << "a body added later";
}

TEST(Rigidbody2D, ADynamicBodyFallsAndComesToRestOnAStaticBox) {
    testing::Harness h;
    GameObject* ground = MakeGround({0.0f, -0.5f}, {20.0f, 1.0f});  // top at y = 0
    auto* groundRecorder = ground->AddComponent<ContactRecorder>();
    auto* player = GameObject::Create("Player");
    // The box starts with its bottom at y = 2, so about 0.64 s or 32 steps of falling lie ahead.
    // The first ten steps therefore end in the air, with no contact to report.
    player->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    player->AddComponent<BoxCollider2D>()->size = {1.0f, 2.0f};  // bottom 1 below the centre
    auto* body = player->AddComponent<Rigidbody2D>();
    auto* recorder = player->AddComponent<ContactRecorder>();

    // Free fall first: v = g t after t seconds, height lost 1/2 g t^2 (within a step's error).
    for (int i = 0; i < 10; ++i) h.StepFrame(kFrame);
    EXPECT_NEAR(body->velocity.y, -9.81f * 0.2f, 1e-3f);
    // Ten steps lose 9.81 * 0.02 * 0.02 * 55 = 0.216, while the smooth formula gives 0.196. The
    // tolerance of 0.03 covers that gap of 0.02.
    EXPECT_NEAR(PositionOf(player).y, 3.0f - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
    EXPECT_TRUE(recorder->Take().empty());

    for (int i = 0; i < 100; ++i) h.StepFrame(kFrame);
    EXPECT_NEAR(PositionOf(player).y, 1.0f, 0.01f) << "stands on the ground";
    EXPECT_NEAR(PositionOf(player).x, 0.0f, 1e-5f);
    EXPECT_NEAR(body->velocity.y, 0.0f, 0.25f);
    Events events = recorder->Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "CollisionEnter:Ground");
    for (std::size_t i = 1; i < events.size(); ++i) EXPECT_EQ(events[i], "CollisionStay:Ground") << i;
    EXPECT_EQ(groundRecorder->Take().front(), "CollisionEnter:Player");

    // Resting stays put over many steps, contact kept without a flicker.
    for (int i = 0; i < 50; ++i) h.StepFrame(kFrame);
    EXPECT_NEAR(PositionOf(player).y, 1.0f, 0.01f);
    // Fifty frames are fifty steps, so exactly fifty Stays are due. A missed step or a short Exit
    // and Enter pair would change the list.
    EXPECT_EQ(recorder->Take(), Events(50, "CollisionStay:Ground"));
}

TEST(Rigidbody2D, ALandingBodyOnTheEdgeOfTwoBoxesIsNotCaught) {
    testing::Harness h;
    // The boxes cover x from -2 to 0 and from 0 to 2, so the ball comes down right on the seam. A
    // sideways push from either inner edge would show in the final x.
    MakeGround({-1.0f, -0.5f}, {2.0f, 1.0f});
    MakeGround({1.0f, -0.5f}, {2.0f, 1.0f});
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
    ball->AddComponent<Rigidbody2D>();
    for (int i = 0; i < 100; ++i) h.StepFrame(kFrame);
    EXPECT_NEAR(PositionOf(ball).y, 0.25f, 0.01f);
    EXPECT_NEAR(PositionOf(ball).x, 0.0f, 0.01f);
}

TEST(Rigidbody2D, MotionByBodyType) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        bool simulated;
        float gravityScale;
        Vector2 velocity;
        Vector2 expectedAfterOneSecond;
    };
    const float g = 9.81f;
    // With the step sum a fall of one second is 9.81 * 0.0004 * 1275 = 5.003, against 4.905 from
    // 1/2 g t^2. The tolerance of 1e-3 tells the two apart, so a change in the order of velocity
    // and position updates fails here.
    const std::vector<Case> cases = {
        {"static never moves", RigidbodyType2D::Static, true, 1.0f, {1.0f, 0.0f}, {0.0f, 0.0f}},
        {"kinematic keeps its velocity, no gravity", RigidbodyType2D::Kinematic, true, 1.0f, {2.0f, 1.0f}, {2.0f, 1.0f}},
        {"dynamic without gravity", RigidbodyType2D::Dynamic, true, 0.0f, {-1.0f, 0.5f}, {-1.0f, 0.5f}},
        {"not simulated stands still", RigidbodyType2D::Dynamic, false, 1.0f, {3.0f, 0.0f}, {0.0f, 0.0f}},
        // Velocity grows by g dt before each move: the height lost after n steps is g dt^2 n(n+1)/2.
        {"dynamic falls", RigidbodyType2D::Dynamic, true, 1.0f, {0.0f, 0.0f}, {0.0f, -g * 0.02f * 0.02f * 50 * 51 / 2}},
        {"gravity scale doubles the fall", RigidbodyType2D::Dynamic, true, 2.0f, {0.0f, 0.0f},
         {0.0f, -2 * g * 0.02f * 0.02f * 50 * 51 / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        auto* object = GameObject::Create("Body");
        auto* body = object->AddComponent<Rigidbody2D>();
        body->bodyType = c.type;
        body->simulated = c.simulated;
        body->gravityScale = c.gravityScale;
        body->velocity = c.velocity;
        for (int i = 0; i < 50; ++i) h.StepFrame(kFrame);
        EXPECT_NEAR(PositionOf(object).x, c.expectedAfterOneSecond.x, 1e-3f);
        EXPECT_NEAR(PositionOf(object).y, c.expectedAfterOneSecond.y, 1e-3f);
    }
}

TEST(Rigidbody2D, ADisabledBodyStaysWhereItIsAndItsCollidersStillMeetTriggers) {
    testing::Harness h;
    auto* sensor = GameObject::Create("Sensor");
    sensor->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* sensorRecorder = sensor->AddComponent<ContactRecorder>();
    auto* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0.3f, 0.0f, 0.0f});
    crate->AddComponent<BoxCollider2D>();
    auto* body = crate->AddComponent<Rigidbody2D>();
    // Switched off before the first step, so gravity has had no chance to act and the position can
    // be compared exactly.
    body->SetEnabled(false);
    for (int i = 0; i < 10; ++i) h.StepFrame(kFrame);
    EXPECT_EQ(PositionOf(crate), Vector2(0.3f, 0.0f));
    Events events = sensorRecorder->Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "TriggerEnter:Crate");
    body->SetEnabled(true);
    h.StepFrame(kFrame);
    EXPECT_LT(PositionOf(crate).y, 0.0f) << "falls once enabled";
}

TEST(Rigidbody2D, AFastBodyDoesNotPassThroughThinGround) {
    struct Case {
        const char* name;
        float speed;
        float groundThickness;
    };
    // At speed 60 the ball covers 1.2 units a step. From y = 3 it would be near 1.8, 0.6 and -0.6
    // after three steps, wholly above the 0.05 thick ground and then wholly below it, so testing
    // overlap just at the end of a step would miss the hit. The slow case starts with 0.04 a step.
    const std::vector<Case> cases = {
        {"fast onto thin ground", 60.0f, 0.05f},
        {"very fast onto a plank", 150.0f, 0.2f},
        {"slow onto thin ground", 2.0f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        // Lowering the centre by half the thickness puts the top at y = 0 in each case, so the
        // ball rests at its radius, 0.25, whatever the thickness.
        MakeGround({0.0f, -c.groundThickness * 0.5f}, {10.0f, c.groundThickness});
        auto* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0.0f, 3.0f, 0.0f});
        ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
        auto* recorder = ball->AddComponent<ContactRecorder>();
        ball->AddComponent<Rigidbody2D>()->velocity = {0.0f, -c.speed};
        for (int i = 0; i < 150; ++i) h.StepFrame(kFrame);
        EXPECT_NEAR(PositionOf(ball).y, 0.25f, 0.01f) << "resting on top";
        EXPECT_EQ(recorder->Take().front(), "CollisionEnter:Ground");
    }
}

TEST(Rigidbody2D, DragSlowsTheBodyDown) {
    testing::Harness h;
    Physics2D::SetGravity({0.0f, 0.0f});
    auto* object = GameObject::Create("Body");
    auto* body = object->AddComponent<Rigidbody2D>();
    body->drag = 1.0f;
    body->velocity = {10.0f, 0.0f};
    for (int i = 0; i < 50; ++i) h.StepFrame(kFrame);
    // Each step divides the speed by 1 + drag * dt = 1.02, leaving about 3.715 after 50 steps.
    // Smooth decay by e^-1 would leave 3.679, which is outside the tolerance.
    EXPECT_NEAR(body->velocity.x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);
}

TEST(Rigidbody2D, ABodyThatStopsBeingSimulatedLeavesItsContacts) {
    testing::Harness h;
    GameObject* ground = MakeGround({0.0f, -0.5f}, {4.0f, 1.0f});
    auto* groundRecorder = ground->AddComponent<ContactRecorder>();
    auto* player = GameObject::Create("Player");
    player->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    player->AddComponent<BoxCollider2D>();
    auto* body = player->AddComponent<Rigidbody2D>();
    h.StepFrame(kFrame);
    EXPECT_EQ(groundRecorder->Take(), Events{"CollisionEnter:Player"});
    body->simulated = false;
    h.StepFrame(kFrame);
    EXPECT_EQ(groundRecorder->Take(), Events{"CollisionExit:Player"});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.5f}), nullptr) << "queries skip it too";
    body->simulated = true;
    h.StepFrame(kFrame);
    EXPECT_EQ(groundRecorder->Take(), Events{"CollisionEnter:Player"});
}

TEST(Rigidbody2D, AJumpingBodyThatSetsItsVelocityEveryStepRisesAndGroundChecksByLayer) {
    // A runner's jet-pack body: while the jump is held its velocity is set every fixed
    // step; the ground test is an overlap circle on the "Walkable" layer under its feet.
    class Flyer : public Component {
    public:
        Rigidbody2D* body = nullptr;
        Transform* groundCheck = nullptr;
        bool jump = false;
        bool grounded = false;
        // Setting the velocity anew in each fixed step keeps the speed lost to gravity from adding
        // up while jump is held. The ground answer is refreshed here too, so it dates from the
        // latest fixed step and not from the moment a test reads it.
        void FixedUpdate() override {
            if (jump) body->velocity = {0.0f, 3.0f};
            Vector3 p = groundCheck->position();
            grounded = Physics2D::OverlapCircle({p.x, p.y}, 0.1f, LayerMask::GetMask({"Walkable"})) != nullptr;
        }
    };
    testing::Harness h;
    LayerMask::SetLayerName(8, "Walkable");
    GameObject* ground = MakeGround({0.0f, -0.5f}, {20.0f, 1.0f});
    ground->layer = LayerMask::NameToLayer("Walkable");
    // A trigger on another layer where the feet are at the top of the jump must not
    // count as ground.
    auto* decoration = GameObject::Create("Decoration");
    // Rising at 3 less one step of gravity, about 2.8, for half a second lifts the feet from -0.05
    // to about 1.35. The trigger covers y from 1.1 to 1.6, so the feet end up well inside it.
    decoration->transform()->SetPosition({0.0f, 1.35f, 0.0f});
    auto* decorationBox = decoration->AddComponent<BoxCollider2D>();
    decorationBox->isTrigger = true;
    decorationBox->size = {0.5f, 0.5f};
    decoration->layer = 3;

    auto* player = GameObject::Create("Player");
    player->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    player->AddComponent<BoxCollider2D>();
    auto* feet = GameObject::Create("GroundCheck", player->transform());
    // The player's box reaches 0.5 down, so the check point lies 0.05 below its bottom. At rest
    // the circle of radius 0.1 around it cuts into the ground.
    feet->transform()->SetLocalPosition({0.0f, -0.55f, 0.0f});
    auto* flyer = player->AddComponent<Flyer>();
    flyer->body = player->AddComponent<Rigidbody2D>();
    flyer->groundCheck = feet->transform();

    h.StepFrames(10);
    EXPECT_TRUE(flyer->grounded);
    flyer->jump = true;
    h.StepSeconds(0.5f);
    EXPECT_FALSE(flyer->grounded);
    EXPECT_GT(PositionOf(player).y, 1.5f);
    EXPECT_TRUE(decorationBox->OverlapPoint({0.0f, flyer->groundCheck->position().y})) << "the feet are in the trigger";
    flyer->jump = false;
    ASSERT_TRUE(h.RunUntil([&] { return flyer->grounded; }, 300));
    h.StepFrames(30);
    EXPECT_TRUE(flyer->grounded);
    EXPECT_NEAR(PositionOf(player).y, 0.5f, 0.01f);
}

TEST(Rigidbody2D, TwoDynamicBodiesShareThePushByMass) {
    testing::Harness h;
    Physics2D::SetGravity({0.0f, 0.0f});
    auto* light = GameObject::Create("Light");
    light->AddComponent<BoxCollider2D>();
    light->AddComponent<Rigidbody2D>()->mass = 1.0f;
    auto* heavy = GameObject::Create("Heavy");
    heavy->transform()->SetPosition({0.6f, 0.0f, 0.0f});  // 0.4 into each other
    heavy->AddComponent<BoxCollider2D>();
    heavy->AddComponent<Rigidbody2D>()->mass = 3.0f;
    h.StepFrame(kFrame);
    // The overlap of 0.4 is split by inverse mass: the light body takes 3 / 4 of it, 0.3, and the
    // heavy one 1 / 4, 0.1. Their centres end 1 apart, so a single step parts them fully.
    EXPECT_NEAR(PositionOf(light).x, -0.3f, 1e-4f);
    EXPECT_NEAR(PositionOf(heavy).x, 0.7f, 1e-4f);
}

TEST(Rigidbody2D, AKinematicBodyPushesADynamicOneAndIsNotPushed) {
    testing::Harness h;
    Physics2D::SetGravity({0.0f, 0.0f});
    auto* pusher = GameObject::Create("Pusher");
    pusher->AddComponent<BoxCollider2D>();
    auto* pusherBody = pusher->AddComponent<Rigidbody2D>();
    pusherBody->bodyType = RigidbodyType2D::Kinematic;
    pusherBody->velocity = {5.0f, 0.0f};
    auto* crate = GameObject::Create("Crate");
    // A gap of 0.05 is left between the boxes and the pusher covers 0.1 a step, so they meet in
    // the first step and the push lasts for the rest of the run.
    crate->transform()->SetPosition({1.05f, 0.0f, 0.0f});
    crate->AddComponent<BoxCollider2D>();
    crate->AddComponent<Rigidbody2D>();
    for (int i = 0; i < 20; ++i) h.StepFrame(kFrame);
    float pusherX = PositionOf(pusher).x;
    EXPECT_NEAR(pusherX, 5.0f * kFrame * 20, 0.01f) << "the kinematic body keeps its own motion";
    EXPECT_GE(PositionOf(crate).x, pusherX + 1.0f - 1e-3f) << "the crate is kept in front of it";
}

}  // namespace
}  // namespace engine::physics
