#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

// Pointer hit tests over the enabled root canvases, front to back: canvases by
// descending sort order (equal orders: the one enabled later first), inside a canvas the
// graphics drawn last first. A graphic is hit when it is enabled with raycastTarget set,
// the point lies in its rectangle, every Mask and RectMask2D above it contains the point,
// and every CanvasGroup above it blocks raycasts.
class GraphicRaycaster {
public:
    // Every hit, front first.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);
    // The front hit (isValid() false when nothing is hit).
    static RaycastResult RaycastFirst(const Vector2& screenPoint);
    // Whether `graphic` would be hit at the point (ignoring what lies in front of it).
    static bool IsHit(Graphic* graphic, const Vector2& screenPoint);
    // Whether a pointer at the centre of the object's rectangle would reach it: the front hit
    // there is the object or one of its children. False for an inactive object, one hidden
    // by its canvas group or a mask, and one behind an overlay. The keyboard reaches only
    // what the pointer can.
    static bool Reaches(GameObject* target);

private:
    static bool Scan(const Vector2& screenPoint, std::vector<RaycastResult>* all, RaycastResult* first);
};

}  // namespace engine::ui
