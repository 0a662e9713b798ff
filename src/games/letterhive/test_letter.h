#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Letterhive {

// Shows the sprite of `letter` (looked up by name) on its renderer when it starts.
class TestLetter : public engine::Component {
public:
    std::string letter;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Start() override;
};

}  // namespace ZeltorKorvo::Letterhive
