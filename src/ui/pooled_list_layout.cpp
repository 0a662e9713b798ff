/*
 * Works out which items of a pooled list get elements from item count, pitch, view length and
 * scroll position. No state is kept, so equal inputs give equal results.
 */
#include "src/ui/pooled_list_layout.h"

#include <algorithm>
#include <cmath>

namespace ZeltorKorvo::UI {

std::string ToString(ReorientMethod value) {
    return value == ReorientMethod::TopToBottom ? "TopToBottom" : "BottomToTop";
}

void PrintTo(ReorientMethod value, std::ostream* os) { *os << ToString(value); }

PooledListLayout::Result PooledListLayout::Compute(const Input& in) {
    Result out;
    const int n = std::max(in.itemCount, 0);
    const bool grid = in.perRow > 0;
    const int k = grid ? in.perRow : 1;
    out.rows = Rows(n, k);
    // An element without length counts as none in view (and no division by zero).
    const int rowsInView =
        in.elementSize > 0.0f ? static_cast<int>(std::ceil(std::max(in.viewLength, 0.0f) / in.elementSize)) : 0;
    out.visible = rowsInView * k;
    const float position = std::clamp(in.position, 0.0f, 1.0f);
    // Holds back one row (one item in a column), so culled + required never passes n: 20 items
    // with 3 visible give last 16, and the 4 elements end at item 19.
    const int last = grid ? std::max(n - out.visible - k, 0) : std::max(n - out.visible - 1, 0);
    int culled = static_cast<int>(std::floor(position * static_cast<float>(n - out.visible)));
    // With fewer items than fit in view the product is zero or negative, and the lower bound makes
    // it 0.
    culled = std::clamp(culled, 0, last);
    // A grid keeps whole rows above the view, except at the very end of the list.
    if (grid && culled != n - out.visible - k) culled = culled / k * k;
    out.culled = culled;
    out.required = std::min(out.visible + k, n);
    return out;
}

int PooledListLayout::Rows(int itemCount, int perRow) {
    const int n = std::max(itemCount, 0);
    const int k = std::max(perRow, 1);
    // A partly filled last row counts as a row: 7 items at 3 per row give 3.
    return n / k + (n % k != 0 ? 1 : 0);
}

float PooledListLayout::Position(bool vertical, const engine::Vector2& normalized) {
    return vertical ? std::clamp(1.0f - normalized.y, 0.0f, 1.0f) : std::clamp(normalized.x, 0.0f, 1.0f);
}

float PooledListLayout::ContentLength(float size, float spacing, float padding) {
    return std::max(size - spacing + padding, 0.0f);
}

}  // namespace ZeltorKorvo::UI
