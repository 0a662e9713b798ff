/*
 * Supplies the object's own rectangle as a clip area and point test, and reports a hierarchy
 * change when the component goes on or off.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Rect RectMask2D::canvasRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->WorldRect() : Rect();
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Without a RectTransform there is no rectangle to test, so the point passes.
    return !rt || rt->ContainsScreenPoint(screenPoint);
}

void RectMask2D::OnEnable() { UiSystem::NotifyHierarchyChanged(); }
void RectMask2D::OnDisable() { UiSystem::NotifyHierarchyChanged(); }

}  // namespace engine::ui
