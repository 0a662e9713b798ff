#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine::ui {

// Clips the drawing and the pointer hits of everything below it to its own rectangle
// (the screen bounds of the object's RectTransform). Needs no graphic.
class RectMask2D : public Component {
public:
    // The rectangle in screen pixels (axis-aligned bounds of the world corners).
    Rect canvasRect() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
