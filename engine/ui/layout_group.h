#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

class RectTransform;

// Base of the layout groups: places the active children that do not ignore the layout
// inside its rectangle less the padding, aligned by childAlignment. The public settings
// may be changed at any time: a change is noticed at the end of the frame (LateUpdate) and
// laid out by the UI frame step; LayoutRebuilder::ForceRebuildLayoutImmediate applies it
// at once.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // The children the group places (after CalculateLayoutInputHorizontal).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTransformChildrenChanged() override;

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Offset from the left (axis 0) or top (axis 1) at which content of that size starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places the child along one axis from the left or top edge, with or without a size.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void MarkDirty();
    // Appends the subclass's settings (compared each frame to notice changes).
    virtual void AppendSettings(std::vector<float>& out) const { (void)out; }

private:
    // Fills `out` (cleared first) with every setting that changes the layout.
    void Settings(std::vector<float>& out) const;

    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
    std::vector<float> lastSettings_;
    // Reused by the per-frame check, so it allocates nothing once warm.
    std::vector<float> settingsScratch_;
    int lastActiveChildren_ = -1;
};

}  // namespace engine::ui
