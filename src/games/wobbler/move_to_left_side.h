#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace ZeltorKorvo::Wobbler {

// Scrolls a ground or background layer left on the dispatcher's step and wraps it
// around, so that two copies side by side scroll without end.
class MoveToLeftSide : public engine::Component {
public:
    float speedMove = 1.0f;
    engine::Vector2 positionLimit{-20.0f, 0.0f};
    // The layer's width.
    float m_boundLayerSize = 10.0f;
    bool infiniteMove = true;

    void OnEnable() override;
    void OnDisable() override;
    void ZeltorUpdate();
};

}  // namespace ZeltorKorvo::Wobbler
