#include "src/games/letterhive/collision_checker.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/game_controller.h"

namespace ZeltorKorvo::Letterhive {

void CollisionChecker::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr || !gameObject()->CompareTag("Player") || !other->gameObject()->CompareTag("Follower")) return;
    if (GameController* game = GameController::Instance().Get()) game->CollideWithBee(other->gameObject());
    // Only a contact that counted is not reported again: a bee met while nothing counts (the
    // shield after the card, the end of a word) can still be collected when its letter is
    // the one wanted.
    auto* follower = other->gameObject()->GetComponent<FollowerBee>();
    if (follower != nullptr && !follower->collected && !follower->flying()) return;
    if (auto* own = GetComponent<engine::physics::Collider2D>()) engine::physics::Physics2D::IgnoreCollision(own, other);
}

}  // namespace ZeltorKorvo::Letterhive
