/*
 * Lays out children in a grid of equal cells. The two Calculate methods report the space the grid
 * wants, from the constraint and the number of children, and the two Set methods then place the
 * cells. The horizontal pass only sizes the children; the vertical pass positions them on both
 * axes, because the number of columns and rows depends on the final width and height. The passes
 * therefore have to run with horizontal before vertical.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Rounds up, so a partly filled row counts as a row: 7 cells in rows of 3 give (7 + 2) / 3 = 3. A
// divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    // Adds eight values after whatever `out` already holds. Enums and the count are cast so that
    // all settings fit one list of floats.
    out.insert(out.end(), {static_cast<float>(startCorner), static_cast<float>(startAxis), cellSize.x, cellSize.y,
                           spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCountOrOne();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count(), constraintCountOrOne());
    } else {
        // With no fixed count the grid can shrink to one column but prefers a roughly square
        // shape: 10 cells ask for ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings one spacing, and the last is taken off again as it has no neighbour. With
    // padding 10, cells 100 wide, spacing 5 and 3 columns this is 10 + 315 - 5 = 320.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count(), constraintCountOrOne());
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCountOrOne();
    } else {
        // Reads the width the group really has, so the horizontal layout must be applied before
        // this runs.
        float width = rectTransform()->rect().width;
        // The spacing is added because the last column needs none, and the 0.001 keeps an exact
        // fit from losing a column to float rounding. Width 320 with padding 10, cells of 100 and
        // spacing 5 gives 315.001 / 105, so 3 columns, and 7 cells need 3 rows.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) +
                                                                  spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = CeilDiv(count(), cellCountX);
    }
    float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are the same, since the number of rows is already settled by
    // this point.
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass.
        for (RectTransform* child : children) {
            // Both anchors sit on the parent's top left corner, so the size delta set next is the
            // child's whole size and does not stretch with the parent.
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    int n = count();
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCountOrOne();
        // Stays at one row when the cells fit in the first: 2 cells in 3 columns need no division.
        if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCountOrOne();
        if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
    } else {
        cellCountX = cellSize.x + spacing.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((r.width - static_cast<float>(padding.horizontal()) +
                                                                    spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((r.height - static_cast<float>(padding.vertical()) +
                                                                    spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the numbering of Corner: odd values start at the right, and values from 2 up start
    // at the bottom. Reordering the enum would break this.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    // The main axis is the one filled first. The actual counts are the cells really used, not the
    // room available: 2 cells in a width that fits 5 give actualX = 2, so alignment works on the
    // block the children fill. The lower bound of 1 keeps the size sensible for an empty grid.
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    }
    // The size of the used block without padding, with one spacing fewer than cells: 3 columns of
    // 100 with spacing 5 need 310.
    Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the cell inside the used block, so a short last row gathers at the start
        // corner's side. In 3 columns from the upper right, cell 0 moves from column 0 to column
        // 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        // Both axes are set here since the horizontal pass left positions open. With start.x = 5
        // and a step of 105, column 2 begins at 215.
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

std::string ToString(GridLayoutGroup::Constraint value) {
    switch (value) {
        case GridLayoutGroup::Constraint::Flexible: return "Flexible";
        case GridLayoutGroup::Constraint::FixedColumnCount: return "FixedColumnCount";
        case GridLayoutGroup::Constraint::FixedRowCount: return "FixedRowCount";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "Constraint(?)";
}
// GoogleTest looks for a PrintTo next to the type and uses it to show the value by name in failure
// messages.
void PrintTo(GridLayoutGroup::Constraint value, std::ostream* os) { *os << ToString(value); }

std::string ToString(GridLayoutGroup::Corner value) {
    switch (value) {
        case GridLayoutGroup::Corner::UpperLeft: return "UpperLeft";
        case GridLayoutGroup::Corner::UpperRight: return "UpperRight";
        case GridLayoutGroup::Corner::LowerLeft: return "LowerLeft";
        case GridLayoutGroup::Corner::LowerRight: return "LowerRight";
    }
    return "Corner(?)";
}
void PrintTo(GridLayoutGroup::Corner value, std::ostream* os) { *os << ToString(value); }

std::string ToString(GridLayoutGroup::Axis value) {
    // Has no fallback text: every value other than Horizontal prints as Vertical.
    return value == GridLayoutGroup::Axis::Horizontal ? "Horizontal" : "Vertical";
}
void PrintTo(GridLayoutGroup::Axis value, std::ostream* os) { *os << ToString(value); }

}  // namespace engine::ui
