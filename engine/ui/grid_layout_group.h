#pragma once

#include <ostream>
#include <string>

#include "engine/ui/layout_group.h"

namespace engine::ui {

// Children in a grid of equal cells, filled from startCorner along startAxis. The
// constraint fixes the number of columns or rows; Flexible fits as many cells as the
// rectangle holds.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows of a fixed constraint (at least 1).
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void AppendSettings(std::vector<float>& out) const override;

private:
    void SetCellsAlongAxis(int axis);
    int count() const { return static_cast<int>(rectChildren().size()); }
    int constraintCountOrOne() const { return constraintCount < 1 ? 1 : constraintCount; }
};

std::string ToString(GridLayoutGroup::Constraint value);
void PrintTo(GridLayoutGroup::Constraint value, std::ostream* os);
std::string ToString(GridLayoutGroup::Corner value);
void PrintTo(GridLayoutGroup::Corner value, std::ostream* os);
std::string ToString(GridLayoutGroup::Axis value);
void PrintTo(GridLayoutGroup::Axis value, std::ostream* os);

}  // namespace engine::ui
