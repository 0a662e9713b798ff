/*
 * Checks the event manager, where each event has a broadcast method that raises it and, with one
 * exception, logs the raise. The tests subscribe listeners, broadcast, and compare call counts and
 * order with the log lines the harness captured. They also fix the rules subscribers depend on:
 * calls in subscription order, duplicates kept, and a raise that works on the listener list as it
 * stood at its start.
 */
#include "src/core/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace {

// One table row: the logged name, a way to reach the event and a way to raise it. Both functions
// take the manager as an argument because the test makes a new one for each row.
struct Broadcast {
    const char* eventName;
    // Returns a reference so that Add reaches the manager's own event. The lambdas spell out that
    // return type, since a deduced one would be a value and could not bind here.
    std::function<engine::Event<>&(EventManager&)> event;
    std::function<void(EventManager&)> raise;
};

// Holds just the events that take no argument and log their raise. OnResourceSelected carries an
// id and OnResourceApprovedOrRejected does not log, so they have their own tests.
std::vector<Broadcast> LoggedBroadcasts() {
    return {
        {"OnLoggedIn", [](EventManager& m) -> engine::Event<>& { return m.OnLoggedIn; },
         [](EventManager& m) { m.BroadcastOnLoggedIn(); }},
        {"OnAssignedToMyself", [](EventManager& m) -> engine::Event<>& { return m.OnAssignedToMyself; },
         [](EventManager& m) { m.BroadcastOnAssignedToMyself(); }},
        {"OnResourceDeleted", [](EventManager& m) -> engine::Event<>& { return m.OnResourceDeleted; },
         [](EventManager& m) { m.BroadcastOnResourceDeleted(); }},
        {"OnLanguageChanged", [](EventManager& m) -> engine::Event<>& { return m.OnLanguageChanged; },
         [](EventManager& m) { m.BroadcastOnLanguageChanged(); }},
        {"OnLocalResourceUploaded", [](EventManager& m) -> engine::Event<>& { return m.OnLocalResourceUploaded; },
         [](EventManager& m) { m.BroadcastOnLocalResourceUploaded(); }},
        {"OnLocalResourceDownloaded", [](EventManager& m) -> engine::Event<>& { return m.OnLocalResourceDownloaded; },
         [](EventManager& m) { m.BroadcastOnLocalResourceDownloaded(); }},
    };
}

TEST(EventManager, EachBroadcastLogsItsOwnNameWithAndWithoutListeners) {
    for (const auto& b : LoggedBroadcasts()) {
        SCOPED_TRACE(b.eventName);
        engine::testing::Harness h;
        EventManager events;
        b.raise(events);
        EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, std::string("Sending ") + b.eventName + " event. No callback"));
        int calls = 0;
        b.event(events).Add([&] { ++calls; });
        b.raise(events);
        EXPECT_EQ(calls, 1);
        // The text is also the start of the "No callback" line, so both raises match: one without
        // a listener and one with it make 2.
        EXPECT_EQ(h.LogCount(engine::LogLevel::Info, std::string("Sending ") + b.eventName + " event."), 2);
    }
}

TEST(EventManager, ResourceSelectedPassesTheIdInSubscriptionOrder) {
    engine::testing::Harness h;
    EventManager events;
    std::vector<std::string> seen;
    events.OnResourceSelected.Add([&](int id) { seen.push_back("a" + std::to_string(id)); });
    events.OnResourceSelected.Add([&](int id) { seen.push_back("b" + std::to_string(id)); });
    events.BroadcastOnResourceSelected(42);
    EXPECT_EQ(seen, (std::vector<std::string>{"a42", "b42"}));
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Sending OnResourceSelected event."));
}

// Raises once without a listener and once with one, as the other events log in both situations.
// The search is for the bare name, so any info line mentioning it would fail the test.
TEST(EventManager, ApprovedOrRejectedNeverLogs) {
    engine::testing::Harness h;
    EventManager events;
    events.BroadcastOnResourceApprovedOrRejected();
    int calls = 0;
    events.OnResourceApprovedOrRejected.Add([&] { ++calls; });
    events.BroadcastOnResourceApprovedOrRejected();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.LogContains(engine::LogLevel::Info, "OnResourceApprovedOrRejected"));
}

// Subscribed by object and method, because that pair is what Remove uses to find a subscription; a
// lambda offers no such handle.
class Listener {
public:
    int calls = 0;
    void Heard() { ++calls; }
};

// Each Add is a separate subscription and each Remove drops one of them. The count goes to 2 with
// both, to 3 after one removal, and stays at 3 once the second is gone.
TEST(EventManager, AddedTwiceCalledTwiceRemovedOnceCalledOnce) {
    engine::testing::Harness h;
    EventManager events;
    Listener l;
    events.OnResourceDeleted.Add(&l, &Listener::Heard);
    events.OnResourceDeleted.Add(&l, &Listener::Heard);
    events.BroadcastOnResourceDeleted();
    EXPECT_EQ(l.calls, 2);
    events.OnResourceDeleted.Remove(&l, &Listener::Heard);
    events.BroadcastOnResourceDeleted();
    EXPECT_EQ(l.calls, 3);
    events.OnResourceDeleted.Remove(&l, &Listener::Heard);
    events.BroadcastOnResourceDeleted();
    EXPECT_EQ(l.calls, 3);
    // Earlier raises here had listeners, so this line can only come from the last one, with the
    // list empty again.
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "Sending OnResourceDeleted event. No callback"));
}

// The outer raise calls the first listener, which raises again before the outer one reaches the
// second. The nested raise runs first and second in full, then the outer one finishes with second,
// giving first, first, second, second.
TEST(EventManager, NestedRaisesUseTheListAtTheirStart) {
    engine::testing::Harness h;
    EventManager events;
    std::vector<std::string> order;
    int lateCalls = 0;
    bool nested = false;
    events.OnLanguageChanged.Add([&] {
        order.push_back("first");
        // Without this flag the listener would raise the event from inside itself without end.
        if (!nested) {
            nested = true;
            // Subscribed during a raise: not part of the running raise, called by the nested one.
            events.OnLanguageChanged.Add([&] { ++lateCalls; });
            events.BroadcastOnLanguageChanged();
        }
    });
    events.OnLanguageChanged.Add([&] { order.push_back("second"); });
    events.BroadcastOnLanguageChanged();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "second", "second"}));
    EXPECT_EQ(lateCalls, 1);
}

}  // namespace
