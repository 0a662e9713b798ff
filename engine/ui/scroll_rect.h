#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_interfaces.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

// Lets the pointer move `content` inside `viewport` (its own rectangle when none).
// Dragging moves the content with the pointer; Elastic lets it go past the edges with a
// rubber-band resistance and brings it back after the release over about `elasticity`
// seconds; Clamped stops it at the edges; Unrestricted lets it go anywhere. With inertia the
// content keeps the release speed and slows by decelerationRate per second (0.135: to
// 13.5 % after one second) until it is below 1 unit/s. Movement uses real (unscaled) time
// and runs in LateUpdate. normalizedPosition is 0..1 per axis (vertical 1 = top,
// horizontal 0 = left) and goes past that range while over-scrolled; onValueChanged is
// raised with it after every frame in which the content or the view moved.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Signal<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The view's rectangle (viewport or own).
    RectTransform* viewRect() const;
    // Bounds of the view and of the content in the view's local space (the content's is
    // at least the view's size).
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars();
    void UpdatePrevData();
    void OnScrollbarValue(int axis, float value);
    static float RubberDelta(float overStretching, float viewSize);

    mutable Rect viewBounds_;
    mutable Rect contentBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    bool hasPrev_ = false;
    // Listeners on the scrollbars, added while enabled.
    Ref<Scrollbar> listenedH_;
    Ref<Scrollbar> listenedV_;
    std::uint64_t tokenH_ = 0;
    std::uint64_t tokenV_ = 0;
    bool updatingScrollbars_ = false;
};

std::string ToString(ScrollRect::MovementType value);
void PrintTo(ScrollRect::MovementType value, std::ostream* os);

}  // namespace engine::ui
