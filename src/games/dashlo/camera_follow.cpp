#include "src/games/dashlo/camera_follow.h"

#include <algorithm>

#include "engine/core/time.h"

namespace ZeltorKorvo::Dashlo {

void CameraFollow::Awake() {
    OriginalCameraPosition = transform()->localPosition();
    OriginalCameraRotation = transform()->localRotation();
}

void CameraFollow::Start() {
    const auto p = transform()->localPosition();
    // Close enough to the ball that the circle round it stays inside the entry chamber:
    // clear of its side walls and of its front door.
    transform()->SetLocalPosition({p.x, -2.2f, p.z + kIntroForward});
}

void CameraFollow::HoldNear() {
    transform()->SetLocalPosition(NearPosition);
    transform()->SetLocalRotation(OriginalCameraRotation);
    isStarted = true;
}

void CameraFollow::MoveCameraUp(float startDelay, float duration) {
    if (!isStarted) HoldNear();
    rising_ = true;
    wait_ = startDelay;
    t_ = 0.0f;
    animDuration = duration;
}

void CameraFollow::Update() {
    const float dt = engine::Time::deltaTime();
    if (!isStarted) {
        if (!player) return;
        // About the ball, around the world's up axis, looking at it.
        const engine::Vector3 ball = player->transform()->position();
        const engine::Vector3 from = transform()->position() - ball;
        const engine::Vector3 turned = engine::Quaternion::Euler(0.0f, kCircleDegreesPerSecond * dt, 0.0f) * from;
        transform()->SetPosition(ball + turned);
        transform()->LookAt(ball);
        return;
    }
    if (!rising_) return;
    if (wait_ > 0.0f) {
        wait_ -= dt;
        return;
    }
    t_ += dt;
    const float k = animDuration > 0.0f ? std::min(1.0f, t_ / animDuration) : 1.0f;
    transform()->SetLocalPosition(NearPosition + (OriginalCameraPosition - NearPosition) * k);
    if (k >= 1.0f) {
        rising_ = false;
        SetEnabled(false);
    }
}

}  // namespace ZeltorKorvo::Dashlo
