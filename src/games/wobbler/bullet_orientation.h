/*
 * A plain value pairing a position with a heading; moving does not turn it and turning does not
 * move it.
 */
#pragma once

namespace ZeltorKorvo::Wobbler {

// A bullet's position and heading.
enum class BulletDirection { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

struct BulletOrientation {
    float x = 0.0f;
    float y = 0.0f;
    BulletDirection dir = BulletDirection::kLeft;

    BulletOrientation() = default;
    BulletOrientation(float xPos, float yPos, BulletDirection d) : x(xPos), y(yPos), dir(d) {}
    float X() const { return x; }
    float Y() const { return y; }
    BulletDirection Direction() const { return dir; }
    // Takes offsets, not a target: (1, 2) moved by (3, -1) becomes (4, 1).
    void UpdatePosition(float deltaX, float deltaY) {
        x += deltaX;
        y += deltaY;
    }
    void ChangeDirection(BulletDirection bd) { dir = bd; }
};

}  // namespace ZeltorKorvo::Wobbler
