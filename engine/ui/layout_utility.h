#pragma once

namespace engine::ui {

class RectTransform;

// Sizes the layout components of an object report (ILayoutElement), per axis
// (0 horizontal, 1 vertical). Among the enabled elements, the highest layoutPriority that
// gives a value (>= 0) wins; equal priorities take the largest value. Nothing given is 0.
class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static float GetMinWidth(RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // The three at once (one pass over the components).
    static void GetSizes(RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
};

}  // namespace engine::ui
