/*
 * Scrolls a content rectangle inside a view by pointer drag, wheel, scrollbar or code.
 * UpdateBounds measures both rectangles in the view's local space and caches them; CalculateOffset
 * works from that cache, so a measurement has to come first. Drag and wheel events place the
 * content directly, while LateUpdate does the spring, the inertia and the speed measured during a
 * drag, then updates the scrollbars and raises onValueChanged if anything differs from the last
 * recorded frame. Scrollbars report back through OnScrollbarValue, which ends in
 * SetNormalizedPosition.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// One step of a critically damped spring, with e approximating exp(-x). With smoothTime 0.1 and dt
// 0.02, omega is 20, x 0.4 and e about 0.67, so from rest 10 units away the first step covers
// about 0.6. dt must be above zero, which LateUpdate checks.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target ends on it, and the speed becomes zero.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Const because the getters call it, hence the mutable caches. Without a view the old values stay;
// without content its bounds are empty.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = Rect();
        return;
    }
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 hi = -lo;
    for (const auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 excess = viewBounds_.Size() - size;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // Example: view height 100, content height 40, pivot y 1: the centre moves down by 60 *
        // 0.5 = 30 and the size becomes 100, so the top edge stays where it was.
        if (excess[a] > 0.0f) {
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.Size()[a];
        }
    }
    contentBounds_ = Rect(centre - size * 0.5f, size);
}

Rect ScrollRect::viewBounds() const {
    UpdateBounds();
    return viewBounds_;
}

Rect ScrollRect::contentBounds() const {
    UpdateBounds();
    return contentBounds_;
}

// Returns the move that would close a gap at an edge after the content shifts by delta. View 0 to
// 100, content -50 to 150 and delta.x 70 leave a gap of 20 on the left, so the result is -20. With
// content set, its bounds are at least the view's size, so both sides cannot have a gap at once.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.Min(), max = contentBounds_.Max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.XMax() - max.x;
        float minOffset = viewBounds_.XMin() - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.YMax() - max.y;
        float minOffset = viewBounds_.YMin() - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Grows with the overstretch but levels off towards viewSize and keeps the sign: 100 past the edge
// of a 100-wide view gives about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A locked axis keeps its position whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // OnDrag works from these two start points instead of adding up steps, so content held back at
    // an edge follows again once the pointer returns.
    pointerStartLocal_ = viewRect()->ScreenToLocalPoint(eventData.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // velocity_ is kept, so LateUpdate can carry the release speed on.
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local = viewRect()->ScreenToLocalPoint(eventData.position);
    UpdateBounds();
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // The full correction puts the content on the edge; Elastic then gives part of it back, so a
    // pull of 100 past the edge shows as about 35.5 in a view of 100.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    UiSystem::UpdateCanvases();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // With one axis enabled the larger wheel component drives it, so sideways scrolling also
        // moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Makes the spring in LateUpdate three times slower for this frame; LateUpdate clears it.
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content->anchoredPosition();
    // Wheel steps move by scrollSensitivity units each; up moves the content down.
    position += delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (dt > 0.0f && !dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                float smoothTime = elasticity;
                if (scrolling_) smoothTime *= 3.0f;
                position[a] = SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed,
                                         smoothTime, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135,
                // half a second leaves about 37 % of the speed however many frames it took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the measured speed, by 0.2 at dt 0.02, so that one uneven frame does not
        // decide the release speed; the cap stops overshoot on long frames.
        velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars();
        // The first pass after enabling only sets the scrollbars and records the state, without an
        // event.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars() {
    // While set, OnScrollbarValue ignores callbacks, so writing the bars cannot move the content.
    updatingScrollbars_ = true;
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        h->SetSize(contentBounds_.width > 0 ? std::clamp(viewBounds_.width / contentBounds_.width, 0.0f, 1.0f) : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        v->SetSize(contentBounds_.height > 0 ? std::clamp(viewBounds_.height / contentBounds_.height, 0.0f, 1.0f)
                                             : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.width - viewBounds_.width;
    // With nothing hidden the division would be by about zero, so the result is just 0 or 1.
    if (hidden <= 0.001f) return viewBounds_.XMin() > contentBounds_.XMin() ? 1.0f : 0.0f;
    return (viewBounds_.XMin() - contentBounds_.XMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= 0.001f) return viewBounds_.YMin() > contentBounds_.YMin() ? 1.0f : 0.0f;
    return (viewBounds_.YMin() - contentBounds_.YMin()) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UiSystem::UpdateCanvases();
    UpdateBounds();
    float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // Inverse of the getters: view minimum 0, 200 hidden and value 0.375 put the content's minimum
    // at -75.
    float wantedMin = viewBounds_.Min()[axis] - value * hidden;
    float shift = wantedMin - contentBounds_.Min()[axis];
    if (std::abs(shift) > 0.01f) {
        Vector2 p = c->anchoredPosition();
        p[axis] += shift;
        c->SetAnchoredPosition(p);
        // Otherwise leftover inertia would carry the content away from the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnScrollbarValue(int axis, float value) {
    if (updatingScrollbars_) return;
    SetNormalizedPosition(value, axis);
}

void ScrollRect::OnEnable() {
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // Remembers which bar was subscribed, so OnDisable removes the listener from that one even
        // if the field has changed since.
        listenedH_ = h;
        tokenH_ = h->onValueChanged.AddListener([self](float v) {
            if (self) self->OnScrollbarValue(0, v);
        });
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        listenedV_ = v;
        tokenV_ = v->onValueChanged.AddListener([self](float value) {
            if (self) self->OnScrollbarValue(1, value);
        });
    }
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = listenedH_.Get()) h->onValueChanged.RemoveListener(tokenH_);
    if (Scrollbar* v = listenedV_.Get()) v->onValueChanged.RemoveListener(tokenV_);
    listenedH_ = nullptr;
    listenedV_ = nullptr;
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::Zero();
}

std::string ToString(ScrollRect::MovementType value) {
    switch (value) {
        case ScrollRect::MovementType::Unrestricted: return "Unrestricted";
        case ScrollRect::MovementType::Elastic: return "Elastic";
        case ScrollRect::MovementType::Clamped: return "Clamped";
    }
    return "MovementType(?)";
}
void PrintTo(ScrollRect::MovementType value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
