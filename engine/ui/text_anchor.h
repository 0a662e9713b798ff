#pragma once

#include <ostream>
#include <string>

namespace engine::ui {

// Nine-way alignment of text in its rectangle and of children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
std::string ToString(TextAnchor anchor);
void PrintTo(TextAnchor anchor, std::ostream* os);
// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
float AlignmentOnAxis(TextAnchor anchor, int axis);

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};
void PrintTo(const RectOffset& offset, std::ostream* os);

}  // namespace engine::ui
