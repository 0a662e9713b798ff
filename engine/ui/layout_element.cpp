/*
 * Passes enabling, disabling and every setter's change to the LayoutRebuilder as a mark on the
 * object's RectTransform; without one, no mark is made.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void LayoutElement::OnEnable() {
    UiSystem::NotifyHierarchyChanged();
    Dirty();
}

void LayoutElement::OnDisable() {
    UiSystem::NotifyHierarchyChanged();
    Dirty();
}

void LayoutElement::Dirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine::ui
