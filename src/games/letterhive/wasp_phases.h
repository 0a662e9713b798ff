#pragma once

#include <ostream>
#include <string>

namespace ZeltorKorvo::Letterhive {

// How a wasp flies: back and forth, back once and then bouncing off every edge, hunting
// the player's bee, or hunting it faster.
enum class WaspPhases { HORIZONTAL_MOVEMENT = 1, HORIZONTAL_PINGPONG = 2, CHASE = 3, FASTER_CHASE = 4 };

inline std::string ToString(WaspPhases phase) {
    switch (phase) {
        case WaspPhases::HORIZONTAL_MOVEMENT: return "HORIZONTAL_MOVEMENT";
        case WaspPhases::HORIZONTAL_PINGPONG: return "HORIZONTAL_PINGPONG";
        case WaspPhases::CHASE: return "CHASE";
        case WaspPhases::FASTER_CHASE: return "FASTER_CHASE";
    }
    return "WaspPhases(" + std::to_string(static_cast<int>(phase)) + ")";
}
inline void PrintTo(WaspPhases phase, std::ostream* os) { *os << ToString(phase); }

}  // namespace ZeltorKorvo::Letterhive
