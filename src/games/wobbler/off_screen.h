#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Wobbler {

// Draws its object's sprite only while it meets the main camera's view. The far
// background layer ("Layer 3") is never switched back on by it.
class OffScreen : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace ZeltorKorvo::Wobbler
