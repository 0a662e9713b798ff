/*
 * Tests the chase rules first as pure functions of gap, place and mode flags, then as running
 * routines that change two flags shared through one manager. A small fixture wires the manager's
 * callbacks to its own rig and place values, so a test sets the situation by assigning fields. The
 * order matters: create a kart, step a frame, start its routine, then step time and read the flags
 * and the speed. Two further tests call the kart and the manager directly, to check the speed cap,
 * the lane latches and the dodge.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"
#include "src/games/kartlane/ai_car_manager.h"
#include "src/games/kartlane/ai_controller.h"
#include "src/games/kartlane/berserk_rules.h"
#include "src/games/kartlane/race_rules.h"

namespace {

using namespace ZeltorKorvo::Kartlane;

TEST(KartlaneBerserkRules, TheChasersStepByModeAndGap) {
    struct Case {
        bool berserk, restoration;
        float gap;
        BerserkRules::Chase expected;
    };
    using C = BerserkRules::Chase;
    const Case cases[] = {
        {true, false, 45.0f, C::Chase},      {true, false, 30.0f, C::Chase},
        {true, false, 29.9f, C::EndBerserk}, {true, false, -10.0f, C::EndBerserk},
        {true, true, 50.0f, C::Chase},       {false, true, 50.0f, C::Restore},
        {false, true, 0.0f, C::Restore},     {false, false, 50.0f, C::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.berserk << c.restoration << " gap " << c.gap);
        // Compared through ToString so that a failure prints text instead of a raw enum value.
        EXPECT_EQ(ToString(BerserkRules::ChaserStep(c.berserk, c.restoration, c.gap)), ToString(c.expected));
    }
}

// Starting needs both first place and a lead of more than 20: rig 20.5 against kart 0 starts it,
// exactly 20 does not, and 25 from second place does not. A kart more than 50 ahead of the rig
// falls back, so 50.5 gives FallBack and 50 still gives Cruise.
TEST(KartlaneBerserkRules, TheLeaderStartsBerserkOnlyWhenThePlayerLeadsItByFarInFirstPlace) {
    struct Case {
        float kartZ, rigZ;
        int place;
        BerserkRules::Lead expected;
    };
    using L = BerserkRules::Lead;
    const Case cases[] = {
        {0.0f, 25.0f, 1, L::StartBerserk}, {0.0f, 20.5f, 1, L::StartBerserk}, {0.0f, 20.0f, 1, L::Cruise},
        {0.0f, 25.0f, 2, L::Cruise},       {100.0f, 40.0f, 8, L::FallBack},   {50.0f, 0.0f, 8, L::Cruise},
        {50.5f, 0.0f, 3, L::FallBack},     {0.0f, 5.0f, 1, L::Cruise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kart " << c.kartZ << " rig " << c.rigZ << " place " << c.place);
        EXPECT_EQ(ToString(BerserkRules::LeaderStep(c.kartZ, c.rigZ, c.place)), ToString(c.expected));
    }
    EXPECT_TRUE(BerserkRules::SecondChases(30.0f));
    EXPECT_FALSE(BerserkRules::SecondChases(29.0f));
    // The speed is the gap times the factor, here -2 * 39 = -78, so a kart that is ahead of the
    // player gets a negative speed and backs up.
    EXPECT_FLOAT_EQ(BerserkRules::ChaseSpeed(-2.0f, 39.0f), -78.0f);
}

// The karts' routines on a harness: one manager, the player's rig at `rig`, karts placed
// by hand and their routines started as a contact would.
class ModesRun {
public:
    // The callbacks capture this and read rig and place at each call, so a test may change either
    // after construction and the manager sees the new value.
    ModesRun() {
        h.LoadScene("KartModes", [this](engine::Scene&) {
            manager = engine::GameObject::Create("AICarManager")->AddComponent<AICarManager>();
            manager->rigZ = [this] { return rig; };
            manager->playerPlace = [this] { return place; };
            manager->playerLaneX = [] { return 0.0f; };
            // An empty name means nothing is in the lane, so no dodge disturbs the speeds under
            // test.
            manager->firstInLane = [](const AIController&, float, bool) { return std::string(); };
        });
        h.StepFrame();
        // A fixed seed makes the random draws of a run repeatable.
        engine::Random::InitState(5);
    }
    // The number goes into both the object's name and carNumber; the tests pass the same number to
    // BehaviorFor to pick the routine.
    AIController* Kart(int n, float z) {
        auto* object = engine::GameObject::Create("CarAI_" + std::to_string(n));
        object->transform()->SetPosition({0.0f, 0.0f, z});
        auto* kart = object->AddComponent<AIController>();
        kart->carNumber = n;
        return kart;
    }

    engine::testing::Harness h;
    AICarManager* manager = nullptr;
    float rig = 0.0f;
    // Any place but first keeps the leader from starting berserk, so a test that wants the start
    // has to set 1.
    int place = 8;
};

// Each row sets the two flags, runs one kart's routine for a given time, then checks both flags
// and a speed range. Where low and high are equal the speed is fixed; where they differ the
// routine multiplies the gap by a factor between 38 and 40.
TEST(KartlaneModes, EachKartsRoutineKeepsTheSharedModesAsItsRulesSay) {
    struct Case {
        const char* name;
        int car;
        float kartZ, rigZ;
        int place;
        bool berserk, restoration;
        float seconds;
        bool berserkAfter, restorationAfter;
        float speedLow, speedHigh;
    };
    // Chase bounds follow from the starting gap: car 7 with a gap of 31 must lie within 1178 and
    // 1240, and car 4, which is 0.5 ahead, within -20 and -19. The times sit just past or just
    // short of a wait, as with car 1 at 1.9 and 2.1 seconds around its 2 second limit.
    const Case cases[] = {
        {"the leader starts it when the player leads by far in 1st", 6, 0, 25, 1, false, false, 0.6f, true, false, 40, 40},
        {"the leader does not start it from 2nd place", 6, 0, 25, 2, false, false, 0.6f, false, false, 25, 25},
        {"a lead of 20 is not far", 6, 0, 20, 1, false, false, 0.6f, false, false, 25, 25},
        {"the leader ends it on its cruise", 6, 0, 10, 1, true, false, 3.7f, false, false, 41.25f, 41.25f},
        {"a player far behind the leader leaves it on", 6, 60, 0, 8, true, false, 0.6f, true, false, 33.75f, 33.75f},
        {"car 2 chases by the gap", 2, 0, 40, 1, true, false, 1.6f, true, false, 40 * 38, 40 * 40},
        {"car 2 within 30 ends it and restores", 2, 0, 29, 1, true, false, 1.6f, false, true, 25, 25},
        {"car 2 restores at 40", 2, 0, 0, 8, false, true, 1.6f, false, true, 40, 40},
        {"car 2 restores for 3 s", 2, 0, 0, 8, false, true, 4.8f, false, false, 25, 25},
        {"car 3 restores at 40", 3, 0, 0, 8, false, true, 0.6f, false, true, 40, 40},
        {"car 3 restores for 2 s, then just under the player", 3, 0, 0, 8, false, true, 2.7f, false, false, 32.5f, 32.5f},
        {"car 3 chases from exactly 30", 3, 0, 30, 1, true, false, 0.6f, true, false, 30 * 38, 30 * 40},
        {"car 7 within 30 ends it at once and restores at 40", 7, 0, 10, 1, true, false, 0.05f, false, true, 40, 40},
        {"car 7 chases by the gap", 7, 0, 31, 1, true, false, 0.05f, true, false, 31 * 38, 31 * 40},
        {"car 5 within 30 holds 40 and leaves the modes", 5, 0, 10, 1, true, false, 0.6f, true, false, 40, 40},
        {"car 5 chases from 30", 5, 0, 35, 1, true, false, 0.6f, true, false, 35 * 38, 35 * 40},
        {"car 1 chases by the gap on every frame after 2 s", 1, 0, 0.5f, 1, true, false, 2.1f, true, false, 19, 20},
        {"car 1 keeps its speed for its first 2 s", 1, 0, 0.5f, 1, true, false, 1.9f, true, false, 25, 25},
        {"car 1 keeps 25 without the mode", 1, 0, 0.5f, 1, false, false, 2.5f, false, false, 25, 25},
        {"car 4 ahead of the player backs towards it after 1 s", 4, 10, 9.5f, 1, true, false, 1.1f, true, false, -20, -19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run per row, since flags, karts and running routines would otherwise carry over
        // into the next one.
        ModesRun run;
        run.rig = c.rigZ;
        run.place = c.place;
        // The flags are set before the routine starts because some act on them at once: car 7 ends
        // the mode within 0.05 seconds.
        run.manager->BerserkModeOn = c.berserk;
        run.manager->RestorationPhaseOn = c.restoration;
        AIController* kart = run.Kart(c.car, c.kartZ);
        run.h.StepFrame();
        ASSERT_TRUE(kart->StartProfile(RaceRules::BehaviorFor(c.car)));
        run.h.StepSeconds(c.seconds);
        EXPECT_EQ(run.manager->BerserkModeOn, c.berserkAfter);
        EXPECT_EQ(run.manager->RestorationPhaseOn, c.restorationAfter);
        EXPECT_GE(kart->speed, c.speedLow - 1e-3f);
        EXPECT_LE(kart->speed, c.speedHigh + 1e-3f);
    }
}

// The routine itself writes an uncapped speed, at least 40 * 38 = 1520 here; the limit is applied
// when the kart steps. A second start is refused while the first routine runs.
TEST(KartlaneModes, AChaseIsCappedByTheKartsTopSpeedAndOneRoutineRunsPerKart) {
    ModesRun run;
    run.rig = 40.0f;
    run.manager->BerserkModeOn = true;
    AIController* kart = run.Kart(2, 0.0f);
    run.h.StepFrame();
    ASSERT_TRUE(kart->StartProfile(RaceRules::BehaviorFor(2)));
    EXPECT_FALSE(kart->StartProfile(RaceRules::BehaviorFor(2)));
    run.h.StepSeconds(1.6f);
    // Without a speed above the limit the next check would pass without any capping.
    ASSERT_GT(kart->speed, kart->maxSpeed);
    kart->Step(1.0f / 60.0f, false);
    EXPECT_FLOAT_EQ(kart->speed, kart->maxSpeed);
}

TEST(KartlaneModes, ALaneRequestIsMadeOncePerPressAndALookAheadDodgesOncePerCycle) {
    ModesRun run;
    std::string ahead;
    // Answers only the forward look at exactly the look-ahead distance, so any other query finds
    // an empty lane. The name is captured by reference and can be changed for each case.
    run.manager->firstInLane = [&ahead](const AIController&, float distance, bool forward) {
        return forward && distance == AICarManager::LOOKAHEAD_DISTANCE ? ahead : std::string();
    };
    AIController* kart = run.Kart(3, 0.0f);
    run.h.StepFrame();
    const float dt = 1.0f / 60.0f;
    kart->direction = 1;
    kart->Step(dt, false);
    EXPECT_FLOAT_EQ(kart->targetX, 7.5f);
    EXPECT_TRUE(kart->isRightPressed);
    // The same request again does nothing until the press is cleared.
    kart->direction = 1;
    // The target is put back to 0 by hand, so a request that was wrongly accepted would show up as
    // 7.5.
    kart->targetX = 0.0f;
    kart->Step(dt, false);
    EXPECT_FLOAT_EQ(kart->targetX, 0.0f);

    struct Case {
        const char* hit;
        const char* tag;
        bool moved;
        bool dodges;
    };
    // Looking for Player also dodges an AICar, while Answers is dodged only when asked for by that
    // tag. The last row shows that a kart which has already moved in this cycle does not dodge
    // again.
    const Case cases[] = {
        {"Player", "Player", false, true}, {"AICar", "Player", false, true}, {"Answers", "Answers", false, true},
        {"Answers", "Player", false, false}, {"", "Player", false, false},   {"Player", "Player", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hit) + " for " + c.tag);
        ahead = c.hit;
        kart->direction = 0;
        kart->hasMoved = c.moved;
        // Both latches start set, so the checks below prove that the call clears them even when it
        // does not dodge.
        kart->isLeftPressed = kart->isRightPressed = true;
        run.manager->AvoidGameObjectWithTag(*kart, c.tag);
        // Only a nonzero direction is required, as a dodge may go to either side.
        EXPECT_EQ(kart->direction != 0, c.dodges);
        EXPECT_EQ(kart->hasMoved, c.moved || c.dodges);
        EXPECT_FALSE(kart->isLeftPressed);
        EXPECT_FALSE(kart->isRightPressed);
    }
}

// With no manager in the scene the start must fail cleanly: it logs an error, returns false and
// leaves profile at 0.
TEST(KartlaneModes, AKartsRoutineNeedsTheScenesManager) {
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Error, "AIController.StartProfile: no AICarManager");
    auto* kart = engine::GameObject::Create("CarAI_1")->AddComponent<AIController>();
    h.StepFrame();
    EXPECT_FALSE(kart->StartProfile(1));
    EXPECT_EQ(kart->profile, 0);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Error, "no AICarManager"));
}

}  // namespace
