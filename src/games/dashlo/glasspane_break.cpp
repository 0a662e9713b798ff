/*
 * Swaps an intact pane for its broken pieces: the pieces are hidden at the start, and a collision
 * with an object that has children shows them.
 */
#include "src/games/dashlo/glasspane_break.h"

namespace ZeltorKorvo::Dashlo {

void GlasspaneBreak::Start() {
    if (glasspaneShattered) glasspaneShattered->SetActive(false);
}

bool GlasspaneBreak::Breaks(const engine::GameObject* other) {
    return other != nullptr && other->transform()->childCount() > 0;
}

void GlasspaneBreak::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (!Breaks(collision.gameObject)) return;
    gameObject()->SetActive(false);
    if (glasspaneShattered) glasspaneShattered->SetActive(true);
}

}  // namespace ZeltorKorvo::Dashlo
