/*
 * Pins down the order and timing of component callbacks from creation to shutdown. Recorder
 * components pass each callback to Note, which appends a line to the vector of the running fixture
 * through g_calls; a test steps the Harness, then compares what Take returns with the exact
 * expected sequence. Because Take also empties the record, each comparison covers only the calls
 * since the previous one. Small local components cover what a call log can't show, such as field
 * values seen in Awake or object state right after Destroy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::testing::Harness;

// Points at the fixture's vector from SetUp to TearDown and is null otherwise, when Note drops the
// call. A Harness is local to the test body, so it is destroyed before TearDown and callbacks run
// by its destructor still find a live vector.
std::vector<std::string>* g_calls = nullptr;
bool g_recordFixed = false;  // fixed steps fall irregularly into 1/60 s frames

void Note(const Component* c, const char* what) {
    if (g_calls) g_calls->push_back(c->name() + "." + what);
}

// Records every life-cycle call as "<object>.<call>".
class Recorder : public Component {
public:
    void Awake() override { Note(this, "Awake"); }
    void OnEnable() override { Note(this, "OnEnable"); }
    void Start() override { Note(this, "Start"); }
    void FixedUpdate() override {
        if (g_recordFixed) Note(this, "FixedUpdate");
    }
    void Update() override { Note(this, "Update"); }
    void LateUpdate() override { Note(this, "LateUpdate"); }
    void OnDisable() override { Note(this, "OnDisable"); }
    void OnDestroy() override { Note(this, "OnDestroy"); }
};

class LifeCycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override {
        g_calls = nullptr;
        g_recordFixed = false;
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(LifeCycle, AwakeEnableAtCreationStartBeforeFirstUpdate) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, FixedStepsRunBeforeUpdateAtTheFixedRate) {
    Harness h;
    g_recordFixed = true;
    engine::Time::SetFixedDeltaTime(0.02f);
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    // Drops Awake and OnEnable, which already ran inside AddComponent.
    Take();
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over, which the next frame's 0.01 s
    // completes to a third. Start comes ahead of the first FixedUpdate, not just ahead of Update.
    h.StepFrame(0.05f);  // two whole fixed steps fit
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update",
                                                "a.LateUpdate"}));
    h.StepFrame(0.01f);  // 0.06: the third step is due
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, SceneBuilderObjectsWakeAfterTheBuilderParentFirst) {
    Harness h;
    int fieldSeenInAwake = -1;
    struct Configured : Component {
        int value = 0;
        int* seen = nullptr;
        // Dereferences seen without a check, so this relies on Awake being held back until the
        // builder has set the pointer.
        void Awake() override { *seen = value; }
    };
    h.LoadScene("S", [&](engine::Scene&) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent->transform());
        // The child gets its Recorder before the parent does, so the parent-first order expected
        // below must come from the hierarchy and not from the order of adding.
        child->AddComponent<Recorder>();
        parent->AddComponent<Recorder>();
        auto* c = parent->AddComponent<Configured>();
        c->seen = &fieldSeenInAwake;
        c->value = 7;  // set after AddComponent, as a builder does
        EXPECT_TRUE(Take().empty()) << "nothing wakes while the builder runs";
    });
    EXPECT_EQ(fieldSeenInAwake, 7);
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

struct ActiveCase {
    const char* name;
    bool deactivateParent;  // else the child
    std::vector<std::string> onDisable;
    std::vector<std::string> onEnable;
};
void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through WithParamInterface because LifeCycle already derives from Test;
// TestWithParam would bring in a second Test base.
class LifeCycleActive : public LifeCycle, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(LifeCycleActive, DisableAndEnableFollowTheHierarchy) {
    const ActiveCase& tc = GetParam();
    Harness h;
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>();
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    grandchild->AddComponent<Recorder>();
    h.StepFrame();
    Take();
    GameObject* target = tc.deactivateParent ? parent : child;
    target->SetActive(false);
    EXPECT_EQ(Take(), tc.onDisable);
    // Deactivating an ancestor changes only the effective state: the grandchild's own flag stays
    // true, which is why reactivating the target is enough to enable it again.
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
    h.StepFrame();
    std::vector<std::string> stillRunning;
    // With the child switched off only the parent still gets frame calls; with the parent switched
    // off the expected list stays empty.
    if (!tc.deactivateParent) stillRunning = {"parent.Update", "parent.LateUpdate"};
    EXPECT_EQ(Take(), stillRunning);
    target->SetActive(true);
    EXPECT_EQ(Take(), tc.onEnable);
}

// The two directions mirror each other: disabling goes from the deepest object up to the target,
// enabling from the target down. In the Child case the parent appears in neither list.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifeCycleActive,
    ::testing::Values(
        ActiveCase{"Parent", true, {"grandchild.OnDisable", "child.OnDisable", "parent.OnDisable"},
                   {"parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"}},
        ActiveCase{"Child", false, {"grandchild.OnDisable", "child.OnDisable"}, {"child.OnEnable", "grandchild.OnEnable"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LifeCycle, InactiveChildWakesOnlyWhenActivated) {
    Harness h;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->SetActive(false);
    child->AddComponent<Recorder>();
    h.StepFrames(2);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(false);
    // Sets only the child's own flag. Awake waits until the whole chain of parents is active, so
    // it comes with the parent's activation below, at once and without a frame step.
    child->SetActive(true);  // parent still off
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifeCycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    h.LoadScene("S", [&](engine::Scene&) {
        GameObject* b = GameObject::Create("b");
        // Inside the builder the callbacks are still held back, so the component is already
        // disabled when it wakes: Awake runs but OnEnable doesn't. Outside a builder, AddComponent
        // would have run both before SetEnabled was reached.
        b->AddComponent<Recorder>()->SetEnabled(false);
    });
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Awake"}));
    h.StepFrame();
    EXPECT_TRUE(Take().empty());
    GameObject::Find("b")->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.OnEnable"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Start", "b.Update", "b.LateUpdate"}));
    (void)a;
}

TEST_F(LifeCycle, DestroyedObjectStaysUsableUntilTheEndOfTheFrame) {
    Harness h;
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>();
    // The Refs are what the test may ask after the frame; the raw parent and child pointers are
    // not to be followed once the objects are gone.
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    h.StepFrame();
    Take();

    struct DestroyInUpdate : Component {
        GameObject* victim = nullptr;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            Destroy(victim);
            // Checks within the same callback that the Ref still holds and that the child is still
            // attached, so Destroy has only marked the object so far.
            sawAliveAfterDestroy = Ref<GameObject>(victim) && victim->transform()->childCount() == 1;
            // Cleared so that a later Update returns early instead of following a pointer to a
            // destroyed object.
            victim = nullptr;
        }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<DestroyInUpdate>();
    killer->victim = parent;
    h.StepFrame();
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(parentRef, nullptr);
    // The frame went on for the victims; leaving then ran children-first.
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent.Update", "child.Update", "parent.LateUpdate",
                                                "child.LateUpdate", "child.OnDisable", "parent.OnDisable",
                                                "child.OnDestroy", "parent.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
}

TEST_F(LifeCycle, DestroyAComponentKeepsTheObject) {
    Harness h;
    GameObject* a = GameObject::Create("a");
    auto* r = a->AddComponent<Recorder>();
    Ref<Recorder> ref = r;
    h.StepFrame();
    Take();
    // Removal waits for the end of the next frame, so the Ref still holds right after this call
    // and the component gets one more Update and LateUpdate before OnDisable and OnDestroy.
    Component::Destroy(r);
    EXPECT_TRUE(ref);
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    h.StepFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifeCycle, DelayedDestroyUsesScaledTime) {
    Harness h;
    Ref<GameObject> a = GameObject::Create("a");
    Component::Destroy(a, 1.0f);
    h.StepSeconds(0.9f);
    EXPECT_TRUE(a);
    engine::Time::SetTimeScale(0.0f);
    // Five stepped seconds add nothing to the delay at scale 0. Only 0.9 s and the later 0.2 s
    // count, together 1.1 s, which passes the 1 s limit.
    h.StepSeconds(5.0f);
    EXPECT_TRUE(a);
    engine::Time::SetTimeScale(1.0f);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(a);
}

TEST_F(LifeCycle, DestroyingATransformIsRefused) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "a Transform cannot be destroyed");
    GameObject* a = GameObject::Create("a");
    Component::Destroy(a->transform());
    // Destruction is carried out at the end of a frame, so a frame must pass before the
    // Transform's survival means anything.
    h.StepFrame();
    EXPECT_NE(a->transform(), nullptr);
}

TEST_F(LifeCycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Harness h;
    struct Adder : Component {
        bool added = false;
        void Update() override {
            // Without this guard another Recorder would be added on every frame and the second
            // expected sequence would not match.
            if (added) return;
            added = true;
            gameObject()->AddComponent<Recorder>();
        }
    };
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Adder>();
    h.StepFrame();
    // Awake and OnEnable run at once inside AddComponent, but the new component misses even the
    // LateUpdate of the frame it was added in.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    h.StepFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, OnlyOverriddenCallbacksAreRegistered) {
    Harness h;
    struct UpdateOnly : Component {
        void Update() override {}
    };
    GameObject* a = GameObject::Create("a");
    a->AddComponent<UpdateOnly>();
    // A plain Component overrides nothing, so it must not add to any list; the update count of 1
    // comes from UpdateOnly alone.
    a->AddComponent<Component>();
    h.StepFrame();
    auto& w = h.player().world();
    EXPECT_EQ(w.frameListCount(engine::detail::BehaviourLists::kUpdate), 1);
    EXPECT_EQ(w.frameListCount(engine::detail::BehaviourLists::kLate), 0);
    EXPECT_EQ(w.frameListCount(engine::detail::BehaviourLists::kFixed), 0);
    a->SetActive(false);
    // No frame is stepped after SetActive, so the component has to leave the list during that
    // call.
    EXPECT_EQ(w.frameListCount(engine::detail::BehaviourLists::kUpdate), 0);
}

TEST_F(LifeCycle, ShutdownTearsEverythingDownChildrenFirst) {
    Harness h;
    GameObject* p = GameObject::Create("p");
    p->AddComponent<Recorder>();
    GameObject::Create("c", p->transform())->AddComponent<Recorder>();
    Take();
    // Called explicitly so the teardown calls can be compared inside the test. No frame ran, so
    // Start never came, yet OnDisable and OnDestroy still do, and both objects are disabled before
    // the first is destroyed.
    h.Shutdown();
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
}

}  // namespace
