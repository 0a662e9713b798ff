#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Gulpfin {

// Removes its own object one second (game time) after its first frame: the bubbles of
// an eaten fish.
class DestructionSelf : public engine::Component {
public:
    static constexpr float kLifeSeconds = 1.0f;
    void Start() override;
};

}  // namespace ZeltorKorvo::Gulpfin
