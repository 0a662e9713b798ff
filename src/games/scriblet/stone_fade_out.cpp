/*
 * Reports a rock hit when the bee's collider enters a stone's trigger, unless takesScore is off or
 * the collider is null or tagged otherwise.
 */
#include "src/games/scriblet/stone_fade_out.h"

#include "engine/physics/collider2d.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/shell/game_events.h"

namespace ZeltorKorvo::Scriblet {

void StoneFadeOut::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !other->CompareTag(Seed2Flower::kBeeTag) || !takesScore) return;
    GameEvents::RockHit();
}

}  // namespace ZeltorKorvo::Scriblet
