/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Pointer input becomes a 0..1 position along the slide axis, then goes through the same setter as
 * values from code, which clamps, stores, redraws and lastly notifies. Enabling clamps the value
 * again without notifying.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The bounds are sorted first because std::clamp needs lo <= hi, so a range with min above max
// still works.
float Slider::ClampValue(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

float Slider::value() const { return wholeNumbers_ ? std::nearbyint(value_) : value_; }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even after Set, which returns early when the value is unchanged: with value 5,
    // raising the maximum from 10 to 20 moves the handle from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// With RightToLeft and n = 0.25 the fill spans anchors 0.75 to 1 and the handle sits at 0.75; the
// other axis stays stretched from 0 to 1.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo = Vector2::Zero(), hi = Vector2::One();
        if (reverse()) {
            lo[a] = 1.0f - n;
        } else {
            hi[a] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo = Vector2::Zero(), hi = Vector2::One();
        float pos = reverse() ? 1.0f - n : n;
        lo[a] = hi[a] = pos;
        handle->SetAnchors(lo, hi);
    }
}

// Measures along the handle's parent, else the fill's parent, else the slider's own rectangle. An
// area without length is ignored, as it would divide by zero.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area) {
        if (RectTransform* f = fillRect.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    }
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Rect r = area->rect();
    int a = axis();
    if (r.Size()[a] <= 0.0f) return;
    Vector2 local = area->ScreenToLocalPoint(eventData.position);
    float n = std::clamp((local[a] - r.Position()[a]) / r.Size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reverse() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pointer on the press itself, before any drag.
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

std::string ToString(Slider::Direction value) {
    switch (value) {
        case Slider::Direction::LeftToRight: return "LeftToRight";
        case Slider::Direction::RightToLeft: return "RightToLeft";
        case Slider::Direction::BottomToTop: return "BottomToTop";
        case Slider::Direction::TopToBottom: return "TopToBottom";
    }
    return "Direction(?)";
}
void PrintTo(Slider::Direction value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
