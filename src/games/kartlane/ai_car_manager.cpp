/*
 * Steers the computer karts with one coroutine per kart, started by ChangeBehavior and run on the
 * kart itself. A routine never moves its kart: it writes direction and speed, and the kart's own
 * Step carries out the lane change. The routines meet in two shared flags: Change1st raises
 * berserk mode, Change5th, Change4th and Change3rd can trade it for the restoration phase, and the
 * others only react to it or, in Change1st, lower it again. The views of the race are optional,
 * each with a fallback when unset.
 */
#include "src/games/kartlane/ai_car_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/routine/wait.h"
#include "src/games/kartlane/berserk_rules.h"

namespace ZeltorKorvo::Kartlane {

AICarManager* AICarManager::instance = nullptr;

void AICarManager::Awake() {
    if (instance != nullptr && instance != this) {
        // A second copy leaves before it touches the shared state, so the first keeps its place
        // and its modes.
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
    BerserkModeOn = false;
    RestorationPhaseOn = false;
}

void AICarManager::OnDestroy() {
    // The check keeps a discarded second copy from clearing the pointer to the live manager.
    if (instance == this) instance = nullptr;
}

// The upper bound of the integer range is exclusive, so 2 is never drawn.
int AICarManager::AnyLane() { return engine::Random::Range(-1, 2); }

float AICarManager::R() { return engine::Random::Range(BerserkRules::kMinBerserkSpeed, BerserkRules::kMaxBerserkSpeed); }

float AICarManager::Gap(const AIController& kart) const {
    // With the rig at 150 and the kart at 100 the gap is 50; an unset view counts as a rig at z 0.
    const float rig = rigZ ? rigZ() : 0.0f;
    return rig - kart.transform()->position().z;
}

void AICarManager::AvoidGameObjectWithTag(AIController& kart, const std::string& tag) {
    const std::string hit = firstInLane ? firstInLane(kart, LOOKAHEAD_DISTANCE, true) : std::string();
    // hasMoved guards against a second draw in one cycle: Change4th calls this twice in a row, and
    // a dodge from the first call must stand.
    if (!hit.empty() && !kart.hasMoved && (hit == tag || hit == "AICar")) {
        kart.direction = engine::Random::Range(0, 2) == 0 ? -1 : 1;
        kart.hasMoved = true;
    }
    // Cleared even when nothing is ahead: Step sets these flags after a lane change and refuses
    // another to that side until they are down again.
    kart.isLeftPressed = false;
    kart.isRightPressed = false;
}

bool AICarManager::CheckIsPlayerBehind(const AIController& kart) const {
    // The view reports the nearest thing only, so a kart between the two hides the player.
    return firstInLane && firstInLane(kart, CHECKBEHIND_DISTANCE, false) == "Player";
}

void AICarManager::BlockPlayer(AIController& kart) {
    const std::string hit = firstInLane ? firstInLane(kart, LOOKAHEAD_DISTANCE, false) : std::string();
    // The draw may be 0, which leaves the kart in its lane.
    if (!hit.empty() && hit != "Player") kart.direction = AnyLane();
    kart.isLeftPressed = false;
    kart.isRightPressed = false;
}

void AICarManager::ChangeBehavior(AIController& kart, int routine) {
    // The routines outlive this call and keep references they can test after each wait, since the
    // kart or the manager may be gone by then.
    const KartRef k(&kart);
    const ManagerRef m(this);
    // The number does not follow the names: 3 runs Change5th and 7 runs Change1st. Numbers outside
    // 1 to 7 start nothing.
    switch (routine) {
        case 1: kart.StartRoutine(SlowStarter(k, m, 2.0f, 0)); break;
        case 2: kart.StartRoutine(SlowStarter(k, m, 1.0f, 1)); break;
        case 3: kart.StartRoutine(Change5th(k, m)); break;
        case 4: kart.StartRoutine(Change4th(k, m)); break;
        case 5: kart.StartRoutine(Change3rd(k, m)); break;
        case 6: kart.StartRoutine(Change2nd(k, m)); break;
        case 7: kart.StartRoutine(Change1st(k, m)); break;
        default: break;
    }
}

// Cars 1 and 4: a lane to the right, a random lane after `wait` seconds (car 1 never goes
// right again: its draw is -1 or 0), then 25, or the chase while berserk, on every frame.
engine::Routine AICarManager::SlowStarter(KartRef kart, ManagerRef m, float wait, int highest) {
    kart->direction = 1;
    co_await engine::Wait::Seconds(wait);
    if (!kart || !m) co_return;
    // The upper bound is exclusive, hence the + 1: highest 0 draws from -1 and 0, highest 1 from
    // -1, 0 and 1.
    kart->direction = engine::Random::Range(-1, highest + 1);
    while (kart && m) {
        // R() is drawn anew on each pass, so the chase speed varies from frame to frame.
        kart->SetSpeed(m->BerserkModeOn ? BerserkRules::ChaseSpeed(m->Gap(*kart), R()) : AI_DEFAULT_SPEED);
        co_await engine::Wait::Frame();
    }
}

// Car 2: dodges the player, chases while berserk and ends it within 30; its restoration
// lasts 3 s.
engine::Routine AICarManager::Change5th(KartRef kart, ManagerRef m) {
    kart->direction = AnyLane();
    co_await engine::Wait::Seconds(1.0f);
    while (kart && m) {
        m->AvoidGameObjectWithTag(*kart, "Player");
        co_await engine::Wait::Seconds(0.5f);
        // Either object may have been destroyed during the wait, so both are tested again before
        // use.
        if (!kart || !m) co_return;
        // Ends the dodge cycle: half a second after a dodge the kart may dodge again.
        kart->hasMoved = false;
        switch (BerserkRules::ChaserStep(m->BerserkModeOn, m->RestorationPhaseOn, m->Gap(*kart))) {
            case BerserkRules::Chase::Chase: kart->SetSpeed(BerserkRules::ChaseSpeed(m->Gap(*kart), R())); break;
            case BerserkRules::Chase::EndBerserk:
                // Both flags belong to the manager, so this ends the chase for every routine that
                // reads them, not just for this kart.
                m->BerserkModeOn = false;
                m->RestorationPhaseOn = true;
                break;
            case BerserkRules::Chase::Restore:
                kart->SetSpeed(BerserkRules::kRestorationSpeed);
                // The phase flag stays up during the hold, so other routines can enter their own
                // restoration; the first to finish clears it for all.
                co_await engine::Wait::Seconds(3.0f);
                if (!kart || !m) co_return;
                m->RestorationPhaseOn = false;
                kart->SetSpeed(AI_DEFAULT_SPEED);
                break;
            case BerserkRules::Chase::Normal: kart->SetSpeed(AI_DEFAULT_SPEED); break;
        }
        co_await engine::Wait::Frame();
    }
}

// Car 3: just under the player's speed, dodging tokens and the player; chases while
// berserk, ends it within 30; its restoration lasts 2 s.
engine::Routine AICarManager::Change4th(KartRef kart, ManagerRef m) {
    // Read once at the start, so later changes to playerDefaultSpeed do not reach this routine.
    // The default 35 gives 32.5.
    const float own = m->playerDefaultSpeed - REDUCED_FACTOR;
    kart->SetSpeed(own);
    while (kart && m) {
        // Answers are checked first, so a dodge from one takes precedence over a dodge from the
        // player.
        m->AvoidGameObjectWithTag(*kart, "Answers");
        m->AvoidGameObjectWithTag(*kart, "Player");
        co_await engine::Wait::Seconds(0.5f);
        if (!kart || !m) co_return;
        kart->hasMoved = false;
        switch (BerserkRules::ChaserStep(m->BerserkModeOn, m->RestorationPhaseOn, m->Gap(*kart))) {
            case BerserkRules::Chase::Chase: kart->SetSpeed(BerserkRules::ChaseSpeed(m->Gap(*kart), R())); break;
            case BerserkRules::Chase::EndBerserk:
                m->BerserkModeOn = false;
                m->RestorationPhaseOn = true;
                break;
            case BerserkRules::Chase::Restore:
                kart->SetSpeed(BerserkRules::kRestorationSpeed);
                co_await engine::Wait::Seconds(2.0f);
                if (!kart || !m) co_return;
                m->RestorationPhaseOn = false;
                // Goes back to this kart's own pace, not to AI_DEFAULT_SPEED as in Change5th.
                kart->SetSpeed(own);
                break;
            case BerserkRules::Chase::Normal: kart->SetSpeed(own); break;
        }
        co_await engine::Wait::Frame();
    }
}

// Car 7: just under the player's speed, steering into the player's lane unless the player
// is right behind; chases while berserk and ends it within 30; restoration lasts 2 s.
engine::Routine AICarManager::Change3rd(KartRef kart, ManagerRef m) {
    const float own = m->playerDefaultSpeed - REDUCED_FACTOR;
    kart->SetSpeed(own);
    while (kart && m) {
        // The casts drop the fraction so that lanes compare as whole numbers: 7.5 becomes 7 and
        // -7.5 becomes -7. An unset view counts as the middle lane.
        const int playerLane = static_cast<int>(m->playerLaneX ? m->playerLaneX() : 0.0f);
        const int kartLane = static_cast<int>(kart->targetX);
        const auto step = BerserkRules::ChaserStep(m->BerserkModeOn, m->RestorationPhaseOn, m->Gap(*kart));
        // Berserk mode is handled frame by frame, without the half-second pauses below, and the
        // continue skips all steering.
        if (m->BerserkModeOn) {
            if (step == BerserkRules::Chase::EndBerserk) {
                m->BerserkModeOn = false;
                m->RestorationPhaseOn = true;
            } else {
                kart->SetSpeed(BerserkRules::ChaseSpeed(m->Gap(*kart), R()));
            }
            co_await engine::Wait::Frame();
            continue;
        }
        // Reached only with berserk mode off; the flag is cleared after the hold, and the kart
        // then resumes its own speed and its steering.
        if (m->RestorationPhaseOn) {
            kart->SetSpeed(BerserkRules::kRestorationSpeed);
            co_await engine::Wait::Seconds(2.0f);
            if (!kart || !m) co_return;
            m->RestorationPhaseOn = false;
        }
        kart->SetSpeed(own);
        // Sampled once per cycle, so both blocks below act on the same answer even though the
        // first one waits in between.
        const bool behind = m->CheckIsPlayerBehind(*kart);
        if (!behind && playerLane != kartLane) {
            co_await engine::Wait::Seconds(0.3f);
            if (!kart || !m) co_return;
            // One lane per cycle: a kart at -7 with the player at 7 asks for right, reaches the
            // middle, and asks again next time round.
            kart->direction = kartLane < playerLane ? 1 : -1;
            co_await engine::Wait::Seconds(0.5f);
            if (!kart || !m) co_return;
        }
        if (!behind) {
            m->AvoidGameObjectWithTag(*kart, "Player");
            co_await engine::Wait::Seconds(0.5f);
            if (!kart || !m) co_return;
            kart->hasMoved = false;
        }
        // Lowered here as well, because AvoidGameObjectWithTag is skipped when the player is
        // behind and the next request would otherwise be refused.
        kart->isLeftPressed = false;
        kart->isRightPressed = false;
        co_await engine::Wait::Frame();
        co_await engine::Wait::Frame();
    }
}

// Car 5: a burst and a cruise above the player's speed; waits for a player far behind;
// chases while berserk from 30 on, else holds 40 for 2 s (the modes left as they are).
engine::Routine AICarManager::Change2nd(KartRef kart, ManagerRef m) {
    const float p = m->playerDefaultSpeed;
    while (kart && m) {
        m->AvoidGameObjectWithTag(*kart, "Player");
        co_await engine::Wait::Seconds(0.5f);
        if (!kart || !m) co_return;
        kart->hasMoved = false;
        // One reading serves both the decision and the chase speed, so the two cannot disagree.
        const float gap = m->Gap(*kart);
        if (m->BerserkModeOn) {
            if (BerserkRules::SecondChases(gap)) {
                kart->SetSpeed(BerserkRules::ChaseSpeed(gap, R()));
            } else {
                kart->SetSpeed(BerserkRules::kRestorationSpeed);
                // No test is needed after this wait, because the loop condition checks both
                // references before they are used again.
                co_await engine::Wait::Seconds(2.0f);
            }
        } else if (BerserkRules::PlayerFarBehind(kart->transform()->position().z, m->rigZ ? m->rigZ() : 0.0f)) {
            // With the default 35 this is 33.75, slightly slower than the player, held for 3 s
            // before the gap is judged again.
            kart->SetSpeed(p - REDUCED_FACTOR / 2.0f);
            co_await engine::Wait::Seconds(3.0f);
        } else {
            kart->direction = AnyLane();
            // With the default 35 the burst runs at 40.625 for 3 s and the cruise at 35.625 for
            // another 3 s.
            kart->SetSpeed(p + 5.625f);
            co_await engine::Wait::Seconds(3.0f);
            if (!kart || !m) co_return;
            kart->SetSpeed(p + 0.625f);
            co_await engine::Wait::Seconds(3.0f);
        }
        co_await engine::Wait::Frame();
    }
}

// Car 6, the leader: starts berserk mode when the player leads it by far in 1st place and
// ends it when neither that nor a player far behind holds.
engine::Routine AICarManager::Change1st(KartRef kart, ManagerRef m) {
    const float p = m->playerDefaultSpeed;
    while (kart && m) {
        m->AvoidGameObjectWithTag(*kart, "Player");
        co_await engine::Wait::Seconds(0.5f);
        if (!kart || !m) co_return;
        kart->hasMoved = false;
        // An unset view counts as 8, the last place, so it is never mistaken for the lead.
        const int place = m->playerPlace ? m->playerPlace() : 8;
        switch (BerserkRules::LeaderStep(kart->transform()->position().z, m->rigZ ? m->rigZ() : 0.0f, place)) {
            case BerserkRules::Lead::FallBack:
                kart->SetSpeed(p - REDUCED_FACTOR / 2.0f);
                co_await engine::Wait::Seconds(3.0f);
                break;
            case BerserkRules::Lead::StartBerserk:
                // The one place in these routines that raises the flag; it is set again each cycle
                // while the condition lasts, and the other routines pick it up on their next
                // check.
                m->BerserkModeOn = true;
                kart->SetSpeed(BerserkRules::kRestorationSpeed);
                break;
            case BerserkRules::Lead::Cruise:
                // The wait comes before the flag is lowered, so berserk mode outlasts its cause by
                // 3 s.
                co_await engine::Wait::Seconds(3.0f);
                if (!kart || !m) co_return;
                m->BerserkModeOn = false;
                kart->direction = AnyLane();
                // With the default 35 this gives 41.25, then 36.25. The positions are not judged
                // again until all three waits, 9 s in total, are over.
                kart->SetSpeed(p + 6.25f);
                co_await engine::Wait::Seconds(3.0f);
                if (!kart || !m) co_return;
                kart->SetSpeed(p + 1.25f);
                co_await engine::Wait::Seconds(3.0f);
                break;
        }
        co_await engine::Wait::Frame();
    }
}

}  // namespace ZeltorKorvo::Kartlane
