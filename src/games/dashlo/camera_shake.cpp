/*
 * Jolts the camera around a stored position and rotation with a strength that falls by a fixed
 * amount per frame, then runs the callback once. Shake stores the pose and strength, and Update
 * does the rest.
 */
#include "src/games/dashlo/camera_shake.h"

#include <cmath>

#include "engine/core/time.h"
#include "src/games/dashlo/utils.h"

namespace ZeltorKorvo::Dashlo {

void CameraShake::Shake(std::function<void()> callback) {
    originPosition = transform()->position();
    originRotation = transform()->rotation();
    shakeIntensity = kStartIntensity;
    callback_ = std::move(callback);
}

void CameraShake::Update() {
    if (shakeIntensity <= 0.0f) return;
    // At a time scale of zero the jolts stop but the strength still falls, so the callback arrives
    // even while time stands still.
    if (engine::Time::timeScale() > 0.0f) {
        // A random point of the unit ball.
        engine::Vector3 p;
        // Points outside the ball are drawn again, so the cube's corners do not favour diagonal
        // jolts; (0.9, 0.9, 0.9) has a squared length of 2.43 and is rejected.
        do {
            p = {Utils::RandomRange(-1.0f, 1.0f), Utils::RandomRange(-1.0f, 1.0f), Utils::RandomRange(-1.0f, 1.0f)};
        } while (p.SqrMagnitude() > 1.0f);
        transform()->SetPosition(originPosition + p * shakeIntensity);
        const float j = shakeIntensity * 0.2f;
        engine::Quaternion q(originRotation.x + Utils::RandomRange(-j, j), originRotation.y + Utils::RandomRange(-j, j),
                             originRotation.z + Utils::RandomRange(-j, j), originRotation.w + Utils::RandomRange(-j, j));
        // Separate offsets on the four components break the unit length a rotation needs, so it is
        // restored here.
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        transform()->SetRotation(engine::Quaternion(q.x / n, q.y / n, q.z / n, q.w / n));
    }
    shakeIntensity -= shakeDecay;
    if (shakeIntensity <= 0.0f && callback_) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another shake keeps its new one.
        auto done = std::move(callback_);
        callback_ = nullptr;
        done();
    }
}

}  // namespace ZeltorKorvo::Dashlo
