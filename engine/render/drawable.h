#pragma once

#include "engine/core/component.h"
#include "engine/math/bounds.h"

namespace engine {

class Camera;
namespace render {
class FramePass;
}

// Base of the components cameras draw in the scene (sprites, meshes). Each frame's pass
// works out whether any camera sees the drawable's bounds; when that changes, the object
// gets the message "OnBecameVisible" or "OnBecameInvisible" (handlers registered with
// Component::RegisterMessage), after the frame has been drawn.
class Drawable : public Component {
public:
    // Higher draws in front among sprites and particles (then the farther first).
    int sortingOrder = 0;

    // Seen by a camera in the last frame drawn.
    bool isVisible() const { return visible_; }
    // The world-space box around what is drawn.
    virtual Bounds bounds() const = 0;

    void OnDisable() override;

private:
    friend class render::FramePass;
    bool visible_ = false;
    bool seenThisFrame_ = false;
};

}  // namespace engine
