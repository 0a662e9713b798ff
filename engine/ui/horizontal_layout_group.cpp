/*
 * Lays children out in a row by passing isVertical as false to the shared base code, with axis 0
 * for widths and 1 for heights.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine::ui {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must run first: it collects rectChildren(), which the vertical pass then reuses without
    // collecting again.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace engine::ui
