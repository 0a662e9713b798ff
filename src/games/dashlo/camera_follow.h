#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Dashlo {

// The intro camera: low and close, it circles the ball in the entry chamber until the
// instructions open; then it waits near the ball and, when play starts, rises back to its
// place behind the ball, where the game's own camera moves take over.
class CameraFollow : public engine::Component {
public:
    static constexpr float kCircleDegreesPerSecond = 15.0f;
    // How far forward of its play position the camera starts its circle round the ball.
    static constexpr float kIntroForward = 4.8f;

    engine::Ref<engine::GameObject> player;
    engine::Vector3 OriginalCameraPosition;
    engine::Quaternion OriginalCameraRotation;
    engine::Vector3 NearPosition{0.0f, -2.3f, 1.2f};
    float animStartDelay = 0.2f;
    float animDuration = 1.0f;
    bool isStarted = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Stops the circling and waits near the ball.
    void HoldNear();
    void MoveCameraUp(float startDelay, float duration);
    bool rising() const { return rising_; }

private:
    bool rising_ = false;
    float wait_ = 0.0f;
    float t_ = 0.0f;
};

}  // namespace ZeltorKorvo::Dashlo
