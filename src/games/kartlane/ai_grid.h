#pragma once

#include <string>

namespace ZeltorKorvo::Kartlane {

class AIController;
class GameManager;

// The computer karts on the grid: made when the customisation ends, each with a number,
// colour and eyes of its own where the lists allow, and given their view of the race
// through the manager's AICarManager.
class AIGrid {
public:
    // Replaces the manager's computer karts with seven new ones on the grid behind the rig
    // and dresses the intro scene's karts like them.
    static void Spawn(GameManager& m);
    // The minimap's markers in the karts' colours, the player's first.
    static void PaintMarkers(GameManager& m);
    // Gives the karts' routines their view of the race.
    static void Wire(GameManager& m);
    // The tag of the nearest thing in the kart's lane within `distance` ahead or behind it:
    // "Player", "AICar", "Answers", or empty.
    static std::string FirstInLane(const GameManager& m, const AIController& kart, float distance, bool ahead);
};

}  // namespace ZeltorKorvo::Kartlane
