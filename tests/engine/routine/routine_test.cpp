/*
 * Runs coroutines on a test harness frame by frame and checks when they resume, what ends them and
 * when their memory is freed. Bodies report through counters and lists the test owns, while the
 * lifetime tests pass in a shared_ptr whose use count drops once the coroutine frame holding it is
 * destroyed. A routine's first step runs inside the start call, so a routine that waits one frame
 * at a time has taken one step more than the frames stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/wait.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::Time;
using engine::Wait;
using engine::testing::Harness;

// Counts its steps; each step ends with the given wait.
Routine Counter(int* steps, std::function<engine::detail::WaitAwaiter()> wait, int count = 1000) {
    // The coroutine frame keeps its own copy of the wait function, so a lambda written in the call
    // may be gone by the time later steps use it. Only the pointer to steps must stay valid.
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_await wait();
    }
    // Marks the end: with a count of 1, steps is 1 during the wait and 2 once it is over.
    ++*steps;
}

TEST(Routine, FirstStepRunsInsideStart) {
    Harness h;
    int steps = 0;
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    c->StartRoutine(Counter(&steps, [] { return Wait::Frame(); }));
    EXPECT_EQ(steps, 1);
    h.StepFrame();
    EXPECT_EQ(steps, 2);
    h.StepFrames(3);
    // One step at the start and one for each of the four frames.
    EXPECT_EQ(steps, 5);
}

// Here stepped is time before scaling, so a scaled wait sees stepped times timeScale. At half
// scale 1.5 seconds count as 0.75 and a wait of 1 still stands, while 2.1 count as 1.05 and end
// it.
struct SecondsCase {
    const char* name;
    bool realtime;
    float timeScale;
    float wait;
    float stepped;
    bool doneAfter;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SecondsCase;
// without it a failure would print the raw bytes of the case.
void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.name; }

class RoutineSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(RoutineSeconds, ScaledWaitsStandStillAtScaleZeroRealOnesDoNot) {
    const SecondsCase& tc = GetParam();
    Harness h;
    int steps = 0;
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    Time::SetTimeScale(tc.timeScale);
    float w = tc.wait;
    bool real = tc.realtime;
    c->StartRoutine(Counter(&steps, [w, real] { return real ? Wait::Realtime(w) : Wait::Seconds(w); }, 1));
    h.StepSeconds(tc.stepped);
    EXPECT_EQ(steps, tc.doneAfter ? 2 : 1);
}

// Cases that should end step a little past the wait, so they do not hang on frame times adding up
// to exactly the limit. The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, RoutineSeconds,
                         ::testing::Values(SecondsCase{"ScaledBeforeTime", false, 1.0f, 1.0f, 0.9f, false},
                                           SecondsCase{"ScaledAfterTime", false, 1.0f, 1.0f, 1.05f, true},
                                           SecondsCase{"ScaledAtScaleZero", false, 0.0f, 1.0f, 30.0f, false},
                                           SecondsCase{"ScaledAtHalfScale", false, 0.5f, 1.0f, 1.5f, false},
                                           SecondsCase{"ScaledAtHalfScaleLater", false, 0.5f, 1.0f, 2.1f, true},
                                           SecondsCase{"RealAtScaleZero", true, 0.0f, 1.0f, 1.05f, true},
                                           SecondsCase{"RealBeforeTime", true, 1.0f, 1.0f, 0.9f, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Routine, ZeroSecondsStillTakesAFrame) {
    Harness h;
    int steps = 0;
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    // A wait of zero still suspends, unlike an Until whose condition already holds, so the second
    // step needs a frame.
    c->StartRoutine(Counter(&steps, [] { return Wait::Seconds(0.0f); }, 1));
    EXPECT_EQ(steps, 1);
    h.StepFrame();
    EXPECT_EQ(steps, 2);
}

TEST(Routine, RealtimeWaitFollowsTheClockNotTheFrames) {
    Harness h;
    int steps = 0;
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    c->StartRoutine(Counter(&steps, [] { return Wait::Realtime(10.0f); }, 1));
    // Moves the real clock on without running a frame; the single frame after it is enough to end
    // the wait.
    h.AdvanceRealtime(10.0);
    h.StepFrame();
    EXPECT_EQ(steps, 2);
}

TEST(Routine, UntilAndWhile) {
    Harness h;
    bool flag = false;
    std::vector<std::string> seen;
    // The lambda captures nothing and takes pointers as parameters, because parameters are copied
    // into the coroutine frame while captures stay in the lambda object, which may go first.
    auto body = [](bool* f, std::vector<std::string>* out) -> Routine {
        co_await Wait::Until([f] { return *f; });
        out->push_back("until");
        co_await Wait::While([f] { return *f; });
        out->push_back("while");
        co_await Wait::Until([] { return true; });  // holds already: no frame passes
        out->push_back("again");
    };
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    c->StartRoutine(body(&flag, &seen));
    h.StepFrames(3);
    EXPECT_TRUE(seen.empty());
    flag = true;
    // Ends the Until; the While after it finds the flag set and suspends in the same step.
    h.StepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"until"}));
    h.StepFrames(2);
    flag = false;
    h.StepFrame();
    // Both entries come from one frame, since the last Until does not suspend.
    EXPECT_EQ(seen, (std::vector<std::string>{"until", "while", "again"}));
}

// An operation that is finished when the test says so, by setting done.
class FakeOperation : public engine::AsyncOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

TEST(Routine, WaitsForAnOperation) {
    Harness h;
    auto op = std::make_shared<FakeOperation>();
    int steps = 0;
    auto body = [](std::shared_ptr<FakeOperation> o, int* s) -> Routine {
        // Waits on a plain reference; the coroutine frame's own shared_ptr keeps the operation
        // alive meanwhile.
        co_await Wait::Op(*o);
        ++*s;
        co_await Wait::Op(std::shared_ptr<const engine::AsyncOperation>(o));  // done: no wait
        ++*s;
    };
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    c->StartRoutine(body(op, &steps));
    h.StepFrames(2);
    EXPECT_EQ(steps, 0);
    op->done = true;
    h.StepFrame();
    // From 0 to 2 in one frame: the first wait ends and the second, on an operation already done,
    // goes straight through.
    EXPECT_EQ(steps, 2);
}

TEST(Routine, AwaitingARoutineRunsItToItsEnd) {
    Harness h;
    std::vector<std::string> order;
    struct Steps {
        static Routine Child(std::vector<std::string>* o, const char* name, int frames) {
            o->push_back(std::string(name) + " begins");
            for (int i = 0; i < frames; ++i) co_await Wait::Frame();
            o->push_back(std::string(name) + " ends");
        }
        static Routine Parent(std::vector<std::string>* o) {
            o->push_back("parent begins");
            // The child begins inside the parent's current step, with no frame in between.
            co_await Child(o, "first", 2);
            // With no frames to wait the child never suspends, so the parent runs on to its end in
            // the same step.
            co_await Child(o, "second", 0);
            o->push_back("parent ends");
        }
    };
    auto* c = GameObject::Create("a")->AddComponent<Component>();
    c->StartRoutine(Steps::Parent(&order));
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins", "first begins"}));
    h.StepFrame();
    // This frame used up the first of the child's two waits, so nothing new was written.
    EXPECT_EQ(order.size(), 2u);
    h.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins", "first begins", "first ends", "second begins",
                                               "second ends", "parent ends"}));
    EXPECT_EQ(h.player().scheduler().Count(), 0);
}

TEST(Routine, EndOfFrameRunsAfterLateUpdate) {
    Harness h;
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order = nullptr;
        void LateUpdate() override { order->push_back("late"); }
    };
    auto* late = GameObject::Create("a")->AddComponent<Late>();
    late->order = &order;
    auto body = [](std::vector<std::string>* o) -> Routine {
        co_await Wait::EndOfFrame();
        o->push_back("end of frame");
        // Asked for during the end of a frame, this must wait for the end of the next one and not
        // resume in the same pass.
        co_await Wait::EndOfFrame();
        o->push_back("next end of frame");
    };
    late->StartRoutine(body(&order));
    h.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame"}));
    h.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame", "late", "next end of frame"}));
}

TEST(Routine, StopOneStopAllAndDeactivation) {
    Harness h;
    int a = 0, b = 0, d = 0;
    auto* c = GameObject::Create("host")->AddComponent<Component>();
    auto frame = [] { return Wait::Frame(); };
    auto ha = c->StartRoutine(Counter(&a, frame));
    c->StartRoutine(Counter(&b, frame));
    h.StepFrame();
    c->StopRoutine(ha);
    h.StepFrame();
    // The start and one frame give 2, and the stop keeps it there; the other routine on the same
    // component goes on to 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    c->StopAllRoutines();
    h.StepFrame();
    EXPECT_EQ(b, 3);

    c->StartRoutine(Counter(&d, frame));
    c->gameObject()->SetActive(false);
    // Making the object active again does not bring the routine back: d stays at the step taken
    // inside the start.
    c->gameObject()->SetActive(true);
    h.StepFrames(2);
    EXPECT_EQ(d, 1) << "a routine ends when its object is deactivated";
    EXPECT_EQ(h.player().scheduler().Count(), 0);
}

TEST(Routine, DisablingTheComponentDoesNotStopItsRoutines) {
    Harness h;
    int steps = 0;
    auto* c = GameObject::Create("host")->AddComponent<Component>();
    c->StartRoutine(Counter(&steps, [] { return Wait::Frame(); }));
    c->SetEnabled(false);
    h.StepFrames(2);
    // The start and two frames: only deactivating the object ends its routines, not disabling the
    // component.
    EXPECT_EQ(steps, 3);
}

TEST(Routine, DestroyingTheHostStopsAndFreesItsRoutines) {
    Harness h;
    // The frame holds a shared_ptr: when the frame is freed the count drops.
    auto token = std::make_shared<int>(0);
    auto body = [](std::shared_ptr<int> t) -> Routine {
        // The loop has no end of its own, so the token can be let go only by destroying the
        // coroutine frame.
        for (;;) {
            ++*t;
            co_await Wait::Seconds(100.0f);
        }
    };
    GameObject* go = GameObject::Create("host");
    go->AddComponent<Component>()->StartRoutine(body(token));
    // One count is the test's and one the coroutine frame's copy.
    EXPECT_EQ(token.use_count(), 2);
    Component::Destroy(go);
    h.StepFrame();
    EXPECT_EQ(token.use_count(), 1);
    // Still 1, so the body was freed where it waited and not resumed.
    EXPECT_EQ(*token, 1);
}

TEST(Routine, RefusedOnAnInactiveObject) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "a routine cannot start on an inactive object");
    int steps = 0;
    GameObject* go = GameObject::Create("host");
    auto* c = go->AddComponent<Component>();
    go->SetActive(false);
    auto handle = c->StartRoutine(Counter(&steps, [] { return Wait::Frame(); }));
    // The refusal gives a handle that is not valid, and the body does not run even its first step.
    EXPECT_FALSE(handle.valid());
    EXPECT_EQ(steps, 0);
}

TEST(Routine, StoppingItselfFromInsideIsSafe) {
    Harness h;
    int after = 0;
    struct Self : Component {
        // Set only when StartRoutine returns, after the first step has run. Body therefore waits a
        // frame before using it; a stop in the first step would see an empty handle.
        engine::RoutineHandle handle;
        Routine Body(int* after) {
            co_await Wait::Frame();
            StopRoutine(handle);
            ++*after;  // runs to the next suspension point, then the routine ends
            co_await Wait::Frame();
            ++*after;
        }
    };
    auto* c = GameObject::Create("host")->AddComponent<Self>();
    c->handle = c->StartRoutine(c->Body(&after));
    h.StepFrames(3);
    EXPECT_EQ(after, 1);
}

TEST(Routine, PlayerWideRoutinesOutliveObjects) {
    Harness h;
    int steps = 0;
    auto& s = h.player().scheduler();
    // Started on the scheduler itself, with no component as host, so only the handle can stop it
    // singly.
    auto handle = s.Start(Counter(&steps, [] { return Wait::Frame(); }));
    h.StepFrames(2);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(s.IsRunning(handle));
    s.Stop(handle);
    h.StepFrame();
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(s.IsRunning(handle));
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "Routine stopped by an exception: boom");
    int other = 0;
    auto thrower = []() -> Routine {
        // The wait puts the throw in a later frame, inside the scheduler's step and not inside
        // Start.
        co_await Wait::Frame();
        throw std::runtime_error("boom");
    };
    auto& s = h.player().scheduler();
    s.Start(thrower());
    s.Start(Counter(&other, [] { return Wait::Frame(); }));
    h.StepFrames(2);
    // The start and two frames: the counter lost no step in the frame where the other routine
    // threw.
    EXPECT_EQ(other, 3);
    EXPECT_EQ(s.Count(), 1);
}

TEST(Routine, AnUnstartedRoutineFreesItsFrame) {
    auto token = std::make_shared<int>(0);
    {
        auto body = [](std::shared_ptr<int> t) -> Routine {
            ++*t;
            co_return;
        };
        Routine r = body(token);
        // Calling the coroutine copies its parameters but runs none of its body, so the count is
        // already 2 while the value is still 0.
        EXPECT_EQ(*token, 0);
        EXPECT_EQ(token.use_count(), 2);
    }
    // Destroying a Routine that was not handed to a scheduler frees its coroutine frame and the
    // token copy in it.
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Routine, ManyParallelCopies) {
    Harness h;
    int steps = 0;
    auto* c = GameObject::Create("host")->AddComponent<Component>();
    for (int i = 0; i < 50; ++i) c->StartRoutine(Counter(&steps, [] { return Wait::Frame(); }, 2));
    h.StepFrames(3);
    // Each of the 50 takes two steps in the loop and one after it. They are done after two frames,
    // and the third shows that nothing runs on.
    EXPECT_EQ(steps, 150);
    EXPECT_EQ(h.player().scheduler().Count(), 0);
}

}  // namespace

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Wait;
using engine::testing::Harness;

// Stays suspended for the length of a test: a value of 1 means it is waiting, and 2 would mean it
// was resumed.
Routine HoldsToken(std::shared_ptr<int> token) {
    ++*token;
    co_await Wait::Seconds(100.0f);
    ++*token;
}

// The child's token is held twice during the wait, by this coroutine's parameter and by the
// child's copy.
Routine AwaitsChild(std::shared_ptr<int> parentToken, std::shared_ptr<int> childToken) {
    ++*parentToken;
    co_await HoldsToken(childToken);
    ++*parentToken;
}

TEST(RoutineNesting, StoppingTheParentFreesTheWaitingChild) {
    Harness h;
    auto parentToken = std::make_shared<int>(0);
    auto childToken = std::make_shared<int>(0);
    auto* c = GameObject::Create("host")->AddComponent<engine::Component>();
    auto handle = c->StartRoutine(AwaitsChild(parentToken, childToken));
    h.StepFrame();
    EXPECT_EQ(*parentToken, 1);
    EXPECT_EQ(*childToken, 1);
    EXPECT_EQ(childToken.use_count(), 3);  // the test, the parent frame, the child frame
    // No frame is stepped before the counts are read, so the stop itself must free both coroutine
    // frames, the child's included.
    c->StopRoutine(handle);
    EXPECT_EQ(parentToken.use_count(), 1);
    EXPECT_EQ(childToken.use_count(), 1);
}

TEST(RoutineNesting, AnExceptionInAChildEndsTheWholeRoutine) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "Routine stopped by an exception: child failed");
    auto token = std::make_shared<int>(0);
    struct Bodies {
        static Routine Child() {
            co_await Wait::Frame();
            throw std::runtime_error("child failed");
        }
        static Routine Parent(std::shared_ptr<int> t) {
            // The child's exception comes out of this co_await, and the parent does not catch it,
            // so it ends the whole routine.
            co_await Child();
            ++*t;  // never reached
        }
    };
    h.player().scheduler().Start(Bodies::Parent(token));
    h.StepFrames(2);
    EXPECT_EQ(*token, 0);
    // The parent's coroutine frame was freed as well, not just stopped.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(h.player().scheduler().Count(), 0);
}

TEST(RoutineNesting, ShutdownFreesEverySuspendedRoutine) {
    auto token = std::make_shared<int>(0);
    {
        Harness h;
        auto* c = GameObject::Create("host")->AddComponent<engine::Component>();
        // The same token goes in twice, so this routine holds three counts: two in the parent's
        // coroutine frame and one in the child's.
        c->StartRoutine(AwaitsChild(token, token));
        h.player().scheduler().Start(HoldsToken(token));
        EXPECT_EQ(token.use_count(), 5);  // the test, two in the parent frame, the child, the other
    }
    // Nothing was stopped by hand; the end of the harness alone freed the nested routine and the
    // scheduler's own.
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
