/*
 * Resizes its own rectangle when the layout pass calls the two SetLayout methods, one per axis.
 * Enabling, disabling or a changed fit mode marks the rectangle for a layout rebuild, and the
 * resizing itself is left to that pass.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it has.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // Sets the resulting size rather than the size delta, so the fit also holds when the anchors
    // are stretched.
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

void ContentSizeFitter::MarkDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnEnable() {
    UiSystem::NotifyHierarchyChanged();
    // Recording the modes here keeps the next LateUpdate from marking the same layout a second
    // time.
    lastH_ = horizontalFit;
    lastV_ = verticalFit;
    MarkDirty();
}

void ContentSizeFitter::OnDisable() {
    UiSystem::NotifyHierarchyChanged();
    MarkDirty();
}

void ContentSizeFitter::LateUpdate() {
    // The modes are public fields without setters, so a change shows only by comparing them with
    // the last values seen.
    if (lastH_ != horizontalFit || lastV_ != verticalFit) {
        lastH_ = horizontalFit;
        lastV_ = verticalFit;
        MarkDirty();
    }
}

std::string ToString(ContentSizeFitter::FitMode value) {
    switch (value) {
        case ContentSizeFitter::FitMode::Unconstrained: return "Unconstrained";
        case ContentSizeFitter::FitMode::MinSize: return "MinSize";
        case ContentSizeFitter::FitMode::PreferredSize: return "PreferredSize";
    }
    return "FitMode(?)";
}
void PrintTo(ContentSizeFitter::FitMode value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
