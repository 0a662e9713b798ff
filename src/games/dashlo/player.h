#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/render/camera.h"
#include "src/games/dashlo/touch_direction.h"

namespace ZeltorKorvo::Dashlo {

class GameManager;
class HealthContainer;
class SpeedBoost;

// The ball. It rolls on the floor of the tube under its pivot; steering turns the pivot
// by 45 degrees (one side of the tube) in 0.15 s, one step at a time. Triangles cost a
// life, coins are picked up, and a glass wall opens the next question and gives a life
// back (up to three).
class Player : public engine::Component, public engine::physics::TriggerHandler {
public:
    static constexpr float kStepDegrees = 45.0f;
    static constexpr float kStepSeconds = 0.15f;

    float defaultSpeed = 2.5f;
    float maxSpeed = 7.5f;
    int lives = 3;
    engine::Vector3 originalPosition{0.0f, -3.13f, 4.371f};
    float rotationSpeed = 1500.0f;
    int direction = 0;
    bool canUseKeyboard = false;
    bool hasGameStarted = false;
    float answerDetectionRange = 15.0f;
    float shakeDuration = 0.0f;
    engine::Vector3 cameraLocalPosStart;
    float partialScore = 0.0f;
    int answerSoundPos = 0;
    float currentDegree = 0.0f;
    engine::Ref<SpeedBoost> boost;
    engine::Ref<engine::GameObject> ButtonForBoost;
    engine::Ref<engine::physics::Collider> m_collider;
    engine::Ref<GameManager> gameManager;
    engine::Ref<HealthContainer> health;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> ballMesh;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::physics::Collider* other) override;

    void OnGameStarted();
    void MoveLeft();
    void MoveRight();
    void StopBallBoost();
    void AnimationGameOver();
    bool IsZooming() const;
    void OnTouched(TouchDirection td);
    // The side of the tube the ball is on (0 at the bottom, counting towards the right),
    // once the turn under way has ended.
    int Side() const;
    // Whether a turn is under way.
    bool Turning() const;
    void CollectObject(engine::GameObject* coin);
    // The main camera's roll about the tube (the z of its world Euler angles; 0 without a
    // camera). The coins read it each frame; it is worked out again only when the
    // camera's rotation has changed.
    float CameraRoll() const;

private:
    void DoMove(int sign);
    void RotateTo(int dir);
    void ShakeCamera(float intensity);
    void LoseLife();
    void OnGlassHit(engine::physics::Collider* other);
    void UpdateHealthUI();
    void UpdateScore(float dt);
    void UpdateAnswerPreview();
    float targetDegrees_ = 0.0f;
    mutable engine::Quaternion rollOf_;
    mutable float roll_ = 0.0f;
    mutable bool rollKnown_ = false;
};

}  // namespace ZeltorKorvo::Dashlo
