#pragma once

#include <ostream>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

// A value between minValue and maxValue picked by pressing or dragging along the
// control. The fill rectangle grows to the value and the handle sits at it. Setting the
// value (from code or by the pointer) raises onValueChanged when it changes.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Signal<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

std::string ToString(Slider::Direction value);
void PrintTo(Slider::Direction value, std::ostream* os);

}  // namespace engine::ui
