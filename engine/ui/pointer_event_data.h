#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/base_event_data.h"

namespace engine::ui {

class Graphic;

// One graphic a pointer hit, with the screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    // Canvas sort order and place in draw order (higher is in front).
    int sortingOrder = 0;
    int depth = 0;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left, Right, Middle };
std::string ToString(InputButton button);
void PrintTo(InputButton button, std::ostream* os);

// The state of one pointer (the mouse, or one touch) as the event system tracks it from
// press to release. Screen positions are pixels from the bottom-left.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // -1 the left mouse button, otherwise the touch's finger id.
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    // The object under the pointer, the one that took the press (a down or click
    // handler), the object hit at the press, the drag target.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects between pointerEnter and the root that got an enter event.
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine::ui
