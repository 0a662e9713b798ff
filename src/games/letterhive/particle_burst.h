#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letterhive/kept_sprite.h"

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
    float age_ = 0.0f;
    // The sprite of each child, by the child's place.
    std::vector<KeptSprite> sparkles_;
};

}  // namespace ZeltorKorvo::Letterhive
