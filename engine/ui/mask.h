#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine::ui {

class Graphic;

// Clips the drawing and the pointer hits of everything below it to the rectangle of the
// graphic on the same object. Without a graphic it clips nothing. The clip is the
// graphic's rectangle (its screen bounds); the picture's own shape is not used.
class Mask : public Component {
public:
    // Whether the masking graphic itself is drawn.
    bool showMaskGraphic = true;

    Graphic* graphic() const;
    // True when the mask is active and has a graphic.
    bool MaskEnabled() const;
    // Whether a screen point passes the mask.
    bool IsRaycastLocationValid(const Vector2& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
