/*
 * Checks the global event lists in GameEvents: raising with and without handlers, adding and
 * removing by object and method or by token, changes made during a raise, and clean-up when a
 * scene or the player goes away. Handlers append text to a vector, and comparing that vector shows
 * who ran, with which arguments and in what order. The lists are static and outlive a test, so the
 * fixture empties them before and after each one.
 */
#include "src/games/shell/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace {

// Lets the listener component, which knows nothing of the fixture, write to the running test's
// calls. It is set in SetUp and null again after TearDown.
std::vector<std::string>* g_calls = nullptr;

// Subscribes when enabled and unsubscribes when disabled, as the scene components do.
class PointsListener : public engine::Component {
public:
    // Prefix of the logged entry, so that listeners can be told apart: name "a" with 2 points logs
    // "a:2".
    std::string name;
    // Remove looks for the same object and method pair that Add was given, so the two calls must
    // name the same method.
    void OnEnable() override { GameEvents::OnPointsScored.Add(this, &PointsListener::PointsScored); }
    void OnDisable() override { GameEvents::OnPointsScored.Remove(this, &PointsListener::PointsScored); }
    void PointsScored(int points) {
        if (g_calls != nullptr) g_calls->push_back(name + ":" + std::to_string(points));
    }
};

// Clears the lists on both sides of a test. The lambdas capture locals and the fixture by
// reference, so one left behind would write to dead objects when a later test raises its event.
class GameEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvents::RemoveAllHandlers();
        g_calls = &calls;
    }
    void TearDown() override {
        GameEvents::RemoveAllHandlers();
        // The vector dies with the fixture, so the pointer must not outlast it.
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(GameEventsTest, RaisingWithoutHandlersDoesNothingAndLogsNothing) {
    engine::testing::Harness h;  // fails on any undeclared warning or error
    GameEvents::PointsScored(1);
    GameEvents::GameOver();
    GameEvents::LOAssigned(3u, "1/2/2026", "read");
    GameEvents::ClassSelected(ZeltorKorvo::Models::ClassData{});
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameEventsTest, EachRaiseCarriesItsArgumentsToItsOwnEventOnly) {
    // One vector shared by handlers of different events: a raise that reached the wrong list would
    // leave an extra or misplaced entry in the comparison at the end.
    std::vector<std::string> seen;
    GameEvents::OnShowSpinner.Add([&](bool v) { seen.push_back(std::string("spinner ") + (v ? "on" : "off")); });
    GameEvents::OnLOAssigned.Add([&](std::uint32_t v, std::string date, std::string msg) {
        seen.push_back("assigned " + std::to_string(v) + " " + date + " " + msg);
    });
    GameEvents::OnClassSelected.Add([&](ZeltorKorvo::Models::ClassData cd) { seen.push_back("class " + cd.name); });
    GameEvents::OnPlayMainSound.Add([&](std::string url) { seen.push_back("sound " + url); });
    // std::to_string prints a float with six decimals, hence "speed 1.500000" below.
    GameEvents::OnSpeedup.Add([&](float v) { seen.push_back("speed " + std::to_string(v)); });
    GameEvents::OnPlayerDies.Add([&](bool v) { seen.push_back(std::string("dies ") + (v ? "1" : "0")); });
    GameEvents::OnNextLetter.Add([&] { seen.push_back("next"); });
    GameEvents::OnGameOver.Add([&] { seen.push_back("over"); });

    ZeltorKorvo::Models::ClassData cd;
    cd.name = "4B";
    GameEvents::ShowSpinner(true);
    GameEvents::LOAssigned(7u, "3/4/2026", "hello");
    GameEvents::ClassSelected(cd);
    GameEvents::PlayMainSound("http://x/a.wav");
    GameEvents::Speedup(1.5f);
    GameEvents::PlayerDies(false);
    GameEvents::NextLetter();
    GameEvents::GameFinished();  // nobody listens
    GameEvents::GameOver();
    EXPECT_EQ(seen, (std::vector<std::string>{"spinner on", "assigned 7 3/4/2026 hello", "class 4B",
                                              "sound http://x/a.wav", "speed 1.500000", "dies 0", "next", "over"}));
}

TEST_F(GameEventsTest, SameHandlerAddedTwiceRunsTwiceAndRemovesOneAtATime) {
    // A plain local that no scene enables, so its entries in the list are just those added by hand
    // here.
    PointsListener listener;
    listener.name = "a";
    GameEvents::OnPointsScored.Add(&listener, &PointsListener::PointsScored);
    GameEvents::OnPointsScored.Add(&listener, &PointsListener::PointsScored);
    GameEvents::PointsScored(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "a:2"}));
    EXPECT_TRUE(GameEvents::OnPointsScored.Remove(&listener, &PointsListener::PointsScored));
    GameEvents::PointsScored(3);
    EXPECT_EQ(calls.back(), "a:3");
    // Two entries from the first raise and one from the second, since a single Remove took away
    // one of the two registrations.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(GameEvents::OnPointsScored.Remove(&listener, &PointsListener::PointsScored));
    // Both registrations are gone by now, so a third Remove finds nothing and reports false.
    EXPECT_FALSE(GameEvents::OnPointsScored.Remove(&listener, &PointsListener::PointsScored));
}

TEST_F(GameEventsTest, TokenRemovesOnlyItsOwnEntry) {
    // Add returns a token for the entry. It is the way to remove a lambda, which has no object and
    // method to be looked up by.
    auto first = GameEvents::OnNextLetter.Add([&] { calls.push_back("first"); });
    GameEvents::OnNextLetter.Add([&] { calls.push_back("second"); });
    EXPECT_TRUE(GameEvents::OnNextLetter.Remove(first));
    EXPECT_FALSE(GameEvents::OnNextLetter.Remove(first));
    GameEvents::NextLetter();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(GameEventsTest, ComponentEnabledDisabledAndEnabledAgainGetsEachRaiseOnce) {
    engine::testing::Harness h;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    h.LoadScene("Bus", [&](engine::Scene&) {
        a = engine::GameObject::Create("A");
        a->AddComponent<PointsListener>()->name = "a";
        b = engine::GameObject::Create("B");
        b->AddComponent<PointsListener>()->name = "b";
        b->SetActive(false);
    });
    h.StepFrame();
    // Disabling takes a off the list and enabling appends it again, so b, enabled in between,
    // comes to stand before it.
    a->SetActive(false);
    b->SetActive(true);  // b is enabled before a now
    a->SetActive(true);
    GameEvents::PointsScored(1);
    // Handlers run in the order they were added, and a second entry for a would show up here as a
    // repeated "a:1".
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "a:1"}));
    a->SetActive(false);
    GameEvents::PointsScored(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "a:1", "b:2"}));
}

TEST_F(GameEventsTest, LeavingTheSceneLeavesNoHandlerBehind) {
    engine::testing::Harness h;
    h.LoadScene("First", [&](engine::Scene&) { engine::GameObject::Create("A")->AddComponent<PointsListener>()->name = "a"; });
    h.StepFrame();
    EXPECT_EQ(GameEvents::OnPointsScored.Count(), 1);
    // Loading the second scene destroys A, whose OnDisable must take its handler off. Otherwise
    // the raise would also reach a dead component and the count would be 2.
    h.LoadScene("Second", [&](engine::Scene&) { engine::GameObject::Create("B")->AddComponent<PointsListener>()->name = "b"; });
    h.StepFrame();
    GameEvents::PointsScored(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:5"}));
    EXPECT_EQ(GameEvents::OnPointsScored.Count(), 1);
}

TEST_F(GameEventsTest, HandlerRaisingAgainRunsTheNestedRaiseToCompletion) {
    // A handler that raises its own event for as long as the count is positive, like a
    // seed counter scoring from inside its own handler.
    GameEvents::OnPointsScored.Add([&](int p) {
        calls.push_back("outer:" + std::to_string(p));
        // The check on p ends the recursion: raising 1 leads to one nested raise of 0, which
        // raises nothing further.
        if (p > 0) GameEvents::PointsScored(p - 1);
    });
    GameEvents::OnPointsScored.Add([&](int p) { calls.push_back("tail:" + std::to_string(p)); });
    GameEvents::PointsScored(1);
    // The nested raise of 0 runs through both handlers before the outer raise of 1 gets to its
    // second one, so "tail:0" comes before "tail:1".
    EXPECT_EQ(calls, (std::vector<std::string>{"outer:1", "outer:0", "tail:0", "tail:1"}));
}

TEST_F(GameEventsTest, HandlersAddedOrRemovedDuringARaiseTakeEffectFromTheNextRaise) {
    // Declared first and captured by reference, because the handler that removes the victim is
    // added before the victim's token exists.
    std::uint64_t victim = 0;
    GameEvents::OnGameOver.Add([&] {
        calls.push_back("first");
        GameEvents::OnGameOver.Remove(victim);
        GameEvents::OnGameOver.Add([&] { calls.push_back("late"); });
    });
    victim = GameEvents::OnGameOver.Add([&] { calls.push_back("victim"); });
    GameEvents::GameOver();
    // The raise in progress works from the handlers it started with: the victim still runs
    // although already removed, and "late" does not run yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "victim"}));
    calls.clear();
    // Drops "first" and "late" together, so the next raise reaches just the handler added after
    // it.
    GameEvents::OnGameOver.Clear();
    GameEvents::OnGameOver.Add([&] { calls.push_back("only"); });
    GameEvents::GameOver();
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

TEST_F(GameEventsTest, PlayerShutdownEmptiesTheLists) {
    {
        // The inner scope ends the harness, and with it the player, before the checks below run.
        engine::testing::Harness h;
        GameEvents::ClearOnPlayerShutdown();
        GameEvents::ClearOnPlayerShutdown();  // once per player
        GameEvents::OnGameStarted.Add([&] { calls.push_back("started"); });
        EXPECT_EQ(GameEvents::OnGameStarted.Count(), 1);
    }
    // The handler was never removed by hand, so an empty list shows that the shutdown hook cleared
    // it. The hook was asked for before the handler was added, so it clears what is there at
    // shutdown.
    EXPECT_EQ(GameEvents::OnGameStarted.Count(), 0);
    GameEvents::GameStarted();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
