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
        if (length > 1e-4f) child->SetLocalPosition(p + p * (speed * dt / length));
        if (auto* sprite = SpriteOf(index++, child)) sprite->color.a = alpha;
    }
}

engine::SpriteRenderer* ParticleBurst::SpriteOf(std::size_t index, engine::Transform* child) {
    if (index >= sparkles_.size()) sparkles_.resize(index + 1);
    Sparkle& sparkle = sparkles_[index];
    if (sparkle.child != child || !sparkle.sprite || sparkle.sprite->destroyPending()) {
        sparkle.child = child;
        sparkle.sprite = engine::Ref<engine::SpriteRenderer>(child->gameObject()->GetComponent<engine::SpriteRenderer>());
    }
    return sparkle.sprite.Get();
}

}  // namespace ZeltorKorvo::Letterhive
