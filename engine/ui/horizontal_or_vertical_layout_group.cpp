/*
 * Measures and places the children of a row or column, one axis at a time. CalcAlongAxis reads
 * each child's sizes, keeps them in sizes_[axis] and hands the combined totals to
 * SetLayoutInputForAxis. SetChildrenAlongAxis then divides the actual rectangle using those totals
 * and the kept sizes, so the calculation for an axis has to run before the placing for it. Both
 * treat the axis the children are lined up on differently from the axis across it: the first adds
 * sizes up, the second takes the largest.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    // Appends to the list, so values already collected by the caller stay. Booleans become 1 or 0
    // to fit among the floats.
    out.insert(out.end(), {spacing, childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f,
                           childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f});
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child,
                                                                                           int axis, bool controlSize,
                                                                                           bool forceExpand) const {
    ChildSizes c{};
    if (!controlSize) {
        // An uncontrolled child counts with its present size as both minimum and preferred, so the
        // cell does not shrink below it when room is short.
        c.min = child->sizeDelta()[axis];
        c.preferred = c.min;
        c.flexible = 0.0f;
    } else {
        LayoutUtility::GetSizes(child, axis, c.min, c.preferred, c.flexible);
    }
    // Raises the share to at least 1 but keeps a larger one: 0 becomes 1, while 3 stays 3. This
    // also applies to uncontrolled children, whose cell then grows although they do not.
    if (forceExpand) c.flexible = std::max(c.flexible, 1.0f);
    return c;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when `axis` runs across the line of children. For a row (isVertical false), axis 1
    // gives false != true, so heights are combined by maximum; axis 0 gives false, so widths are
    // added.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    auto& sizes = sizes_[axis];
    sizes.clear();
    for (RectTransform* child : children) {
        ChildSizes cs = GetChildSizes(child, axis, controlSize, forceExpand);
        sizes.push_back(cs);
        float min = cs.min, preferred = cs.preferred, flexible = cs.flexible;
        if (alongOtherAxis) {
            // Across the line the largest child decides. With padding of 10 in all and minimums 30
            // and 50, the total is 60.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added spacing after each child, the last included, so one is taken back: three
    // children with spacing 5 add 15, leaving 10 for the two gaps. Without children none was
    // added, and subtracting would cut into the padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().Size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(childAlignment, axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    // Kept sizes are matched by index, not by child, so the order of children must be the same as
    // when CalcAlongAxis ran. A child beyond the end of the list is measured on the spot.
    auto sizeOf = [&](std::size_t i, RectTransform* child) {
        const auto& cached = sizes_[axis];
        return i < cached.size() ? cached[i] : GetChildSizes(child, axis, controlSize, forceExpand);
    };
    if (alongOtherAxis) {
        float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        float paddingStart = static_cast<float>(axis == 0 ? padding.left : padding.top);
        float inner = size - combinedPadding;
        for (std::size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            ChildSizes cs = sizeOf(i, child);
            float min = cs.min, preferred = cs.preferred, flexible = cs.flexible;
            // A flexible child may fill the inner space; another stops at its preferred size. The
            // inner max keeps the upper bound from dropping below min, which std::clamp requires.
            // With size 100, padding 10 on both sides, min 20 and preferred 50, the child gets 50,
            // or 80 if flexible. At alignment 0.5 the 50 starts at 10 + (100 - 70) * 0.5 = 25.
            float upper = flexible > 0.0f ? size : preferred;
            float required = std::clamp(inner, min, std::max(min, upper));
            // GetStartOffset(axis, required), with this pass's size and settings.
            float start = paddingStart + (size - (required + combinedPadding)) * alignment;
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside the cell it was given.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    // Room beyond the preferred total is either left empty, with the whole block moved by the
    // alignment, or shared by flexible size. A surplus of 100 with flexible sizes 1 and 3 gives a
    // multiplier of 25, so the children gain 25 and 75.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // The preferred total includes the padding, which GetStartOffset counts itself, so it
            // is removed here.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Skipped when the totals are equal, as the division would be by zero. Otherwise a size of 150
    // between totals of 100 and 200 gives 0.5, and a child with min 20 and preferred 60 gets 40.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        ChildSizes cs = sizeOf(i, child);
        float min = cs.min, preferred = cs.preferred, flexible = cs.flexible;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children keep to the
        // same grid of cells.
        pos += childSize + spacing;
    }
}

}  // namespace engine::ui
