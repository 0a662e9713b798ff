/*
 * Checks delayed and repeating member calls on components, with a Harness whose time the tests
 * step by hand. Calls are mostly scheduled on a Timer, whose methods only count, and the counters
 * are compared after stepping short of or past the due times. The Harness is created first in each
 * test, before the objects that are stepped with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::testing::Harness;

struct Timer : Component {
    int ticks = 0;
    int hides = 0;
    int nexts = 0;
    void Tick() { ++ticks; }
    void HideResult() { ++hides; }
    void NextQuestion() { ++nexts; }
};

TEST(Invoke, DelayedCallRunsOnceAfterTheDelay) {
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Timer>();
    t->Invoke(&Timer::HideResult, 1.0f);
    EXPECT_TRUE(t->IsInvoking(&Timer::HideResult));
    EXPECT_FALSE(t->IsInvoking(&Timer::Tick));
    h.StepSeconds(0.95f);
    EXPECT_EQ(t->hides, 0);
    // The total is now about 1.05 s, just past the 1 s delay; the step before ended at 0.95 s,
    // just short of it.
    h.StepSeconds(0.1f);
    EXPECT_EQ(t->hides, 1);
    EXPECT_FALSE(t->IsInvoking());
    h.StepSeconds(2.0f);
    EXPECT_EQ(t->hides, 1);
}

TEST(Invoke, EachCallAddsOnePendingCall) {
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Timer>();
    t->Invoke(&Timer::Tick, 0.5f);
    t->Invoke(&Timer::Tick, 4.0f);
    h.StepSeconds(1.0f);
    EXPECT_EQ(t->ticks, 1);
    // Brings the total to 4.1 s, past the second due time. Had the second Invoke replaced the
    // first, ticks would have been 0 at 1 s.
    h.StepSeconds(3.1f);
    EXPECT_EQ(t->ticks, 2);
}

struct CancelCase {
    const char* name;
    bool cancelAll;
    int hides;
    int nexts;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class InvokeCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(InvokeCancel, CancelsByMemberOrAll) {
    const CancelCase& tc = GetParam();
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Timer>();
    t->Invoke(&Timer::NextQuestion, 2.0f);
    t->Invoke(&Timer::HideResult, 1.0f);
    t->Invoke(&Timer::HideResult, 1.5f);
    // Cancelling by member removes both pending HideResult calls and leaves NextQuestion, due at 2
    // s. The 3 s step passes every due time, so a call that outlived its cancel would show in the
    // counts.
    if (tc.cancelAll) {
        t->CancelInvoke();
    } else {
        t->CancelInvoke(&Timer::HideResult);
    }
    h.StepSeconds(3.0f);
    EXPECT_EQ(t->hides, tc.hides);
    EXPECT_EQ(t->nexts, tc.nexts);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvokeCancel,
                         ::testing::Values(CancelCase{"OneMember", false, 0, 1}, CancelCase{"All", true, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Invoke, RepeatingStopsAndRestarts) {
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Timer>();
    t->InvokeRepeating(&Timer::Tick, 1.0f, 0.5f);
    h.StepSeconds(1.01f);
    EXPECT_EQ(t->ticks, 1);
    h.StepSeconds(1.0f);  // 1.5 and 2.0
    EXPECT_EQ(t->ticks, 3);
    t->CancelInvoke(&Timer::Tick);
    h.StepSeconds(2.0f);
    EXPECT_EQ(t->ticks, 3);
    // Repeating can begin again after a cancel. With no delay the first call comes within one
    // frame, and the 1 s rate keeps a second one out of it, so ticks goes from 3 to 4.
    t->InvokeRepeating(&Timer::Tick, 0.0f, 1.0f);
    h.StepFrame();
    EXPECT_EQ(t->ticks, 4);
}

TEST(Invoke, ScaledTimeStandsStillAtScaleZero) {
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Timer>();
    t->Invoke(&Timer::Tick, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    h.StepSeconds(5.0f);
    EXPECT_EQ(t->ticks, 0);
    engine::Time::SetTimeScale(1.0f);
    h.StepSeconds(0.6f);
    EXPECT_EQ(t->ticks, 1);
}

TEST(Invoke, SurvivesDeactivationEndsWithDestruction) {
    Harness h;
    GameObject* go = GameObject::Create("t");
    auto* t = go->AddComponent<Timer>();
    t->Invoke(&Timer::Tick, 0.5f);
    t->Invoke(&Timer::HideResult, 2.0f);
    go->SetActive(false);
    h.StepSeconds(1.0f);
    EXPECT_EQ(t->ticks, 1);
    engine::Object::Destroy(go);
    h.StepSeconds(2.0f);  // the pending HideResult dies with it (no call on freed memory)
    // Asks the world's queue, because t went away with its object and its counters can't be read
    // any more.
    EXPECT_EQ(h.player().world().delayedCalls().pendingCount(), 0);
}

TEST(Invoke, RepeatRateMustBePositive) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Error, "the repeat rate must be above 0");
    auto* t = GameObject::Create("t")->AddComponent<Timer>();
    t->InvokeRepeating(&Timer::Tick, 0.0f, 0.0f);
    h.StepFrames(3);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_FALSE(t->IsInvoking());
}

TEST(Invoke, CallbackMaySchedulePersistently) {
    Harness h;
    struct Chain : Component {
        int n = 0;
        void Step() {
            // Counts before testing, so the calls near 0.1, 0.2 and 0.3 s bring n to 3 and the
            // third schedules nothing.
            if (++n < 3) Invoke(&Chain::Step, 0.1f);
        }
    };
    auto* c = GameObject::Create("c")->AddComponent<Chain>();
    c->Invoke(&Chain::Step, 0.1f);
    h.StepSeconds(1.0f);
    EXPECT_EQ(c->n, 3);
}

}  // namespace
