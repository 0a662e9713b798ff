/*
 * Sizes a spaced list's content and spacer, leaving the choice of shown items to PooledListLayout.
 */
#include "src/ui/pooled_scroll_layout.h"

#include <algorithm>

#include "src/ui/pooled_list_layout.h"

namespace ZeltorKorvo::UI {

float PooledScrollLayout::FromVertical(float verticalNormalized) {
    return std::clamp(1.0f - verticalNormalized, 0.0f, 1.0f);
}

PooledScrollLayout::Result PooledScrollLayout::Compute(const Input& in) {
    Result out;
    const int n = std::max(in.itemCount, 0);
    const float pitch = in.elementSize + in.additionalSpacing;
    // 10 items of 100 with spacing 70 and extra space 145 give 1845, unless minContentLength is
    // larger.
    out.contentLength = std::max(pitch * static_cast<float>(n) + in.extraSpace, in.minContentLength);
    // What is in view follows the rule of the pooled list controllers' single column.
    PooledListLayout::Input column;
    // perRow keeps its default 0, which selects the single column rule.
    column.itemCount = n;
    column.elementSize = in.elementSize;
    column.viewLength = in.viewLength;
    column.position = in.position;
    const PooledListLayout::Result shown = PooledListLayout::Compute(column);
    out.visible = shown.visible;
    out.culled = shown.culled;
    // Each culled item takes its spacing along: 8 at pitch 170 need 1360.
    out.spacerLength = pitch * static_cast<float>(out.culled);
    out.required = shown.required;
    return out;
}

}  // namespace ZeltorKorvo::UI
