#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Wobbler {

// Paints flat shapes into a new transparent picture. Coordinates are fractions of the
// picture, x to the right and y upwards (0, 0 is the bottom-left corner); later shapes
// cover earlier ones.
class PixelPainter {
public:
    PixelPainter(int width, int height);

    void Rect(float x0, float y0, float x1, float y1, const engine::Color& colour);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, const engine::Color& colour);
    void Ellipse(float cx, float cy, float rx, float ry, const engine::Color& colour);
    void Circle(float cx, float cy, float r, const engine::Color& colour) { Ellipse(cx, cy, r, r * aspect_, colour); }
    void Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, const engine::Color& colour);
    // A thick line between two points; `width` as a fraction of the picture's width.
    void Line(engine::Vector2 a, engine::Vector2 b, float width, const engine::Color& colour);

    // The picture as a sprite `worldWidth` units wide, pivot at the centre.
    std::shared_ptr<engine::media::Sprite> Sprite(float worldWidth) const;
    // The picture as a UI sprite (100 pixels per unit).
    std::shared_ptr<engine::media::Sprite> UiSprite() const;

private:
    template <class Inside>
    void Fill(float x0, float y0, float x1, float y1, const engine::Color& colour, Inside inside);

    int width_;
    int height_;
    // Width over height: keeps circles round on a non-square picture.
    float aspect_;
    std::shared_ptr<engine::media::Texture2D> texture_;
};

}  // namespace ZeltorKorvo::Wobbler
