/*
 * Moves the child pieces every frame while shown, and hides the object when the time is up, which
 * also ends the updates.
 */
#include "src/games/dashlo/shard_flight.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Dashlo {

void ShardFlight::OnEnable() {
    elapsed_ = 0.0f;
    const auto pieces = transform()->children();
    // The first showing records where the pieces stand; later ones put them back there.
    if (start_.empty()) {
        for (auto* piece : pieces) start_.push_back(piece->localPosition());
        return;
    }
    for (std::size_t i = 0; i < pieces.size() && i < start_.size(); ++i) pieces[i]->SetLocalPosition(start_[i]);
}

void ShardFlight::Update() {
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    for (auto* piece : transform()->children()) {
        const auto p = piece->localPosition();
        // Sideways motion grows with the distance from the centre: with dt 0.02, x 2 becomes 2.06,
        // while a centred piece only moves forwards.
        piece->SetLocalPosition({p.x * (1.0f + dt * 1.5f), p.y * (1.0f + dt * 1.5f), p.z + dt * 6.0f});
    }
    if (elapsed_ > kSeconds) gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Dashlo
