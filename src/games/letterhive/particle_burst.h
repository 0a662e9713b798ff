#pragma once

#include "engine/core/component.h"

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
};

}  // namespace ZeltorKorvo::Letterhive
