/*
 * Maps a value of 0 to 1 to the anchors of a handle and turns drags back into a value. Every
 * change of the value goes through Set, which clamps, snaps and drops repeats before it redraws
 * and notifies. OnBeginDrag must run before OnDrag, since it stores the grab offset that
 * UpdateDrag subtracts.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Scrollbar::SetSize(float v) {
    size_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Snaps to evenly spaced values that include both ends: five steps and 0.3 give round(1.2) / 4
    // = 0.25.
    if (numberOfSteps > 1) v = std::nearbyint(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    int a = axis();
    Vector2 lo = Vector2::Zero(), hi = Vector2::One();
    // The handle travels only over the length it does not cover: value 0.5 and size 0.2 give 0.4
    // to 0.6.
    float movement = value_ * (1.0f - size_);
    if (reverse()) {
        lo[a] = 1.0f - movement - size_;
        hi[a] = 1.0f - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + size_;
    }
    handle->SetAnchors(lo, hi);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    auto* area = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!area) return;
    Rect r = area->rect();
    int a = axis();
    Vector2 local = area->ScreenToLocalPoint(eventData.position) - offset_;
    float handleLength = r.Size()[a] * size_;
    float free = r.Size()[a] - handleLength;
    if (free <= 0.0f) return;
    // Inverse of UpdateVisuals: length 100 and size 0.2 leave 80 free, so a point 50 along gives
    // (50 - 10) / 80 = 0.5.
    float n = (local[a] - r.Position()[a] - handleLength * 0.5f) / free;
    Set(reverse() ? 1.0f - n : n, true);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // A press outside the handle keeps zero, so the first drag centres the handle on the pointer.
    offset_ = Vector2::Zero();
    RectTransform* handle = handleRect.Get();
    if (!handle || !IsInteractable()) return;
    // Grabbing the handle off-centre keeps that offset while dragging.
    if (handle->ContainsScreenPoint(eventData.position)) {
        auto* area = dynamic_cast<RectTransform*>(handle->parent());
        if (area) {
            std::array<Vector3, 4> c;
            handle->GetWorldCorners(c);
            Vector3 centreWorld = (c[0] + c[2]) * 0.5f;
            Vector2 centre = area->ScreenToLocalPoint(Vector2(centreWorld.x, centreWorld.y));
            offset_ = area->ScreenToLocalPoint(eventData.position) - centre;
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
