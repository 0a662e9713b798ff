#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zeltor::service {

// A square RGB canvas for the seed's pictures. Shapes are placed in unit coordinates (0 to 1
// across and down, whatever the size) and painted over what is there; colours are 0xRRGGBB.
class PicturePainter {
public:
    PicturePainter(int size, uint32_t background);

    void Rect(double x0, double y0, double x1, double y1, uint32_t colour);
    void Ellipse(double cx, double cy, double rx, double ry, uint32_t colour);
    void Circle(double cx, double cy, double r, uint32_t colour) { Ellipse(cx, cy, r, r, colour); }
    void Polygon(const std::vector<std::pair<double, double>>& points, uint32_t colour);
    void Triangle(double ax, double ay, double bx, double by, double cx, double cy, uint32_t colour) {
        Polygon({{ax, ay}, {bx, by}, {cx, cy}}, colour);
    }
    // A straight stroke `width` wide (in unit coordinates) with round ends.
    void Line(double x0, double y0, double x1, double y1, double width, uint32_t colour);
    // A digit or capital letter of the built-in 5 x 7 font filling the box; false (nothing
    // painted) for any other character.
    bool Glyph(char c, double x0, double y0, double x1, double y1, uint32_t colour);

    int Size() const { return size_; }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y * size_ + x)]; }
    std::string Png() const;

private:
    // Paints every pixel whose centre (in unit coordinates) passes `inside`.
    template <class Inside>
    void Fill(Inside inside, uint32_t colour);

    int size_;
    std::vector<uint32_t> pixels_;
};

}  // namespace zeltor::service
