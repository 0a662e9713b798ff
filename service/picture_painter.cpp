/*
 * Paints flat shapes onto a square pixel grid. Each shape is reduced to a yes-or-no test on a
 * point in unit coordinates, which Fill runs at the centre of every pixel. Edges are therefore
 * hard, parts beyond the canvas drop out without clipping code, and a later shape covers an
 * earlier one. A glyph is drawn as a set of rectangles, and Png hands the finished grid to
 * EncodePng. Painting a shape costs one test per pixel of the whole canvas, however small the
 * shape is.
 */
#include "service/picture_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "service/media_synth.h"

namespace zeltor::service {

namespace {

// Rows from the top, five columns each, the leftmost in the highest bit of the five.
struct GlyphRows {
    // Glyph compares this with an upper-cased character, so a letter has to be stored as a capital
    // to be found.
    char c;
    uint8_t rows[7];
};

constexpr GlyphRows kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
};

}  // namespace

// A size below 1 becomes 1, which keeps the division in Fill away from zero. The pixel count uses
// size_, so size_ has to stay declared before pixels_ in the class.
PicturePainter::PicturePainter(int size, uint32_t background)
    : size_(std::max(1, size)), pixels_(static_cast<size_t>(size_) * static_cast<size_t>(size_), background) {}

template <class Inside>
void PicturePainter::Fill(Inside inside, uint32_t colour) {
    const double step = 1.0 / size_;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // The added half moves the test from the pixel's corner to its centre: on a canvas 4
            // wide, pixel 0 is tested at 0.125 and pixel 3 at 0.875.
            if (inside((x + 0.5) * step, (y + 0.5) * step)) pixels_[static_cast<size_t>(y * size_ + x)] = colour;
        }
    }
}

void PicturePainter::Rect(double x0, double y0, double x1, double y1, uint32_t colour) {
    // The left and top edges belong to the box, the right and bottom ones do not, so two boxes
    // sharing an edge never both claim a pixel centre on it. Corners given in reverse order paint
    // nothing.
    Fill([=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, colour);
}

void PicturePainter::Ellipse(double cx, double cy, double rx, double ry, uint32_t colour) {
    // A radius of zero would be a divisor below.
    if (rx <= 0 || ry <= 0) return;
    Fill(
        [=](double x, double y) {
            // Dividing by the radii turns the ellipse into a unit circle: with cx 0.5 and rx 0.25,
            // x = 0.75 gives dx = 1, which is just on the edge and still painted if dy is 0.
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        },
        colour);
}

void PicturePainter::Polygon(const std::vector<std::pair<double, double>>& points, uint32_t colour) {
    // Besides having no area, an empty list would make the unsigned size() - 1 below wrap round.
    if (points.size() < 3) return;
    // Even-odd rule on a ray to the right.
    Fill(
        [&points](double x, double y) {
            bool in = false;
            // j trails i by one and starts at the last point, so the closing edge is tested too
            // and callers need not repeat the first point.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto [xi, yi] = points[i];
                const auto [xj, yj] = points[j];
                // The first test passes only if the edge's ends lie on different sides of y, so yj
                // - yi is not zero in the division. For the edge (0,0) to (1,1) and the point
                // (0.2, 0.5), the crossing is at x = 0.5, to the right, so `in` flips.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
            }
            return in;
        },
        colour);
}

void PicturePainter::Line(double x0, double y0, double x1, double y1, double width, uint32_t colour) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    const double half = width / 2;
    Fill(
        [=](double x, double y) {
            // The position along the stroke of the point nearest to the pixel, 0 at the start and
            // 1 at the end. Holding it in that range makes the round ends; a stroke of no length
            // keeps t = 0 and becomes a dot `width` across.
            double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double px = x0 + t * dx - x, py = y0 + t * dy - y;
            return px * px + py * py <= half * half;
        },
        colour);
}

bool PicturePainter::Glyph(char c, double x0, double y0, double x1, double y1, uint32_t colour) {
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const GlyphRows* glyph = nullptr;
    for (const GlyphRows& g : kFont) {
        if (g.c == upper) glyph = &g;
    }
    if (glyph == nullptr) return false;
    const double cellW = (x1 - x0) / 5, cellH = (y1 - y0) / 7;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Column 0 reads bit 4 and column 4 reads bit 0, matching the order in GlyphRows.
            if ((glyph->rows[row] >> (4 - column)) & 1) {
                // One cell's right edge is computed just like the next cell's left edge, so
                // neighbouring cells meet without a gap.
                Rect(x0 + column * cellW, y0 + row * cellH, x0 + (column + 1) * cellW, y0 + (row + 1) * cellH, colour);
            }
        }
    }
    return true;
}

std::string PicturePainter::Png() const { return EncodePng(size_, size_, pixels_); }

}  // namespace zeltor::service
