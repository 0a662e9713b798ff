/*
 * Checks when 2D colliders report Enter, Stay and Exit, to whom and with what data. The tests
 * place shapes, advance the harness by fixed steps and compare what the handlers on either side
 * have noted. Enter and Stay come out of a step, while Exit can also come straight from switching
 * a collider or object off, or when a deferred destroy or a scene change is applied. Because
 * taking events empties a recorder, a check covers what happened since the last one, and a Take
 * before a step shows that nothing was reported early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/testing/harness.h"
#include "tests/engine/physics/contact_recorder.h"

namespace engine::physics {
namespace {

using test::ContactRecorder;
using Events = std::vector<std::string>;

// One physics step per frame.
constexpr float kFrame = 0.02f;

// Pointers to one test object and the parts the checks need. There is no Rigidbody2D among them; a
// test that wants one adds it to object.
struct Body2D {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    ContactRecorder* recorder = nullptr;
};

// The recorder sits on the same object as the collider, so it hears the reports of this side. With
// the default size two boxes at the same height overlap while their centres are less than 1 apart
// in x.
Body2D MakeBox(const std::string& name, Vector2 position, bool trigger, Vector2 size = {1.0f, 1.0f}) {
    Body2D b;
    b.object = GameObject::Create(name);
    b.object->transform()->SetPosition({position.x, position.y, 0.0f});
    auto* box = b.object->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    b.collider = box;
    b.recorder = b.object->AddComponent<ContactRecorder>();
    return b;
}

void MoveTo(GameObject* object, float x, float y = 0.0f) { object->transform()->SetPosition({x, y, 0.0f}); }

TEST(Contacts2D, TriggerEnterStayExitFollowTheStepsInWhichShapesOverlap) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    Body2D mover = MakeBox("Mover", {-3.0f, 0.0f}, false);

    struct Frame {
        float moverX;
        Events sensor;
        Events mover;
    };
    // The rows run in order on the same pair, so what a row expects depends on the one before. At
    // -0.9 the boxes overlap by 0.1 after being apart, hence Enter; at 0.5 the first row follows a
    // gap and gives Enter, the second gives Stay.
    const std::vector<Frame> frames = {
        {-3.0f, {}, {}},
        {-0.9f, {"TriggerEnter:Mover"}, {"TriggerEnter:Sensor"}},
        {0.0f, {"TriggerStay:Mover"}, {"TriggerStay:Sensor"}},
        {0.9f, {"TriggerStay:Mover"}, {"TriggerStay:Sensor"}},
        // Edges that only touch do not overlap.
        {1.0f, {"TriggerExit:Mover"}, {"TriggerExit:Sensor"}},
        {3.0f, {}, {}},
        {0.5f, {"TriggerEnter:Mover"}, {"TriggerEnter:Sensor"}},
        {0.5f, {"TriggerStay:Mover"}, {"TriggerStay:Sensor"}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i) + " at x " + std::to_string(frames[i].moverX));
        MoveTo(mover.object, frames[i].moverX);
        h.StepFrame(kFrame);
        EXPECT_EQ(sensor.recorder->Take(), frames[i].sensor);
        EXPECT_EQ(mover.recorder->Take(), frames[i].mover);
    }
    // Take leaves this counter alone, so one check after the loop covers all the frames.
    EXPECT_EQ(sensor.recorder->outsideFixedStep, 0);
    EXPECT_EQ(mover.recorder->outsideFixedStep, 0);
}

TEST(Contacts2D, NoStepNoReport) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    MakeBox("Mover", {0.2f, 0.0f}, false);
    // Game time too short for a fixed step: nothing is reported yet.
    h.StepFrame(0.01f);
    EXPECT_TRUE(sensor.recorder->Take().empty());
    // The two short frames add up to 0.02, which is enough for one fixed step.
    h.StepFrame(0.01f);
    EXPECT_EQ(sensor.recorder->Take(), Events{"TriggerEnter:Mover"});
    // Three fixed steps in one long frame: one Enter was already given, three Stays now.
    h.StepFrame(0.06f);
    EXPECT_EQ(sensor.recorder->Take(), (Events{"TriggerStay:Mover", "TriggerStay:Mover", "TriggerStay:Mover"}));
}

TEST(Contacts2D, CircleAgainstBoxUsesTheRoundShape) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    auto* ball = GameObject::Create("Ball");
    auto* circle = ball->AddComponent<CircleCollider2D>();
    // The box corner is at (0.5, 0.5). From (0.9, 0.9) it is sqrt(0.32) = 0.57 away, more than the
    // radius; from (0.8, 0.8) it is sqrt(0.18) = 0.42 away, so the circle reaches in.
    circle->radius = 0.5f;
    // Near the corner: the bounding squares overlap, the circle does not reach the box.
    MoveTo(ball, 0.9f, 0.9f);
    h.StepFrame(kFrame);
    EXPECT_TRUE(sensor.recorder->Take().empty());
    MoveTo(ball, 0.8f, 0.8f);
    h.StepFrame(kFrame);
    EXPECT_EQ(sensor.recorder->Take(), Events{"TriggerEnter:Ball"});
}

TEST(Contacts2D, LayersThatDoNotCollideNeverReport) {
    struct Case {
        const char* name;
        int layerA;
        int layerB;
        // Pairs handed to IgnoreLayerCollision before the boxes exist; an empty list leaves the
        // matrix as it was.
        std::vector<std::pair<int, int>> ignored;
        bool reports;
    };
    const std::vector<Case> cases = {
        {"same default layer", 0, 0, {}, true},
        {"different layers, matrix full", 8, 9, {}, true},
        {"pair ignored", 8, 9, {{8, 9}}, false},
        {"pair ignored given the other way round", 8, 9, {{9, 8}}, false},
        {"another pair ignored", 8, 9, {{8, 10}}, true},
        {"layer ignores itself", 8, 8, {{8, 8}}, false},
        {"ignoring itself does not touch other pairs", 8, 9, {{8, 8}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        for (auto [x, y] : c.ignored) Physics2D::IgnoreLayerCollision(x, y);
        Body2D a = MakeBox("A", {0.0f, 0.0f}, true);
        Body2D b = MakeBox("B", {0.3f, 0.0f}, false);
        a.object->layer = c.layerA;
        b.object->layer = c.layerB;
        for (int i = 0; i < 3; ++i) h.StepFrame(kFrame);
        EXPECT_EQ(!a.recorder->Take().empty(), c.reports);
        EXPECT_EQ(!b.recorder->Take().empty(), c.reports);
        // Asked in the order A, B even when the pair was ignored as B, A, so this also checks that
        // the matrix is symmetric.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.layerA, c.layerB), !c.reports);
    }
}

TEST(Contacts2D, TurningTheLayerMatrixOffEndsAContactInTheNextStep) {
    testing::Harness h;
    Body2D a = MakeBox("A", {0.0f, 0.0f}, true);
    Body2D b = MakeBox("B", {0.3f, 0.0f}, false);
    b.object->layer = 5;
    h.StepFrame(kFrame);
    EXPECT_EQ(a.recorder->Take(), Events{"TriggerEnter:B"});
    Physics2D::IgnoreLayerCollision(0, 5);
    // Changing the matrix reports nothing by itself; the step that follows finds the pair gone and
    // gives the Exit.
    EXPECT_TRUE(a.recorder->Take().empty());
    h.StepFrame(kFrame);
    EXPECT_EQ(a.recorder->Take(), Events{"TriggerExit:B"});
    h.StepFrame(kFrame);
    EXPECT_TRUE(a.recorder->Take().empty());
    // Passing false lets the layers meet again. The contact had ended, so the pair starts over
    // with Enter.
    Physics2D::IgnoreLayerCollision(0, 5, false);
    h.StepFrame(kFrame);
    EXPECT_EQ(a.recorder->Take(), Events{"TriggerEnter:B"});
}

TEST(Contacts2D, IgnoreCollisionStopsOnePairOnly) {
    testing::Harness h;
    Body2D player = MakeBox("Player", {0.0f, 0.0f}, true);
    Body2D first = MakeBox("First", {0.3f, 0.0f}, false);
    // First and Second overlap each other too, as their centres are 0.6 apart, but both are solid
    // and have no dynamic body, so that pair stays silent.
    Body2D second = MakeBox("Second", {-0.3f, 0.0f}, false);
    h.StepFrame(kFrame);
    EXPECT_EQ(player.recorder->Take(), (Events{"TriggerEnter:First", "TriggerEnter:Second"}));
    EXPECT_EQ(first.recorder->Take(), Events{"TriggerEnter:Player"});

    Physics2D::IgnoreCollision(player.collider, first.collider);
    // Asked with the colliders swapped: the pair counts the same either way round.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(first.collider, player.collider));
    h.StepFrame(kFrame);
    EXPECT_EQ(player.recorder->Take(), (Events{"TriggerExit:First", "TriggerStay:Second"}));
    EXPECT_EQ(first.recorder->Take(), Events{"TriggerExit:Player"});
    h.StepFrame(kFrame);
    EXPECT_EQ(player.recorder->Take(), Events{"TriggerStay:Second"});
    EXPECT_TRUE(first.recorder->Take().empty());
    // This recorder was not emptied before, so it holds all three steps: Enter, then a Stay for
    // each of the two steps in which the other pair was ignored.
    EXPECT_EQ(second.recorder->Take(), (Events{"TriggerEnter:Player", "TriggerStay:Player", "TriggerStay:Player"}));

    Physics2D::IgnoreCollision(player.collider, first.collider, false);
    h.StepFrame(kFrame);
    EXPECT_EQ(player.recorder->Take(), (Events{"TriggerEnter:First", "TriggerStay:Second"}));
}

TEST(Contacts2D, IgnoringSurvivesSwitchingOffAndOn) {
    testing::Harness h;
    Body2D a = MakeBox("A", {0.0f, 0.0f}, true);
    Body2D b = MakeBox("B", {0.3f, 0.0f}, false);
    Physics2D::IgnoreCollision(a.collider, b.collider);
    // Off and on again before any step, so a lost entry would show as an Enter in the step below.
    b.collider->SetEnabled(false);
    b.collider->SetEnabled(true);
    h.StepFrame(kFrame);
    EXPECT_TRUE(a.recorder->Take().empty());
}

TEST(Contacts2D, ExitIsReportedAtOnceWhenAColliderGoesAway) {
    struct Case {
        const char* name;
        std::function<void(Body2D&)> remove;
        // Whether the report only comes with the end of the frame (destroy is deferred).
        bool atEndOfFrame;
        // What the removed side hears from then on: its own Exit only while its object
        // is still active.
        Events removedSide;
    };
    // A disabled collider leaves its object active, so its recorder hears the Exit; a deactivated
    // object hears nothing. With a destroyed collider the frame's step still gives a Stay and the
    // object lives on to hear the Exit, while a destroyed object gets the Stay alone.
    const std::vector<Case> cases = {
        {"collider disabled", [](Body2D& b) { b.collider->SetEnabled(false); }, false, {"TriggerExit:Other"}},
        {"object deactivated", [](Body2D& b) { b.object->SetActive(false); }, false, {}},
        {"collider destroyed", [](Body2D& b) { Object::Destroy(b.collider); }, true,
         {"TriggerStay:Other", "TriggerExit:Other"}},
        {"object destroyed", [](Body2D& b) { Object::Destroy(b.object); }, true, {"TriggerStay:Other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
        Body2D other = MakeBox("Other", {0.3f, 0.0f}, false);
        // The sensor's recorder may be destroyed with it.
        Events sensorJournal;
        sensor.recorder->journal = &sensorJournal;
        h.StepFrame(kFrame);
        ASSERT_EQ(sensorJournal, Events{"TriggerEnter:Other"});
        sensorJournal.clear();
        other.recorder->Take();

        c.remove(sensor);
        if (c.atEndOfFrame) {
            EXPECT_TRUE(other.recorder->Take().empty()) << "nothing before the destroy is applied";
            h.StepFrame(kFrame);
            // The step of this frame still saw the pair; the Exit came when the destroy was applied.
            EXPECT_EQ(other.recorder->Take(), (Events{"TriggerStay:Sensor", "TriggerExit:Sensor"}));
        } else {
            // No step has run since the removal, so this Exit came from inside the SetEnabled or
            // SetActive call, which is why it counts as outside the fixed step.
            EXPECT_EQ(other.recorder->Take(), Events{"TriggerExit:Sensor"});
            EXPECT_EQ(other.recorder->outsideFixedStep, 1);
            h.StepFrame(kFrame);
        }
        EXPECT_EQ(sensorJournal, c.removedSide);
        for (int i = 0; i < 3; ++i) h.StepFrame(kFrame);
        EXPECT_TRUE(other.recorder->Take().empty()) << "nothing after the Exit";
    }
}

TEST(Contacts2D, ASceneChangeEndsContactsWithTheObjectsThatStay) {
    testing::Harness h;
    Events keeperJournal;
    Events sceneJournal;
    h.LoadScene("First", [&](Scene&) {
        Body2D keeper = MakeBox("Keeper", {0.0f, 0.0f}, true);
        keeper.recorder->journal = &keeperJournal;
        // Keeper outlives the change of scene while Local goes down with the first one. The
        // journals live outside the objects, so Local's can still be read afterwards.
        Object::KeepAcrossScenes(keeper.object);
        Body2D local = MakeBox("Local", {0.3f, 0.0f}, false);
        local.recorder->journal = &sceneJournal;
    });
    h.StepFrame(kFrame);
    EXPECT_EQ(keeperJournal, Events{"TriggerEnter:Local"});
    EXPECT_EQ(sceneJournal, Events{"TriggerEnter:Keeper"});
    keeperJournal.clear();
    sceneJournal.clear();
    h.LoadScene("Second", [](Scene&) {});
    // Read right after the load, before any further frame is asked for: the survivor gets its Exit
    // as part of the scene change.
    EXPECT_EQ(keeperJournal, Events{"TriggerExit:Local"});
    EXPECT_TRUE(sceneJournal.empty()) << "objects being torn down hear nothing";
    h.StepFrames(3);
    EXPECT_EQ(keeperJournal.size(), 1u);
}

TEST(Contacts2D, SwitchedBackOnEntersInTheNextStep) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    Body2D other = MakeBox("Other", {0.3f, 0.0f}, false);
    h.StepFrame(kFrame);
    other.object->SetActive(false);
    EXPECT_EQ(sensor.recorder->Take(), (Events{"TriggerEnter:Other", "TriggerExit:Other"}));
    other.object->SetActive(true);
    EXPECT_TRUE(sensor.recorder->Take().empty());
    h.StepFrame(kFrame);
    EXPECT_EQ(sensor.recorder->Take(), Events{"TriggerEnter:Other"});
}

TEST(Contacts2D, AHandlerThatSwitchesAColliderOffDuringReportsGetsNoStaleReports) {
    // The sensor deactivates the first object it meets; the other report of that pair
    // must not come after the Exit.
    class Deactivator : public Component, public TriggerHandler2D {
    public:
        std::vector<std::string> seen;
        void OnTriggerEnter2D(Collider2D* other) override {
            // Noted before the call to SetActive, because switching the object off can bring the
            // Exit at once and the order in seen would otherwise be reversed.
            seen.push_back("Enter:" + other->name());
            other->gameObject()->SetActive(false);
        }
        void OnTriggerExit2D(Collider2D* other) override { seen.push_back("Exit:" + other->name()); }
    };
    testing::Harness h;
    auto* sensor = GameObject::Create("Sensor");
    sensor->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* deactivator = sensor->AddComponent<Deactivator>();
    Body2D victim = MakeBox("Victim", {0.3f, 0.0f}, false);
    h.StepFrame(kFrame);
    EXPECT_EQ(deactivator->seen, (std::vector<std::string>{"Enter:Victim", "Exit:Victim"}));
    // The victim was due an Enter for the same pair, but it was already inactive when its turn
    // came.
    EXPECT_TRUE(victim.recorder->Take().empty()) << "an inactive object hears nothing";
    h.StepFrame(kFrame);
    EXPECT_EQ(deactivator->seen.size(), 2u);
}

TEST(Contacts2D, DisabledHandlerComponentsHearReportsToo) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    sensor.recorder->SetEnabled(false);
    MakeBox("Mover", {0.2f, 0.0f}, false);
    h.StepFrame(kFrame);
    EXPECT_EQ(sensor.recorder->Take(), Events{"TriggerEnter:Mover"});
}

TEST(Contacts2D, AnInstantiatedCopyTakesPartOnItsOwn) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    Body2D original = MakeBox("Seed", {5.0f, 0.0f}, false);
    GameObject* copy = Object::Instantiate(original.object);
    // Only the copy is moved into the sensor; the original stays at x = 5, out of reach, and its
    // empty recorder shows that the two do not share events.
    MoveTo(copy, 0.3f);
    h.StepFrame(kFrame);
    EXPECT_EQ(sensor.recorder->Take(), Events{"TriggerEnter:Seed(Clone)"});
    EXPECT_TRUE(original.recorder->Take().empty());
    EXPECT_EQ(copy->GetComponent<ContactRecorder>()->Take(), Events{"TriggerEnter:Sensor"});
    EXPECT_TRUE(copy->GetComponent<BoxCollider2D>()->OverlapPoint({0.3f, 0.0f}));
}

TEST(Contacts2D, ReportsReachTheBodyObjectAboveAChildCollider) {
    testing::Harness h;
    Body2D sensor = MakeBox("Sensor", {0.0f, 0.0f}, true);
    auto* player = GameObject::Create("Player");
    auto* body = player->AddComponent<Rigidbody2D>();
    // A kinematic body doesn't fall, so the player stays at the height set below.
    body->bodyType = RigidbodyType2D::Kinematic;
    auto* playerRecorder = player->AddComponent<ContactRecorder>();
    auto* feet = GameObject::Create("Feet", player->transform());
    feet->AddComponent<BoxCollider2D>();
    auto* feetRecorder = feet->AddComponent<ContactRecorder>();
    MoveTo(player, 0.2f);
    h.StepFrame(kFrame);
    EXPECT_EQ(playerRecorder->Take(), Events{"TriggerEnter:Sensor"});
    EXPECT_EQ(feetRecorder->Take(), Events{"TriggerEnter:Sensor"});
    // The collider's own object gives the name here, not the one with the body, and the sensor
    // gets one report although two objects on the other side hear the contact.
    EXPECT_EQ(sensor.recorder->Take(), Events{"TriggerEnter:Feet"});
}

TEST(Contacts2D, CollidersOfOneObjectOrOneBodyDoNotMeetEachOther) {
    testing::Harness h;
    auto* object = GameObject::Create("Twin");
    // One of the two shapes is a trigger, here and in the pair below, because two solid shapes
    // without a dynamic body would be silent anyway and prove nothing.
    object->AddComponent<BoxCollider2D>()->isTrigger = true;
    object->AddComponent<CircleCollider2D>();
    auto* recorder = object->AddComponent<ContactRecorder>();
    auto* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* left = GameObject::Create("Left", body->transform());
    left->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* right = GameObject::Create("Right", body->transform());
    right->AddComponent<BoxCollider2D>();
    auto* leftRecorder = left->AddComponent<ContactRecorder>();
    // Ten units away the children of Body can't touch Twin, so no report between the two groups
    // disturbs the check.
    MoveTo(body, 10.0f);
    h.StepFrame(kFrame);
    EXPECT_TRUE(recorder->Take().empty());
    EXPECT_TRUE(leftRecorder->Take().empty());
}

TEST(Contacts2D, SolidReportsNeedADynamicBody) {
    struct Case {
        const char* name;
        bool firstHasBody;
        // Read only when firstHasBody is true; the first row just needs some value here.
        RigidbodyType2D firstType;
        bool reports;
    };
    const std::vector<Case> cases = {
        {"two colliders without bodies", false, RigidbodyType2D::Dynamic, false},
        {"kinematic against a plain collider", true, RigidbodyType2D::Kinematic, false},
        {"static against a plain collider", true, RigidbodyType2D::Static, false},
        {"dynamic against a plain collider", true, RigidbodyType2D::Dynamic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        Physics2D::SetGravity({0.0f, 0.0f});
        Body2D a = MakeBox("A", {0.0f, 0.0f}, false);
        Body2D b = MakeBox("B", {0.995f, 0.0f}, false);
        if (c.firstHasBody) a.object->AddComponent<Rigidbody2D>()->bodyType = c.firstType;
        h.StepFrame(kFrame);
        Events expected = c.reports ? Events{"CollisionEnter:A"} : Events{};
        EXPECT_EQ(b.recorder->Take(), expected);
    }
}

TEST(Contacts2D, CollisionRecordDescribesTheOtherSide) {
    // Keeps copies of the records, so their fields can be compared after the step that delivered
    // them.
    class Keeper : public Component, public CollisionHandler2D {
    public:
        std::vector<Collision2D> seen;
        void OnCollisionEnter2D(const Collision2D& c) override { seen.push_back(c); }
    };
    testing::Harness h;
    auto* ground = GameObject::Create("Ground");
    auto* groundBox = ground->AddComponent<BoxCollider2D>();
    groundBox->size = {10.0f, 1.0f};
    auto* groundKeeper = ground->AddComponent<Keeper>();
    auto* ball = GameObject::Create("Ball");
    MoveTo(ball, 0.0f, 1.0f);
    auto* ballShape = ball->AddComponent<CircleCollider2D>();
    auto* body = ball->AddComponent<Rigidbody2D>();
    auto* ballKeeper = ball->AddComponent<Keeper>();
    body->velocity = {0.0f, -5.0f};
    // Stops at the first Enter, so the front record describes the landing itself.
    ASSERT_TRUE(h.RunUntil([&] { return !ballKeeper->seen.empty(); }, 50));

    const Collision2D& mine = ballKeeper->seen.front();
    // The plain names describe the side that was met, and those starting with other describe the
    // receiver itself. The ground has no body, hence the null rigidbody.
    EXPECT_EQ(mine.collider, groundBox);
    EXPECT_EQ(mine.gameObject, ground);
    EXPECT_EQ(mine.rigidbody, nullptr);
    EXPECT_EQ(mine.otherCollider, ballShape);
    EXPECT_EQ(mine.otherRigidbody, body);
    EXPECT_EQ(mine.normal, Vector2(0.0f, 1.0f)) << "pushes the ball up, away from the ground";
    ASSERT_EQ(groundKeeper->seen.size(), 1u);
    const Collision2D& theirs = groundKeeper->seen.front();
    EXPECT_EQ(theirs.collider, ballShape);
    EXPECT_EQ(theirs.rigidbody, body);
    // The same contact seen from the ground: the normal is turned round, so for either receiver it
    // points from the other side towards itself.
    EXPECT_EQ(theirs.normal, Vector2(0.0f, -1.0f));
    // The contact point lies on the ground's top, at half its height of 1.
    EXPECT_NEAR(theirs.point.y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::physics
