/*
 * Derives a size from aspectRatio and writes it to the object's RectTransform. Enabling, the
 * layout's vertical pass and LateUpdate all lead to UpdateRect, which works from the current
 * rectangles and keeps no state between calls.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void AspectRatioFitter::OnEnable() {
    UiSystem::NotifyHierarchyChanged();
    UpdateRect();
}

void AspectRatioFitter::OnDisable() { UiSystem::NotifyHierarchyChanged(); }

void AspectRatioFitter::UpdateRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // The negated comparison turns away NaN along with zero and negative ratios, before the
    // divisions below.
    if (!rt || !(aspectRatio > 0.0f)) return;
    Rect r = rt->rect();
    switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Vector2 parentSize = rt->parentRect().Size();
            Vector2 delta;
            bool fit = aspectMode == AspectMode::FitInParent;
            // For a 200 by 100 parent and ratio 1 the inner comparison is true: FitInParent takes
            // the else branch, delta.x = -100, giving 100 by 100; EnvelopeParent sets delta.y =
            // 100, giving 200 by 200.
            if ((parentSize.y * aspectRatio < parentSize.x) != fit) {
                delta.y = parentSize.x / aspectRatio - parentSize.y;
            } else {
                delta.x = parentSize.y * aspectRatio - parentSize.x;
            }
            // With the anchors stretched over the parent, the size delta is the difference from
            // the parent's size.
            rt->SetAnchors(Vector2::Zero(), Vector2::One());
            rt->SetAnchoredPosition(Vector2::Zero());
            rt->SetSizeDelta(delta);
            return;
        }
    }
}

std::string ToString(AspectRatioFitter::AspectMode value) {
    switch (value) {
        case AspectRatioFitter::AspectMode::None: return "None";
        case AspectRatioFitter::AspectMode::WidthControlsHeight: return "WidthControlsHeight";
        case AspectRatioFitter::AspectMode::HeightControlsWidth: return "HeightControlsWidth";
        case AspectRatioFitter::AspectMode::FitInParent: return "FitInParent";
        case AspectRatioFitter::AspectMode::EnvelopeParent: return "EnvelopeParent";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "AspectMode(?)";
}
void PrintTo(AspectRatioFitter::AspectMode value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
