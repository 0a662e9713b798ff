#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Kartlane {

// A computer kart: it glides between lanes, spins out after crashes and, once the player
// has touched it, runs its behaviour routine (AICarManager): one routine per kart however
// many contacts follow. The race manager moves it forward by `speed`.
class AIController : public engine::Component {
public:
    static constexpr float kShift = 7.5f;
    static constexpr float kPlayerSpeed = 35.0f;

    int carNumber = 0;  // 1 to 7
    float speed = 25.0f;
    float defaultSpeed = 25.0f;
    float maxSpeed = 50.0f;
    float slowSpeed = 20.0f;
    float acceleration = 1.0f;
    // A lane change asked for: -1 left, +1 right, 0 none.
    int direction = 0;
    // A lane change to that side was made for the current request.
    bool isLeftPressed = false;
    bool isRightPressed = false;
    // The kart has dodged in the current cycle of its routine.
    bool hasMoved = false;
    float targetX = 0.0f;
    float prevX = 0.0f;
    bool lerpToTarget = false;
    bool isSpinout = false;
    float timerCounter = 0.0f;
    float timerTotal = 0.0f;
    // The player's kart is touching this one (a contact counts once per touch).
    bool touching = false;

    // The behaviour routine: 0 none yet, else the routine number (1 to 7).
    int profile = 0;

    void MoveLeft();
    void MoveRight();
    void StartSlowDown();
    void StopSlowDown();
    // Undoes the lane change under way.
    void ForceShift();
    // Two lanes away from the player's x.
    void BoostShift(float playerX);
    // Sets the speed the kart keeps and drives at now.
    void SetSpeed(float v);
    // Starts the routine through the scene's AICarManager unless one runs already;
    // returns whether it started.
    bool StartProfile(int routine);
    // One frame: the glide, the lane requests, the speed cap and the spin-out.
    void Step(float dt, bool raceOver);
};

}  // namespace ZeltorKorvo::Kartlane
