#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace ZeltorKorvo::Kartlane {

// The race's rules that need no scene: the place, its bonus and text, the question tallies,
// the starting grid of the computer karts and who spins out on a contact.
class RaceRules {
public:
    static constexpr int kRequiredCorrect = 5;
    static constexpr float kCapsuleRadius = 12.0f;

    // 1 plus the karts strictly ahead; a kart level with the player is not ahead.
    static int PolePosition(float playerZ, const std::vector<float>& aiZ);
    static int PlaceBonus(int place);
    static std::string PlaceText(int place);
    // Whether a leg's tally counts its question.
    static bool Counted(int tally) { return tally >= kRequiredCorrect; }
    // Offset from the rig of computer kart n (1 to 7).
    static engine::Vector3 GridOffset(int n);
    // The profile routine number a contact with kart "CarAI_<n>" starts.
    static int BehaviorFor(int carNumber);

    enum class Contact {
        KnockAside,       // the player boosts: the kart goes two lanes aside and spins
        PlayerSpins,      // the player rammed the kart from behind
        KartSpins,        // the kart rammed the player: the player's spin ends, the kart spins
        PlayerDodgesRight,  // side by side while steering left: the player is pushed right
        PlayerDodgesLeft,
        KartBounces,      // side by side, not steering: the kart reverses, the player spins
    };
    static Contact PlayerContact(bool boosting, float rigZ, float kartZ, bool leftPressed, bool rightPressed);

    enum class KartContact { ThisSpins, OtherSpins, Nothing, ThisReversesOtherSpins };
    // Between two computer karts, seen from the receiving one.
    static KartContact BetweenKarts(float thisZ, float otherZ, float thisX, float thisPrevX);
};

}  // namespace ZeltorKorvo::Kartlane
