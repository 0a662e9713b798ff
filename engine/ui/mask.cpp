/*
 * Tests screen points against the rectangle of the graphic on the same object and reports a
 * hierarchy change when the mask goes on or off.
 */
#include "engine/ui/mask.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const {
    // This check also guarantees that graphic() is not null below.
    if (!MaskEnabled()) return true;
    RectTransform* rt = graphic()->rectTransform();
    return !rt || rt->ContainsScreenPoint(screenPoint);
}

void Mask::OnEnable() { UiSystem::NotifyHierarchyChanged(); }
void Mask::OnDisable() { UiSystem::NotifyHierarchyChanged(); }

}  // namespace engine::ui
