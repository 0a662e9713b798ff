#include "src/games/kartlane/ai_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace ZeltorKorvo::Kartlane {

void AIController::MoveLeft() {
    lerpToTarget = false;
    if (targetX > -kShift) targetX -= kShift;
    lerpToTarget = true;
    direction = 0;
}

void AIController::MoveRight() {
    lerpToTarget = false;
    if (targetX < kShift) targetX += kShift;
    lerpToTarget = true;
    direction = 0;
}

void AIController::StartSlowDown() {
    timerTotal = 2.0f;
    isSpinout = true;
}

void AIController::StopSlowDown() {
    timerCounter = 0.0f;
    timerTotal = 0.0f;
}

void AIController::ForceShift() {
    const float x = transform()->localPosition().x;
    if (targetX > -kShift && x > prevX) targetX -= kShift;
    else if (targetX < kShift && x < prevX) targetX += kShift;
    lerpToTarget = true;
}

void AIController::BoostShift(float playerX) {
    targetX += playerX > targetX ? -15.0f : 15.0f;
    lerpToTarget = true;
}

bool AIController::StartProfile(int routine) {
    if (profile != 0 || routine < 1 || routine > 7) return false;
    profile = routine;
    profileClock = 0.0f;
    profileStep = 0;
    return true;
}

void AIController::Step(float dt, bool raceOver, float playerLaneX) {
    engine::Transform* t = transform();
    if (lerpToTarget) {
        engine::Vector3 p = t->localPosition();
        if (std::fabs(p.x - targetX) > 0.01f) {
            const float k = std::fmin(1.0f, dt * 10.0f);
            t->SetLocalRotation(engine::Quaternion::Euler(0, (p.x - targetX) * -3.0f, 0));
            p.x += (targetX - p.x) * k;
        } else {
            p.x = targetX;
            t->SetLocalRotation(engine::Quaternion::Identity());
            lerpToTarget = false;
            prevX = p.x;
        }
        t->SetLocalPosition(p);
    }
    if (raceOver) return;
    if (!isSpinout) {
        if (direction > 0) MoveRight();
        else if (direction < 0) MoveLeft();
    }
    if (speed > maxSpeed) speed = maxSpeed;
    if (isSpinout) {
        if (timerTotal > 0.0f) {
            speed = speed > slowSpeed ? speed - 3.0f * acceleration : slowSpeed;
            timerCounter += dt;
            if (timerCounter >= timerTotal) StopSlowDown();
        } else if (speed < defaultSpeed) {
            speed += acceleration;
        } else {
            speed = defaultSpeed;
            isSpinout = false;
        }
        if (t->localPosition().x < -kShift || t->localPosition().x > kShift) {
            targetX = t->localPosition().x < 0.0f ? -kShift : kShift;
            lerpToTarget = true;
        }
        return;
    }
    if (profile == 0) return;
    // The routines: the slower ones (cars 1 and 4) drift a lane and keep 25; the middle
    // ones keep just under the player's speed and steer towards the player's lane; the
    // leaders (cars 5 and 6) alternate a burst above the player's speed with a cruise
    // just over it, changing lane at each burst.
    profileClock += dt;
    auto setSpeed = [this](float v) {
        defaultSpeed = v;
        speed = v;
    };
    switch (profile) {
        case 1:
        case 2:
            if (profileStep == 0) {
                direction = 1;
                setSpeed(25.0f);
                profileStep = 1;
            } else if (profileStep == 1 && profileClock >= (profile == 1 ? 2.0f : 1.0f)) {
                direction = engine::Random::Range(-1, profile == 1 ? 1 : 2);
                profileStep = 2;
            }
            break;
        case 3:
        case 4:
        case 5:
            if (profileStep == 0) {
                setSpeed(kPlayerSpeed - 2.5f);
                profileStep = 1;
            } else if (profileClock >= 1.0f) {
                profileClock = 0.0f;
                if (std::fabs(playerLaneX - targetX) > 0.1f) direction = playerLaneX > targetX ? 1 : -1;
            }
            break;
        default:
            if (profileStep == 0 || profileClock >= 3.0f) {
                profileClock = 0.0f;
                profileStep = profileStep == 1 ? 2 : 1;
                const float boost = profile == 6 ? 5.625f : 6.25f;
                const float cruise = profile == 6 ? 0.625f : 1.25f;
                setSpeed(kPlayerSpeed + (profileStep == 1 ? boost : cruise));
                if (profileStep == 1) direction = engine::Random::Range(-1, 2);
            }
            break;
    }
}

}  // namespace ZeltorKorvo::Kartlane
