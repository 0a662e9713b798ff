#pragma once

namespace ZeltorKorvo::Dashlo {

// The ball's speed and boost gauge. Each correct token speeds the ball up by 0.5 (to at
// most 7.5) and adds one to the gauge; a wrong one slows it by 0.5 (to at least 2.5) and
// takes one away. A full gauge starts the boost: the ball jumps to 7.5 and accelerates to
// 10 while the gauge drains one per second; once empty the ball slows back to 7.5 and
// the boost ends. Stop() ends it at once with an empty gauge.
class BoostGauge {
public:
    static constexpr float kDefaultSpeed = 2.5f;
    static constexpr float kMaxSpeed = 7.5f;
    static constexpr float kNitroSpeed = 10.0f;
    static constexpr float kAcceleration = 2.5f;

    enum class Phase { Idle, Armed, Boosting, Slowing };
    // What a step did, for the camera and the tokens.
    enum class Step { Nothing, Boosting, Slowing, Ended };

    int boostBarFull = 6;
    float reduceBoostFactor = 1.0f;
    float boostValue = 0.0f;
    bool useNitro = false;
    bool NitrousGaugeFull = false;
    bool InitiateBoostNow = false;
    float speed = kDefaultSpeed;

    // A correct token; true when it filled the gauge (a new boost is armed).
    bool Correct();
    void Wrong();
    // One frame of the boost.
    Step Update(float dt);
    void Stop();
    void ResetSpeed() { speed = kDefaultSpeed; }

    Phase phase() const;
    // The gauge as the slider shows it, 0 to 1.
    float Fill() const { return boostBarFull > 0 ? boostValue / static_cast<float>(boostBarFull) : 0.0f; }
};

}  // namespace ZeltorKorvo::Dashlo
