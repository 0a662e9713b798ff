#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/media/audio_source.h"
#include "engine/physics/trigger_handler2d.h"
#include "src/games/letterhive/wasp_phases.h"

namespace ZeltorKorvo::Letterhive {

// A wasp: flies across the screen, bounces or hunts the player's bee by its phase, and
// stings it away on contact. Frozen while the player's bee is paused.
class Wasp : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    // Wasps in existence.
    static inline int counter = 0;

    float flyAwaySpeed = 8.0f;
    float normalSpeed = 3.0f;
    float chaseSpeed = 3.0f;
    float fasterChaseSpeed = 5.0f;
    float normalTurnSpeed = 100.0f;
    float fasterChaseTurnSpeed = 50.0f;
    // The wasp's own buzz (its volume is the level the scene's buzz returns to).
    engine::Ref<engine::media::AudioSource> waspAudio;
    // The visible body, drawn along the heading.
    engine::Ref<engine::GameObject> body;

    Wasp();
    ~Wasp() override;
    Wasp(const Wasp& other);
    Wasp& operator=(const Wasp&) = delete;

    void Update() override;
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;

    void SetPhase(WaspPhases phase);
    void FlyAway(const engine::Vector3& target, float t);

    bool flying() const { return flyAway_; }
    bool bouncing() const { return bounce_; }
    bool chasing() const { return chase_; }
    bool horizontal() const { return horizontalMovement_; }
    float speed() const { return speed_; }
    float turnSpeed() const { return turnSpeed_; }

private:
    void FaceHeading() const;

    bool bounce_ = false;
    bool chase_ = false;
    float speed_ = 3.0f;
    float turnSpeed_ = 100.0f;
    engine::Vector3 relativePos_;
    float startTime_ = 0.0f;
    float journeyLength_ = 1.0f;
    engine::Vector3 flyToPosition_;
    bool flyAway_ = false;
    bool horizontalMovement_ = false;
};

}  // namespace ZeltorKorvo::Letterhive
