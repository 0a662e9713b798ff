#pragma once

namespace ZeltorKorvo::Kartlane {

// The player kart's speed from frame to frame: a right token boosts it towards maxSpeed by
// three steps a frame for the boost's seconds (boosts add up), a wrong token or a crash
// spins it out down to slowSpeed for a second; both then return a step a frame to
// defaultSpeed. Lane changes wait while it spins.
class KartMotion {
public:
    float speed = 0.0f;
    float defaultSpeed = 35.0f;
    float maxSpeed = 40.0f;
    float slowSpeed = 10.0f;
    float acceleration = 1.0f;
    float boostIterator = 2.0f;

    bool isBoost = false;
    float boostTotal = 0.0f;
    float boostTimer = 0.0f;
    bool isWrong = false;
    float wrongTotal = 0.0f;
    float wrongTimer = 0.0f;
    bool canMove = true;
    // Lane target: -7.5, 0 or 7.5.
    float targetX = 0.0f;

    void Start();
    void StartBoost();
    void EndBoost();
    void StartSlowDown();
    void StopSlowDown();
    void ForceStandardSpeed();
    // One lane to the left (d < 0) or right; nothing at the outer lanes.
    void ShiftTo(int d);
    // Once per frame.
    void Step(float dt);
};

}  // namespace ZeltorKorvo::Kartlane
