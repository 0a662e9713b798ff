#pragma once

#include <cstdint>
#include <vector>

namespace ZeltorKorvo::Kartlane {

class AIController;
class GameManager;

// Who touches whom on the track: the player's kart and the tokens (collected), the
// player's kart and a computer kart, and two computer karts. A contact acts once when it
// begins; the karts must part before the same two act again.
class RaceContacts {
public:
    // The player's kart against the tokens and the computer karts.
    void StepPlayer(GameManager& m);
    // Contacts between computer karts: who spins out is decided from the receiving one.
    void StepKarts(const std::vector<AIController*>& karts);

private:
    // One bit per pair of computer karts touching now.
    std::uint64_t kartContacts_ = 0;
};

}  // namespace ZeltorKorvo::Kartlane
