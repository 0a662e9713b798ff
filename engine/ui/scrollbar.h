#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine::ui {

class RectTransform;

// A bar whose handle covers `size` of its length at `value` (0..1). Dragging the handle
// or setting the value raises onValueChanged when it changes. A scroll rect drives it.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    using Direction = Slider::Direction;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    // Clamped to [0, 1].
    void SetSize(float v);
    // 0 or 1: continuous; otherwise the value snaps to that many steps.
    int numberOfSteps = 0;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0.0f;
    float size_ = 0.2f;
    Vector2 offset_;
};

}  // namespace engine::ui
