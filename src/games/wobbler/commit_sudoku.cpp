/*
 * Destroys the whole object this component sits on, not just the component.
 */
#include "src/games/wobbler/commit_sudoku.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo::Wobbler {

void CommitSudoku::DeathByDestruction() { engine::Object::Destroy(gameObject()); }

}  // namespace ZeltorKorvo::Wobbler
