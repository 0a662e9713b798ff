/*
 * Pure functions that compute results from their arguments alone, with no stored state.
 * RaceContacts feeds positions and key flags into the two contact functions and carries out the
 * outcome they return; both test in a fixed order, and the first match wins.
 */
#include "src/games/kartlane/race_rules.h"

namespace ZeltorKorvo::Kartlane {

// With the player at 50 and karts at 60, 50 and 40, only the first is ahead, so the place is 2.
int RaceRules::PolePosition(float playerZ, const std::vector<float>& aiZ) {
    int place = 1;
    for (float z : aiZ) {
        if (z > playerZ) ++place;
    }
    return place;
}

int RaceRules::PlaceBonus(int place) {
    switch (place) {
        case 1: return 100;
        case 2: return 90;
        case 3: return 80;
        default: return 70;
    }
}

std::string RaceRules::PlaceText(int place) {
    switch (place) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(place) + "th";
    }
}

// Kart 1 starts at z = 42.5, kart 2 at 165, kart 3 at 240 and kart 4 at 155, so a higher number
// does not always mean farther ahead.
engine::Vector3 RaceRules::GridOffset(int n) {
    const float f = static_cast<float>(n);
    switch (n % 3) {
        case 1: return {-7.5f, 0.0f, 37.5f * f + 5.0f};
        case 2: return {7.5f, 0.0f, 75.0f * f + 15.0f};
        default: return {0.0f, 0.0f, 75.0f * f + 15.0f};
    }
}

int RaceRules::BehaviorFor(int carNumber) {
    // Entry 0 only fills the table, because karts count from 1: kart 2 gets routine 3. Numbers
    // outside 1 to 7 get 0.
    static const int kBehavior[] = {0, 1, 3, 4, 2, 6, 7, 5};
    return carNumber >= 1 && carNumber <= 7 ? kBehavior[carNumber] : 0;
}

RaceRules::Contact RaceRules::PlayerContact(bool boosting, float rigZ, float kartZ, bool leftPressed, bool rightPressed) {
    const float h = kCapsuleRadius / 2.0f;
    // Boosting is tested first and so overrides position. Half the capsule radius, 6 units, is the
    // lead needed to count as ahead.
    if (boosting) return Contact::KnockAside;
    if (kartZ > rigZ + h) return Contact::PlayerSpins;
    if (rigZ > kartZ + h) return Contact::KartSpins;
    if (leftPressed) return Contact::PlayerDodgesRight;
    if (rightPressed) return Contact::PlayerDodgesLeft;
    return Contact::KartBounces;
}

RaceRules::KartContact RaceRules::BetweenKarts(float thisZ, float otherZ, float thisX, float thisPrevX) {
    const float h = kCapsuleRadius / 2.0f;
    if (otherZ > thisZ + h) return KartContact::ThisSpins;
    if (thisZ > otherZ + h) return KartContact::OtherSpins;
    // Exact equality is meant here: an x unchanged since prevX shows the kart was not moving
    // sideways, and then neither reacts.
    if (thisX == thisPrevX) return KartContact::Nothing;
    return KartContact::ThisReversesOtherSpins;
}

}  // namespace ZeltorKorvo::Kartlane
