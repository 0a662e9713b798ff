#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace ZeltorKorvo::Scriblet {

// The objects a tracing template is built from; the member names are also the names of
// their object templates ("LevelObject/SEED") and the tags of a template's children.
enum class LevelObjectType { SEED = 0, STONE = 1, ARROW = 2, PlayerBee = 3 };

std::string ToString(LevelObjectType type);
void PrintTo(LevelObjectType type, std::ostream* os);
// The member named exactly `name` (case included); nullopt for any other text.
std::optional<LevelObjectType> ParseLevelObjectType(const std::string& name);

}  // namespace ZeltorKorvo::Scriblet
