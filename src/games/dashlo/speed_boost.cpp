/*
 * Connects the boost gauge to what the player sees and feels: bar, flame, field of view and camera
 * shake. Right and wrong answers feed the gauge, and a full one starts the boost. Update then
 * advances the gauge and follows the step it returns, shaking and widening or narrowing the view,
 * until the boost ends, the tokens are reassigned and the camera eases back to its start position.
 * StopBoost reaches the same end at once.
 */
#include "src/games/dashlo/speed_boost.h"

#include <cmath>

#include "engine/core/time.h"
#include "src/games/dashlo/boost_gauge_fill.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/utils.h"
#include "src/games/dashlo/vibration_manager.h"

namespace ZeltorKorvo::Dashlo {

void SpeedBoost::Awake() {
    gauge.InitiateBoostNow = false;
    if (!player) player = engine::Ref<Player>(gameObject()->GetComponent<Player>());
    // Kept as a whole number, so a view of 60.5 would be restored as 60.
    if (playerCamera) ZoomOutIntensity = static_cast<int>(playerCamera->fieldOfView);
    if (NitroFlame) NitroFlame->SetActive(false);
    if (manager) gauge.boostBarFull = manager->requiredAmountOfCorrectAnswers;
}

void SpeedBoost::UpdateBar() {
    if (SpeedboostBar) SpeedboostBar->SetValue(gauge.Fill());
}

void SpeedBoost::OnCorrect() {
    const bool full = gauge.Correct();
    UpdateBar();
    if (full) {
        InitiateBoost();
        if (manager) manager->SetTokensAsCorrect();
    }
}

void SpeedBoost::OnWrong() {
    gauge.Wrong();
    UpdateBar();
}

void SpeedBoost::InitiateBoost() {
    gauge.InitiateBoostNow = true;
    // The request flag is set in either case, but the pulse and the top speed need a full gauge.
    if (gauge.NitrousGaugeFull) {
        VibrationManager::ShortPulse();
        gauge.speed = BoostGauge::kMaxSpeed;
    }
}

void SpeedBoost::StopBoost() {
    const bool wasShaking = isShaking;
    gauge.Stop();
    UpdateBar();
    if (NitroFlame) NitroFlame->SetActive(false);
    // The stored origin is taken when a shake begins, so it is only put back if one was running.
    if (wasShaking) EndShake();
    // The view goes back to its usual width with the boost.
    if (playerCamera) playerCamera->fieldOfView = static_cast<float>(ZoomOutIntensity);
    fixing_ = true;
    if (manager) manager->SetTokensReassign();
}

void SpeedBoost::Update() {
    const float dt = engine::Time::deltaTime();
    // Runs before the game over test, so the camera still finds its way back after the game has
    // ended.
    if (fixing_) FixPositionStep(dt);
    if (manager && manager->isGameOver) return;
    const BoostGauge::Step step = gauge.Update(dt);
    if (step == BoostGauge::Step::Nothing) return;
    UpdateBar();
    auto* camera = playerCamera.Get();
    if (step == BoostGauge::Step::Boosting) {
        ShakeStep(0.1f);
        // The share is capped at 1, so a long frame lands on the target and does not overshoot it.
        if (camera) camera->fieldOfView += (static_cast<float>(ZoomInIntensity) - camera->fieldOfView) * std::fmin(1.0f, dt * kZoomRate);
        if (NitroFlame) NitroFlame->SetActive(true);
        return;
    }
    if (NitroFlame) NitroFlame->SetActive(false);
    if (isShaking) EndShake();
    if (step == BoostGauge::Step::Slowing) {
        if (camera) camera->fieldOfView += (static_cast<float>(ZoomOutIntensity) - camera->fieldOfView) * std::fmin(1.0f, dt * kZoomRate);
        if (player) player->answerSoundPos = 0;
        return;
    }
    // Any step other than boosting or slowing ends up here and closes the boost.
    fixing_ = true;
    if (manager) manager->SetTokensReassign();
}

void SpeedBoost::ShakeStep(float power) {
    auto* camera = playerCamera.Get();
    if (camera == nullptr) return;
    // The origin is taken once per shake; taking it each frame would let the random offsets add up
    // and the camera drift.
    if (!isShaking) {
        isShaking = true;
        OriginalCameraTransform = camera->transform()->localPosition();
    }
    // While time is stopped the camera holds still, though the shake stays marked as running.
    if (engine::Time::timeScale() <= 0.0f) return;
    const float a = Utils::RandomRange(0.0f, 6.2831853f);
    const float r = std::sqrt(Utils::RandomRange(0.0f, 1.0f)) * power;
    const auto p = camera->transform()->localPosition();
    camera->transform()->SetLocalPosition({OriginalCameraTransform.x + std::cos(a) * r, OriginalCameraTransform.y + std::sin(a) * r, p.z});
}

void SpeedBoost::EndShake() {
    isShaking = false;
    auto* camera = playerCamera.Get();
    if (camera == nullptr) return;
    const auto p = camera->transform()->localPosition();
    camera->transform()->SetLocalPosition({OriginalCameraTransform.x, OriginalCameraTransform.y, p.z});
}

void SpeedBoost::FixPositionStep(float dt) {
    auto* camera = playerCamera.Get();
    if (camera == nullptr || !player) {
        fixing_ = false;
        return;
    }
    const auto start = player->cameraLocalPosStart;
    const auto p = camera->transform()->localPosition();
    const float k = std::fmin(1.0f, dt * 10.0f);
    engine::Vector3 next(p.x + (start.x - p.x) * k, p.y + (start.y - p.y) * k, p.z);
    // Each frame covers only a share of the gap (dt 0.02 gives 0.2, so 0.1 shrinks to 0.08), which
    // would go on for long; within 0.001 on both axes it snaps to the start and stops.
    if (std::fabs(next.x - start.x) < 1e-3f && std::fabs(next.y - start.y) < 1e-3f) {
        next = {start.x, start.y, p.z};
        fixing_ = false;
    }
    camera->transform()->SetLocalPosition(next);
}

}  // namespace ZeltorKorvo::Dashlo
