/*
 * Hands the delayed removal to the engine once, at start.
 */
#include "src/games/gulpfin/destruction_self.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Gulpfin {

void DestructionSelf::Start() { engine::Object::Destroy(gameObject(), kLifeSeconds); }

}  // namespace ZeltorKorvo::Gulpfin
