/*
 * Checks the small helpers around the balloon game one at a time: list shuffling and printing, a
 * label's animation, showing and hiding a panel, the picture and sound store, a score row and the
 * game's events. Where engine state matters, a test boots its own Harness, usually one per case,
 * so that random state, scene objects and stored media start afresh. Components are built inside
 * the LoadScene callback, kept through a raw pointer and then driven by calls or stepped frames.
 * Such a pointer is used only while its harness lives. The cache and the events are reached
 * globally, so their tests also check that a player's end empties them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/media/texture2d.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/burstly/cache.h"
#include "src/games/burstly/game_events.h"
#include "src/games/burstly/ilist_extensions.h"
#include "src/games/burstly/score_entry.h"
#include "src/games/burstly/ui_element.h"
#include "src/games/burstly/ui_scaling.h"
#include "tests/src/games/burstly/burstly_test_text.h"

namespace {

using namespace ZeltorKorvo::Burstly;
using burstly_test::MakeText;

// --- Shuffle and ToString ---

TEST(BurstlyListExtensions, ShuffleKeepsTheItemsAndDrawsOncePerPositionButTheLast) {
    // Sizes 0 and 1 are the edge cases: no position comes before the last, so the shuffle may draw
    // nothing at all.
    for (int n : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(n);
        engine::testing::Harness h;
        std::vector<int> list;
        for (int i = 0; i < n; ++i) list.push_back(i * 10);
        engine::Random::InitState(99);
        IListExtensions::Shuffle(list);
        // The next value stands in for the generator's position. For n = 3 the replay below draws
        // Range(0, 3) and Range(1, 3), so one draw more or fewer in Shuffle would make the two
        // values differ.
        const float after = engine::Random::value();
        // The same generator, moved on by one draw per position from the first to the one
        // before last, gives the same next value.
        engine::Random::InitState(99);
        for (int i = 0; i + 1 < n; ++i) (void)engine::Random::Range(i, n);
        EXPECT_EQ(engine::Random::value(), after);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected;
        for (int i = 0; i < n; ++i) expected.push_back(i * 10);
        // The items go in as ascending multiples of ten, so the sorted result must equal the
        // original list; a lost or doubled item would show here.
        EXPECT_EQ(sorted, expected);
    }
}

TEST(BurstlyListExtensions, ShuffleMakesEveryOrderOfThreeAboutEquallyOften) {
    engine::testing::Harness h;
    engine::Random::InitState(2024);
    std::map<std::vector<int>, int> seen;
    // Each of the six orders is expected 10000 times with a tolerance of 400. The uneven shares of
    // 4/27 and 5/27 would come to about 8889 and 11111, well outside it, while the fixed seed
    // keeps the outcome repeatable.
    constexpr int kRounds = 60000;
    for (int r = 0; r < kRounds; ++r) {
        std::vector<int> list{0, 1, 2};
        IListExtensions::Shuffle(list);
        ++seen[list];
    }
    // The map holds only orders that occurred, so the loop below can't notice a missing one; the
    // size has to be settled first.
    ASSERT_EQ(seen.size(), 6u);
    // A swap with any position would give some orders 4/27 and others 5/27 of the rounds.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRounds / 6, kRounds / 6 * 0.04) << order[0] << order[1] << order[2];
}

TEST(BurstlyListExtensions, ToStringEndsEveryItemWithALineBreak) {
    EXPECT_EQ(IListExtensions::ToString(std::vector<std::string>{}), "");
    EXPECT_EQ(IListExtensions::ToString(std::vector<std::string>{"red"}), "red\n");
    // The empty middle item still gets its own line break, which is why two breaks stand in a row.
    EXPECT_EQ(IListExtensions::ToString(std::vector<std::string>{"red", "", "blue"}), "red\n\nblue\n");
    EXPECT_EQ(IListExtensions::ToString(std::vector<int>{3, -4}), "3\n-4\n");
}

// --- UIScaling and UIElement ---

TEST(BurstlyUIScaling, PulsesOrBobsBetweenItsLimitsOnceTheDelayIsOver) {
    struct Case {
        const char* name;
        bool scale, move;
        float delay, speed;
        float min, max;   // of what moves
        bool moves;       // whether anything changes within 3 s
    };
    const std::vector<Case> cases = {
        {"pulse", true, false, 0.5f, 1.0f, 0.8f, 1.2f, true},
        {"bob", false, true, 0.0f, 20.0f, -10.0f, 10.0f, true},
        {"still while the delay cannot run out", true, false, 0.0f, 0.0f, 0.8f, 1.2f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        UIScaling* scaling = nullptr;
        h.LoadScene("Scaling", [&](engine::Scene&) {
            auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Label");
            scaling = go->AddComponent<UIScaling>();
            scaling->scale = c.scale;
            scaling->move = c.move;
            scaling->delay = c.delay;
            scaling->speed = c.speed;
            // Both axes get the same limits because the pulse is read from the x scale and the bob
            // from the y position.
            scaling->vectMin = engine::Vector3(c.min, c.min, 0.0f);
            scaling->vectMax = engine::Vector3(c.max, c.max, 0.0f);
        });
        engine::Transform* t = scaling->transform();
        const auto value = [&] { return c.scale ? t->localScale().x : t->localPosition().y; };
        const float start = value();
        // Both extremes begin at the value before the first frame, so the still case can demand
        // exact equality with it afterwards.
        float low = start, high = start;
        // 180 frames are three seconds at 60 a second. The bob, at 20 units a second, needs about
        // half a second from 0 to 10 and one more second down to -10, so both limits are reached.
        for (int f = 0; f < 180; ++f) {
            h.StepFrame();
            low = std::min(low, value());
            high = std::max(high, value());
        }
        if (!c.moves) {
            EXPECT_EQ(low, start);
            EXPECT_EQ(high, start);
            continue;
        }
        // It turns at each limit, overshooting by at most one frame's step.
        const float step = c.speed / 60.0f + 1e-4f;
        // For the bob one step is 20 / 60, about 0.333, so the highest value may be about 10.333
        // but not more.
        EXPECT_LE(high, c.max + step);
        // The lower bound takes the start into account, since a label may begin beneath its
        // minimum.
        EXPECT_GE(low, std::min(start, c.min) - step);
        EXPECT_GE(high, c.max);
        EXPECT_LE(low, c.scale ? start : c.min);
    }
}

TEST(BurstlyUIElement, ShowPutsThePanelAtTheOriginAndSlidesItInWhenAnimated) {
    struct Case {
        bool local, animate;
    };
    for (Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.local ? "local" : "world") + (c.animate ? ", animated" : ""));
        engine::testing::Harness h;
        UIElement* element = nullptr;
        h.LoadScene("Panels", [&](engine::Scene&) {
            auto* parent = engine::GameObject::Create("Parent");
            // The parent is moved off the origin so that the two modes end in different places:
            // local zero is (40, 30) in the world, while world zero is (-40, -30) from the parent.
            parent->transform()->SetPosition(engine::Vector3(40.0f, 30.0f, 0.0f));
            auto* go = engine::GameObject::Create("Panel", parent->transform());
            go->transform()->SetLocalPosition(engine::Vector3(5.0f, 6.0f, 0.0f));
            element = go->AddComponent<UIElement>();
            element->animate = c.animate;
            // The panel starts inactive, so finding it active later proves that Show switched it
            // on.
            go->SetActive(false);
        });
        element->Show(c.local);
        EXPECT_TRUE(element->gameObject()->activeSelf());
        engine::Transform* t = element->transform();
        if (c.animate) {
            EXPECT_EQ(t->position(), engine::Vector3(0.0f, 100.0f, 0.0f)) << "starts from above";
            // A quarter of a second lands in mid-slide, strictly between both ends; the further
            // 0.4 s below must be enough to finish it.
            h.StepSeconds(0.25f);
            EXPECT_GT(t->position().y, 0.5f);
            EXPECT_LT(t->position().y, 99.5f);
            h.StepSeconds(0.4f);
        }
        if (c.local) {
            EXPECT_EQ(t->localPosition(), engine::Vector3::Zero());
        } else {
            EXPECT_NEAR(t->position().x, 0.0f, 1e-3f);
            EXPECT_NEAR(t->position().y, 0.0f, 1e-3f);
        }
        element->Hide();
        EXPECT_FALSE(element->gameObject()->activeSelf());
    }
}

// --- Cache, ScoreEntry ---

TEST(BurstlyCache, TheFirstEntryForAnAddressStays) {
    engine::testing::Harness h;
    auto first = engine::media::Texture2D::Create(2, 2);
    auto second = engine::media::Texture2D::Create(4, 4);
    Cache::Instance().SetTexture("http://pics/cat.png", first);
    Cache::Instance().SetTexture("http://pics/cat.png", second);
    // The textures are compared by pointer, so this tells the first object from the second and not
    // merely equal contents.
    EXPECT_EQ(Cache::Instance().GetTexture("http://pics/cat.png"), first);
    EXPECT_EQ(Cache::Instance().GetTexture("http://pics/dog.png"), nullptr);
    auto clip = engine::media::AudioClip::Create("meow", 10, 1, 22050);
    Cache::Instance().SetAudioClip("http://pics/cat.png", clip);
    Cache::Instance().SetAudioClip("http://pics/cat.png", engine::media::AudioClip::Create("purr", 10, 1, 22050));
    EXPECT_EQ(Cache::Instance().GetAudioClip("http://pics/cat.png"), clip) << "sounds are kept apart from pictures";
    EXPECT_EQ(Cache::Instance().GetAudioClip("http://pics/dog.png"), nullptr);
}

TEST(BurstlyCache, ANewRunStartsEmpty) {
    {
        // The inner braces destroy this harness before the next one is built, so the entry has to
        // vanish between two players in one process.
        engine::testing::Harness h;
        Cache::Instance().SetTexture("a", engine::media::Texture2D::Create(1, 1));
    }
    engine::testing::Harness h;
    EXPECT_EQ(Cache::Instance().GetTexture("a"), nullptr);
}

TEST(BurstlyScoreEntry, InitWritesTheNameAndTheScore) {
    engine::testing::Harness h;
    ScoreEntry* row = nullptr;
    h.LoadScene("Scores", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Row");
        row = go->AddComponent<ScoreEntry>();
        // The row's two texts are wired by hand and must be set before Init, which writes into
        // them.
        row->playerName = MakeText("Name", go->transform());
        row->scoreValue = MakeText("Score", go->transform());
    });
    // One row is reused for all values, so each Init must replace the earlier text. A negative
    // score keeps its sign, and 1200 appears without a separator.
    for (int value : {0, 7, -3, 1200}) {
        row->Init("Ana", value);
        EXPECT_EQ(row->playerName->text(), "Ana");
        EXPECT_EQ(row->scoreValue->text(), std::to_string(value));
    }
}

// --- GameEvents ---

TEST(BurstlyGameEvents, RaisesReachTheirHandlersInOrderAndNothingElse) {
    engine::testing::Harness h;
    // Handlers are held statically, so any left by an earlier test in the process are dropped
    // before counting calls.
    GameEvents::ClearOnPlayerShutdown();
    GameEvents::KidAdded();  // no handler: nothing happens
    std::vector<std::string> calls;
    GameEvents::OnKidAdded.Add([&] { calls.push_back("first"); });
    GameEvents::OnKidAdded.Add([&] { calls.push_back("second"); });
    GameEvents::OnLOCreated.Add([&] { calls.push_back("created"); });
    GameEvents::OnLOAssigned.Add([&](std::uint32_t v, std::string date, std::string msg) {
        calls.push_back(std::to_string(v) + " " + date + " " + msg);
    });
    GameEvents::OnSoundChanged.Add([&](bool on) { calls.push_back(on ? "sound on" : "sound off"); });
    GameEvents::KidAdded();
    // Without arguments this raises OnLOCreated, hence "created" in the expected list; the
    // overload with three arguments reaches OnLOAssigned.
    GameEvents::LOAssigned();
    GameEvents::LOAssigned(7u, "6/30/2030", "Read it");
    GameEvents::SoundChanged(false);
    // No handler was added for this event, so it must leave the list unchanged.
    GameEvents::KidDeleted();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "created", "7 6/30/2030 Read it", "sound off"}));
    // The handlers hold a reference to `calls`, which is destroyed before `h` because it was
    // declared later. Shutting down here empties the events while the list still exists.
    h.Shutdown();
    EXPECT_EQ(GameEvents::OnKidAdded.Count(), 0) << "emptied with the player";
}

}  // namespace
