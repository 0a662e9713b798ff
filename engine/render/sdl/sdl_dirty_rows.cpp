/*
 * Tracks written pixels as one span per row plus the range of rows around them, so merging and
 * clearing visit just that range.
 */
#include "engine/render/sdl/sdl_dirty_rows.h"

#include <algorithm>

namespace engine::render {

void SdlDirtyRows::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    rows_.assign(static_cast<std::size_t>(height_), Span{});
    first_ = last_ = 0;
}

void SdlDirtyRows::Mark(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y) {
        Span& s = rows_[static_cast<std::size_t>(y)];
        if (s.x1 <= s.x0) {
            s = Span{x0, x1};
        } else {
            // One span takes in both writes and the gap between them: [2, 5) and [10, 12) become
            // [2, 12).
            s.x0 = std::min(s.x0, x0);
            s.x1 = std::max(s.x1, x1);
        }
    }
    // An empty range is no real position, so the first mark replaces it; a minimum with its 0
    // would stretch it to the top row.
    if (last_ <= first_) {
        first_ = y0;
        last_ = y1;
    } else {
        first_ = std::min(first_, y0);
        last_ = std::max(last_, y1);
    }
}

void SdlDirtyRows::Add(const SdlDirtyRows& other) {
    if (other.width_ != width_ || other.height_ != height_) {
        MarkAll();
        return;
    }
    for (int y = other.first_; y < other.last_; ++y) {
        const Span& s = other.Row(y);
        if (s.x1 > s.x0) Mark(s.x0, y, s.x1, y + 1);
    }
}

void SdlDirtyRows::Clear() {
    for (int y = first_; y < last_; ++y) rows_[static_cast<std::size_t>(y)] = Span{};
    first_ = last_ = 0;
}

}  // namespace engine::render
