/*
 * Ages the burst and, in one pass over the children, pushes each away from the local origin and
 * sets its sprite's alpha. With a life of 1, an age of 0.25 gives alpha 0.75.
 */
#include "src/games/letterhive/particle_burst.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Letterhive {

void ParticleBurst::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    const float alpha = std::clamp(1.0f - age_ / life, 0.0f, 1.0f);
    std::size_t index = 0;
    for (engine::Transform* child : transform()->children()) {
        const engine::Vector3 p = child->localPosition();
        const float length = p.Magnitude();
        // Dividing by the length gives all children the same speed whatever their distance; one at
        // the centre has no direction and stays there.
        if (length > 1e-4f) child->SetLocalPosition(p + p * (speed * dt / length));
        if (index >= sparkles_.size()) sparkles_.resize(index + 1);
        if (auto* sprite = sparkles_[index++].Of(child->gameObject())) sprite->color.a = alpha;
    }
}

}  // namespace ZeltorKorvo::Letterhive
