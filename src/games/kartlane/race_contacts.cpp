/*
 * Finds contacts by comparing positions on the ground plane, asks RaceRules who suffers, and
 * applies the result to the karts. Both methods react only when an overlap begins: StepPlayer
 * remembers it in each kart's `touching` flag, StepKarts in one bit per pair. Both clear that
 * memory once the two are apart, so they must keep being called for a later contact to count.
 */
#include "src/games/kartlane/race_contacts.h"

#include <cmath>
#include <cstddef>

#include "src/games/kartlane/game_manager.h"
#include "src/games/kartlane/race_rules.h"

namespace ZeltorKorvo::Kartlane {

using engine::Vector3;

void RaceContacts::StepPlayer(GameManager& m) {
    if (!m.playerKart) return;
    const Vector3 player = m.playerKart->transform()->position();
    for (auto& token : m.tokens) {
        if (token.isCollected || !token.object || !token.object->activeSelf()) continue;
        const Vector3 at = token.object->transform()->position();
        // Height plays no part in the test. CollectToken receives a reference into the list being
        // walked, so it must not add or remove tokens.
        if (std::fabs(at.x - player.x) < 3.0f && std::fabs(at.z - player.z) < 3.5f) m.CollectToken(token);
    }
    const float rigZ = m.toMoveForward ? m.toMoveForward->transform()->position().z : player.z;
    auto& kart = m.kart;
    for (auto* ai : m.AICars) {
        const Vector3 at = ai->transform()->position();
        // The box is long and narrow: under 12 units along the track but under 3.4 across. Grid
        // columns stand 7.5 apart, so karts driving in neighbouring columns do not touch.
        const bool overlap = std::fabs(at.x - player.x) < 3.4f && std::fabs(at.z - player.z) < RaceRules::kCapsuleRadius;
        if (!overlap) {
            ai->touching = false;
            continue;
        }
        if (ai->touching) continue;
        ai->touching = true;
        ai->StartProfile(RaceRules::BehaviorFor(ai->carNumber));
        bool playerSpins = false;
        // With the rig at z = 100, a kart at 107 is more than 6 ahead and the player spins; one at
        // 104 counts as side by side, and the pressed keys decide.
        switch (RaceRules::PlayerContact(kart.isBoost, rigZ, at.z, m.isLeftPressed, m.isRightPressed)) {
            case RaceRules::Contact::KnockAside:
                ai->BoostShift(player.x);
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::PlayerSpins:
                playerSpins = true;
                break;
            case RaceRules::Contact::KartSpins:
                if (kart.isWrong) kart.ForceStandardSpeed();
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::PlayerDodgesRight:
                kart.ShiftTo(1);
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::PlayerDodgesLeft:
                kart.ShiftTo(-1);
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::KartBounces:
                ai->ForceShift();
                playerSpins = true;
                break;
        }
        // Two outcomes make the player spin, so the slowdown and its sound are handled once after
        // the switch.
        if (playerSpins) {
            kart.StartSlowDown();
            if (m.audio) m.audio->PlaySpinout();
        }
        if (m.audio) m.audio->PlayCarHit();
    }
}

// Each pair is visited once, with the earlier kart in the list as `self`; the rules are not
// symmetric, so the list's order affects side-by-side contacts.
void RaceContacts::StepKarts(const std::vector<AIController*>& karts) {
    for (std::size_t i = 0; i < karts.size(); ++i) {
        for (std::size_t j = i + 1; j < karts.size(); ++j) {
            AIController* self = karts[i];
            AIController* other = karts[j];
            const Vector3 a = self->transform()->position();
            const Vector3 b = other->transform()->position();
            // Pair (2, 5) uses bit 2 * 8 + 5 = 21. Bits stay distinct for up to eight karts, and
            // the list must keep its order between calls because a bit stands for positions in it,
            // not for the karts themselves.
            const std::uint64_t bit = std::uint64_t{1} << (i * 8 + j);
            const bool overlap = std::fabs(a.x - b.x) < 3.4f && std::fabs(a.z - b.z) < RaceRules::kCapsuleRadius;
            if (!overlap) {
                kartContacts_ &= ~bit;
                continue;
            }
            if ((kartContacts_ & bit) != 0) continue;
            kartContacts_ |= bit;
            switch (RaceRules::BetweenKarts(a.z, b.z, a.x, self->prevX)) {
                case RaceRules::KartContact::ThisSpins:
                    self->StartSlowDown();
                    break;
                case RaceRules::KartContact::OtherSpins:
                    // The kart in front is released from a spin it was already in, and the one
                    // that ran into it from behind spins instead.
                    if (self->isSpinout) self->StopSlowDown();
                    other->StartSlowDown();
                    break;
                case RaceRules::KartContact::Nothing:
                    break;
                case RaceRules::KartContact::ThisReversesOtherSpins:
                    self->ForceShift();
                    other->StartSlowDown();
                    break;
            }
        }
    }
}

}  // namespace ZeltorKorvo::Kartlane
