#pragma once

namespace ZeltorKorvo::Dashlo {

// The small rules of the score, the lives and the tube.
class ScoreRules {
public:
    static constexpr int kPointsPerCorrect = 100;
    static constexpr int kMaxLives = 3;
    static constexpr float kBoostPointsPerSecond = 42.0f;

    // Raised to the next multiple of 10 (a multiple stays).
    static int RaiseToTen(int score);
    // Adds dt x 42 to `partial`; when it passes 1, takes 1 away and gives one point (at most
    // one a frame).
    static int BoostPoint(float& partial, float dt);
    // Lives after breaking a wall: one more, up to 3.
    static int LivesAfterWall(int lives) { return lives <= kMaxLives - 1 ? lives + 1 : lives; }
    // The gauge picture for a slider value among `count` pictures (halves to even).
    static int FillSpriteIndex(float value, int count);
    // Whether a ring at `ringZ` of local scale z `scaleZ` is behind a camera at `cameraZ`
    // (the ring faces +z).
    static bool IsBehind(float ringZ, float scaleZ, float cameraZ) { return cameraZ - ringZ > 2.0f * scaleZ - 1.0f; }
    // One bend value from two draws: a in [-2 x max, -max) or b in [max, 2 x max).
    static float Bend(float a, float b, int pick) { return pick > 49 ? b : a; }
};

}  // namespace ZeltorKorvo::Dashlo
