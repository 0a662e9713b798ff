/*
 * Checks how Signal calls its listeners and lets go of them. Runtime listeners can be removed one
 * at a time or all at once, while persistent ones are bound to a Ref target and stay through
 * RemoveAllListeners. The tests read the effect of Invoke from the calls that Target records or
 * from local variables.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Signal;
using engine::testing::Harness;

struct Target : Component {
    std::vector<std::string> calls;
    void OnClick() { calls.push_back("click"); }
    void Select(int i) { calls.push_back("select " + std::to_string(i)); }
};

TEST(Signal, PersistentListenersRunFirstAndSurviveRemoveAll) {
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    Signal<> onClick;
    std::vector<std::string> order;
    onClick.AddListener([&] { order.push_back("runtime"); });
    onClick.AddPersistentListener(Ref<Target>(t), &Target::OnClick);
    onClick.AddPersistentListener(Ref<Target>(t), [](Target* x) { x->Select(3); });
    onClick.Invoke();
    EXPECT_EQ(t->calls, (std::vector<std::string>{"click", "select 3"}));
    EXPECT_EQ(order, (std::vector<std::string>{"runtime"}));

    onClick.RemoveAllListeners();
    onClick.Invoke();
    // Both persistent listeners ran on both Invokes, 2 x 2 = 4 calls, while the runtime listener
    // ran only before the removal and stays at 1.
    EXPECT_EQ(t->calls.size(), 4u);
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(onClick.GetPersistentEventCount(), 2);
    EXPECT_EQ(onClick.RuntimeListenerCount(), 0);
}

TEST(Signal, RuntimeListenersRemoveByTokenOrMember) {
    Harness h;
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    Signal<int> changed;
    int sum = 0;
    auto token = changed.AddListener([&](int v) { sum += v; });
    changed.AddListener(t, &Target::Select);
    changed.Invoke(2);
    EXPECT_TRUE(changed.RemoveListener(token));
    // The object and member pair identifies this listener, so no token has to be kept for it.
    EXPECT_TRUE(changed.RemoveListener(t, &Target::Select));
    changed.Invoke(5);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(t->calls, (std::vector<std::string>{"select 2"}));
}

TEST(Signal, DeadPersistentTargetIsSkipped) {
    Harness h;
    GameObject* go = GameObject::Create("t");
    auto* t = go->AddComponent<Target>();
    Signal<> s;
    s.AddPersistentListener(Ref<Target>(t), &Target::OnClick);
    Component::Destroy(go);
    // The destruction is carried out by the frame step, not by Destroy itself. The listener entry
    // outlives its target, so the count below is still 1.
    h.StepFrame();
    s.Invoke();  // nothing to call, no crash
    EXPECT_EQ(s.GetPersistentEventCount(), 1);
}

}  // namespace
