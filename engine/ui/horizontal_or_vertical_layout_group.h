#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

// Shared logic of the horizontal and vertical groups: children in a row (or column)
// with `spacing` between them. With childControlWidth/Height the group sets the
// children's sizes from their layout sizes (min, preferred, flexible); otherwise it only
// places them and keeps their size. childForceExpand gives every child a flexible size
// of at least 1, so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void AppendSettings(std::vector<float>& out) const override;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand) const;
    // Sizes found by CalcAlongAxis, reused when placing (per axis, per child).
    std::vector<ChildSizes> sizes_[2];
};

}  // namespace engine::ui
