#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace ZeltorKorvo::Tickrush {

// Publishes the visible play area in world units, taken from its own rectangle.
class CanvasUtility : public engine::Component {
public:
    static inline engine::Rect screenRect;

    void Start() override { Refresh(); }
    // The canvas may be laid out or rescaled after the start.
    void LateUpdate() override { Refresh(); }
    void Refresh();
};

}  // namespace ZeltorKorvo::Tickrush
