/*
 * Turns the renderer's visibility message into a sideways wrap of the parent object.
 */
#include "src/games/letterhive/pass_boundaries.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Letterhive {

void PassBoundaries::Awake() { RegisterMessage("OnBecameInvisible", &PassBoundaries::OnBecameInvisible); }

void PassBoundaries::OnBecameInvisible() {
    engine::Log::Info("I am now invisible");
    engine::Transform* parent = transform()->parent();
    if (parent == nullptr) return;
    engine::Vector3 p = parent->position();
    // A parent at x = 5.5 reappears at -5.5, with its height and depth unchanged.
    p.x = -p.x;
    parent->SetPosition(p);
}

}  // namespace ZeltorKorvo::Letterhive
