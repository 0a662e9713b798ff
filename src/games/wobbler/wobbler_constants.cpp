/*
 * Turns the two enums into text. A known value gives its enumerator's name; any other number falls
 * out of the switch and is written with the type's name, as in PowerupState(7), so a bad value
 * stays readable in output.
 */
#include "src/games/wobbler/wobbler_constants.h"

namespace ZeltorKorvo::Wobbler {

std::string ToString(PowerupState state) {
    switch (state) {
        case PowerupState::kNormal: return "kNormal";
        case PowerupState::kPowerup: return "kPowerup";
        case PowerupState::kInvalid: return "kInvalid";
    }
    return "PowerupState(" + std::to_string(static_cast<int>(state)) + ")";
}

void PrintTo(PowerupState state, std::ostream* os) { *os << ToString(state); }

std::string ToString(BossType type) {
    switch (type) {
        case BossType::Ploddoc: return "Ploddoc";
        case BossType::Gruffwick: return "Gruffwick";
        case BossType::Vexaroo: return "Vexaroo";
    }
    return "BossType(" + std::to_string(static_cast<int>(type)) + ")";
}

void PrintTo(BossType type, std::ostream* os) { *os << ToString(type); }

}  // namespace ZeltorKorvo::Wobbler
