#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Letterhive {

// Sparkles that fly out from the centre and fade: each child moves outward along its own
// starting direction and its sprite fades out over `life` seconds.
class ParticleBurst : public engine::Component {
public:
    // World units per second.
    float speed = 2.5f;
    float life = 1.0f;

    void Update() override;

private:
    // The sprite of the `index`th child, as GetComponent finds it; looked up again only when
    // that child or its sprite changed or is being destroyed.
    engine::SpriteRenderer* SpriteOf(std::size_t index, engine::Transform* child);

    struct Sparkle {
        engine::Transform* child = nullptr;
        engine::Ref<engine::SpriteRenderer> sprite;
    };

    float age_ = 0.0f;
    std::vector<Sparkle> sparkles_;
};

}  // namespace ZeltorKorvo::Letterhive
