#pragma once

#include <ostream>
#include <string>

#include "engine/math/vector2.h"

namespace ZeltorKorvo::UI {

// Which way a pooled list's window moved: TopToBottom (down or right) sends the first
// elements to the end, BottomToTop (up or left) the last ones to the front.
enum class ReorientMethod { TopToBottom = 0, BottomToTop = 1 };
std::string ToString(ReorientMethod value);
void PrintTo(ReorientMethod value, std::ostream* os);

// The arithmetic of the pooled list controllers (a single row or column, or a grid of
// `perRow` elements per row): how many items fit in view, how many lie above it without an
// element, and how many elements to show. Kept apart from the scene objects so that the
// rules can be checked on their own.
class PooledListLayout {
public:
    struct Input {
        int itemCount = 0;
        // Pitch of one element (or one grid row) along the scroll axis, spacing included.
        float elementSize = 0.0f;
        // Length of the visible area along the scroll axis.
        float viewLength = 0.0f;
        // 0 at the top (or left) end, 1 at the bottom (or right) end; clamped.
        float position = 0.0f;
        // Elements per grid row; 0 for a single row or column.
        int perRow = 0;
    };

    struct Result {
        // Rows of the list (items for a single row or column).
        int rows = 0;
        int visible = 0;
        // Items above the view that have no element.
        int culled = 0;
        // Elements to show.
        int required = 0;
    };

    static Result Compute(const Input& in);

    // Rows of `itemCount` items at `perRow` per row (0: one item per row).
    static int Rows(int itemCount, int perRow);

    // The list's position (0 at the top or left end) from the scroll view's normalized
    // position, for a vertical or a horizontal list.
    static float Position(bool vertical, const engine::Vector2& normalized);

    // The content's length along the scroll axis for `size` (elements × pitch): one
    // spacing less, plus the padding on both ends; never below 0.
    static float ContentLength(float size, float spacing, float padding);
};

}  // namespace ZeltorKorvo::UI
