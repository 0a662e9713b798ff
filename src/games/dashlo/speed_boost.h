#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "src/games/dashlo/boost_gauge.h"

namespace ZeltorKorvo::Dashlo {

class BoostGaugeFill;
class GameManager;
class Player;

// The ball's boost: the gauge, the wide view and the flame while boosting, the shake of
// the camera, and the tokens made right while it runs.
class SpeedBoost : public engine::Component {
public:
    static constexpr int kZoomInIntensity = 130;
    static constexpr float kZoomRate = 5.0f;

    BoostGauge gauge;
    int ZoomInIntensity = kZoomInIntensity;
    int ZoomOutIntensity = 60;
    bool isShaking = false;
    engine::Vector3 OriginalCameraTransform;
    engine::Ref<BoostGaugeFill> SpeedboostBar;
    engine::Ref<engine::GameObject> NitroFlame;
    engine::Ref<engine::Camera> playerCamera;
    engine::Ref<Player> player;
    engine::Ref<GameManager> manager;

    void Awake() override;
    void Update() override;

    // A correct or wrong token was picked up.
    void OnCorrect();
    void OnWrong();
    void InitiateBoost();
    // Ends the boost at once: empty gauge, default speed and the view as it was.
    void StopBoost();
    bool IsZooming() const { return gauge.useNitro; }
    void UpdateBar();

private:
    void ShakeStep(float power);
    void EndShake();
    void FixPositionStep(float dt);
    bool fixing_ = false;
};

}  // namespace ZeltorKorvo::Dashlo
