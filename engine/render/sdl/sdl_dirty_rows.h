#pragma once

#include <vector>

namespace engine::render {

// The part of a frame written since some moment (the kept layer last whole on the
// surface, the frame last shown), as one span of columns per row (rows from the top, x1
// one past the end): putting the layer back, or showing the frame, looks only at these
// spans instead of the whole frame.
class SdlDirtyRows {
public:
    struct Span {
        int x0 = 0, x1 = 0;
    };
    // A frame of width x height pixels with nothing written.
    void Reset(int width, int height);
    // Pixels in [x0, x1) x [y0, y1) may have been written (cut to the frame).
    void Mark(int x0, int y0, int x1, int y1);
    void MarkAll() { Mark(0, 0, width_, height_); }
    // Everything `other` (of the same size) holds.
    void Add(const SdlDirtyRows& other);
    bool Empty() const { return last_ <= first_; }
    void Clear();
    // Row y's span; empty (x1 <= x0) when nothing of it was written.
    const Span& Row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
    // Rows [first, last) hold every span.
    int First() const { return first_; }
    int Last() const { return last_; }

private:
    std::vector<Span> rows_;
    int width_ = 0, height_ = 0;
    int first_ = 0, last_ = 0;
};

}  // namespace engine::render
