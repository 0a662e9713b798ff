/*
 * Converts object types to their names and back. Parsing compares against ToString's own output,
 * so the two directions cannot drift apart.
 */
#include "src/games/scriblet/level_object_type.h"

#include <array>

namespace ZeltorKorvo::Scriblet {

namespace {
// A new member must be added here as well as to the switch, or ParseLevelObjectType will not find
// it.
constexpr std::array<LevelObjectType, 4> kAll = {LevelObjectType::SEED, LevelObjectType::STONE, LevelObjectType::ARROW,
                                                 LevelObjectType::PlayerBee};
}

std::string ToString(LevelObjectType type) {
    switch (type) {
        case LevelObjectType::SEED: return "SEED";
        case LevelObjectType::STONE: return "STONE";
        case LevelObjectType::ARROW: return "ARROW";
        case LevelObjectType::PlayerBee: return "PlayerBee";
    }
    // Reached by values outside the enum: a cast 7 gives "LevelObjectType(7)".
    return "LevelObjectType(" + std::to_string(static_cast<int>(type)) + ")";
}

void PrintTo(LevelObjectType type, std::ostream* os) { *os << ToString(type); }

std::optional<LevelObjectType> ParseLevelObjectType(const std::string& name) {
    for (LevelObjectType type : kAll) {
        if (ToString(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace ZeltorKorvo::Scriblet
