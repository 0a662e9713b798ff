#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Rect RectMask2D::canvasRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return Rect();
    auto c = rt->WorldCorners();
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (const auto& p : c) {
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return !rt || rt->ContainsScreenPoint(screenPoint);
}

void RectMask2D::OnEnable() { UiSystem::NotifyHierarchyChanged(); }
void RectMask2D::OnDisable() { UiSystem::NotifyHierarchyChanged(); }

}  // namespace engine::ui
