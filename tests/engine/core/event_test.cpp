/*
 * Checks in which order an Event calls its handlers and what happens when the list changes, also
 * in the middle of a raise. Handlers append to one shared log, so a single comparison shows who
 * was called, how often and in what order. A raise works on the list as it stood when it began;
 * additions and removals count from the next raise, including one nested inside the first.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace {

using engine::Event;

// Listeners share one log through the pointer and put their name in front, so calls to different
// objects can be told apart.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + " other:" + std::to_string(v)); }
};

TEST(Event, RaisesInSubscriptionOrder) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add([&](int v) { log.push_back("fn:" + std::to_string(v)); });
    e.Add(&b, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "fn:1", "b:1"}));
}

struct RemoveCase {
    const char* name;
    // Which entry is removed: (target a/b, member OnValue/Other) or the token of the lambda.
    char target;
    bool other;
    bool byToken;
    // What the log holds after one raise following the removal; `removed` is the result Remove
    // should give.
    std::vector<std::string> expected;
    bool removed;
};
void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }

class EventRemove : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(EventRemove, RemovesTheMostRecentlyAddedEqualEntry) {
    const RemoveCase& tc = GetParam();
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Add(&a, &Listener::OnValue);                    // a:
    e.Add(&b, &Listener::OnValue);                    // b:
    auto token = e.Add([&](int) { log.push_back("fn"); });
    // `a` is now both first and last. Removing it must leave a, b, fn; had the older entry gone,
    // the log would read b, fn, a.
    e.Add(&a, &Listener::OnValue);                    // a: again, after fn
    bool removed = false;
    if (tc.byToken) {
        removed = e.Remove(token);
    } else {
        Listener* t = tc.target == 'a' ? &a : &b;
        // The member is part of the match: the same object with another member is a different
        // entry and nothing is removed.
        removed = tc.other ? e.Remove(t, &Listener::Other) : e.Remove(t, &Listener::OnValue);
    }
    EXPECT_EQ(removed, tc.removed);
    e.Raise(5);
    EXPECT_EQ(log, tc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventRemove,
    ::testing::Values(RemoveCase{"DuplicateRemovesTheLastOne", 'a', false, false, {"a:5", "b:5", "fn"}, true},
                      RemoveCase{"SingleTarget", 'b', false, false, {"a:5", "fn", "a:5"}, true},
                      RemoveCase{"OtherMemberDoesNotMatch", 'a', true, false, {"a:5", "b:5", "fn", "a:5"}, false},
                      RemoveCase{"ByToken", 'a', false, true, {"a:5", "b:5", "a:5"}, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Event, RaiseUsesASnapshotAndAllowsNestedRaises) {
    std::vector<std::string> log;
    Event<int> e;
    // Declared before the first handler, which captures it by reference and reads it only during
    // the raise, when the real token has been stored.
    Event<int>::Token second = 0;
    e.Add([&](int v) {
        log.push_back("first:" + std::to_string(v));
        // Only the outer raise takes this branch. The nested one arrives with 2, so it neither
        // changes the list nor raises again.
        if (v == 1) {
            e.Remove(second);                               // still called by this raise
            e.Add([&](int w) { log.push_back("late:" + std::to_string(w)); });  // not called by it
            e.Raise(2);                                     // nested raise sees the new list
        }
    });
    second = e.Add([&](int v) { log.push_back("second:" + std::to_string(v)); });
    e.Raise(1);
    // The nested raise finishes before the outer one moves on, so "second:1" comes last although
    // its entry was removed by then.
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first:2", "late:2", "second:1"}));
    log.clear();
    e.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first:3", "late:3"}));
}

// The raise walks the list it started with whatever the handlers do to the event.
TEST(Event, ClearingOrRefillingDuringARaiseLeavesThatRaiseWhole) {
    std::vector<std::string> log;
    Event<> e;
    e.Add([&] {
        log.push_back("first");
        // The handler removes itself while it runs and then still uses what it captured, so the
        // raise has to keep it alive until it returns.
        e.Clear();
        e.Add([&] { log.push_back("new"); });
    });
    e.Add([&] { log.push_back("second"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, RemovingAnUnknownEntryIsHarmless) {
    Event<> e;
    int calls = 0;
    e.Add([&] { ++calls; });
    // A token that was never given out yields false and leaves the existing handler in place.
    EXPECT_FALSE(e.Remove(Event<>::Token{999}));
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, DestroyedObjectTargetsAreDropped) {
    engine::testing::Harness h;
    struct Handler : engine::Component {
        int calls = 0;
        void On() { ++calls; }
    };
    auto* go = engine::GameObject::Create("h");
    auto* handler = go->AddComponent<Handler>();
    Event<> e;
    e.Add(handler, &Handler::On);
    e.Raise();
    EXPECT_EQ(handler->calls, 1);
    engine::Object::Destroy(go);
    // The object is freed with the frame, so only after this step is the handler's target gone.
    h.StepFrame();
    e.Raise();  // would touch freed memory if it were still called
    EXPECT_EQ(e.Count(), 0);
}

TEST(Event, CopyingCopiesNoHandlers) {
    Event<> e;
    int calls = 0;
    e.Add([&] { ++calls; });
    // The copy starts empty: raising it does not reach the handlers of the original.
    Event<> copy = e;
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(copy.IsEmpty());
}

}  // namespace
