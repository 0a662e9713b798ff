/*
 * Picks the next step of a computer kart's routine from the modes, positions and place passed in.
 * Nothing is stored here, so the caller has to carry out the mode changes that a result names.
 */
#include "src/games/kartlane/berserk_rules.h"

namespace ZeltorKorvo::Kartlane {

BerserkRules::Chase BerserkRules::ChaserStep(bool berserk, bool restoration, float gap) {
    // Berserk is tested first and wins when both modes are set. A gap of exactly 30 still chases;
    // 29.9 ends berserk.
    if (berserk) return gap < kRestorationDistance ? Chase::EndBerserk : Chase::Chase;
    if (restoration) return Chase::Restore;
    return Chase::Normal;
}

BerserkRules::Lead BerserkRules::LeaderStep(float kartZ, float rigZ, int playerPlace) {
    if (PlayerFarBehind(kartZ, rigZ)) return Lead::FallBack;
    // The gap is turned round here: a rig at 125 and a kart at 100 give 25, above 20, so a player
    // in 1st place starts berserk and one in 2nd gives Cruise.
    if (PlayerFarAhead(rigZ - kartZ) && playerPlace == 1) return Lead::StartBerserk;
    return Lead::Cruise;
}

std::string ToString(BerserkRules::Chase chase) {
    switch (chase) {
        case BerserkRules::Chase::Chase: return "Chase";
        case BerserkRules::Chase::EndBerserk: return "EndBerserk";
        case BerserkRules::Chase::Restore: return "Restore";
        case BerserkRules::Chase::Normal: return "Normal";
    }
    return "?";
}

std::string ToString(BerserkRules::Lead lead) {
    switch (lead) {
        case BerserkRules::Lead::FallBack: return "FallBack";
        case BerserkRules::Lead::StartBerserk: return "StartBerserk";
        case BerserkRules::Lead::Cruise: return "Cruise";
    }
    return "?";
}

}  // namespace ZeltorKorvo::Kartlane
