/*
 * Names the nine alignments and turns them into fractions of the free space, relying on the enum's
 * row-by-row order.
 */
#include "engine/ui/text_anchor.h"

namespace engine::ui {

// The table must follow the enum's order; values outside it print their number.
std::string ToString(TextAnchor anchor) {
    static const char* kNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    int i = static_cast<int>(anchor);
    return i >= 0 && i < 9 ? kNames[i] : "TextAnchor(" + std::to_string(i) + ")";
}

void PrintTo(TextAnchor anchor, std::ostream* os) { *os << ToString(anchor); }

// The column is i % 3 and the row i / 3: MiddleRight is 5, giving 1 across and 0.5 down.
float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int i = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

void PrintTo(const RectOffset& o, std::ostream* os) {
    *os << "RectOffset{l " << o.left << ", r " << o.right << ", t " << o.top << ", b " << o.bottom << "}";
}

}  // namespace engine::ui
