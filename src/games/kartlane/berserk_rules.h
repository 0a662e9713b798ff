#pragma once

#include <string>

namespace ZeltorKorvo::Kartlane {

// The rules of the computer karts' shared modes. In berserk mode the karts chase the
// player, who leads by far; the restoration phase that follows gives the chasers a few
// seconds at a fixed speed. Gaps are the player's rig z minus the kart's z (positive when
// the player is ahead).
class BerserkRules {
public:
    static constexpr float kChallengeDistance = 50.0f;
    static constexpr float kBerserkDistance = 20.0f;
    static constexpr float kRestorationDistance = 30.0f;
    static constexpr float kMinBerserkSpeed = 38.0f;
    static constexpr float kMaxBerserkSpeed = 40.0f;
    static constexpr float kRestorationSpeed = 40.0f;

    // What a chasing routine (cars 2, 3 and 7) does on a cycle.
    enum class Chase {
        Chase,       // berserk: speed gap x r
        EndBerserk,  // berserk, but within 30: berserk ends, restoration starts
        Restore,     // restoration: speed 40 for the routine's seconds, then it ends
        Normal,      // neither mode: the routine's own speed
    };
    static Chase ChaserStep(bool berserk, bool restoration, float gap);

    // What the leader's routine (car 6) does on a cycle.
    enum class Lead {
        FallBack,      // the player is far behind: slower than the player for 3 s
        StartBerserk,  // the player leads this kart by far and holds 1st place
        Cruise,        // berserk ends; a burst and a cruise above the player's speed
    };
    static Lead LeaderStep(float kartZ, float rigZ, int playerPlace);

    // What the second's routine (car 5) does on a cycle while berserk: chase from 30 on,
    // else 40 for 2 s with the modes left as they are.
    static bool SecondChases(float gap) { return gap >= kRestorationDistance; }

    // The player is far behind a kart more than 50 ahead of the rig.
    static bool PlayerFarBehind(float kartZ, float rigZ) { return kartZ - rigZ > kChallengeDistance; }
    // The player is far ahead of a kart it leads by more than 20.
    static bool PlayerFarAhead(float gap) { return gap > kBerserkDistance; }
    // The chase speed for a gap and a draw r in [38, 40]; negative when the kart is ahead.
    static float ChaseSpeed(float gap, float r) { return gap * r; }
};

std::string ToString(BerserkRules::Chase chase);
std::string ToString(BerserkRules::Lead lead);

}  // namespace ZeltorKorvo::Kartlane
