/*
 * Turns a kart's lane requests and crashes into sideways glides and speed changes. Callers set
 * direction, targetX or speed, and Step, run once a frame, applies them. StartProfile hands the
 * kart to the manager, whose routine then feeds it requests.
 */
#include "src/games/kartlane/ai_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "src/games/kartlane/ai_car_manager.h"

namespace ZeltorKorvo::Kartlane {

void AIController::MoveLeft() {
    lerpToTarget = false;
    // The lanes lie at -7.5, 0 and 7.5; at the edge the target stays put, but the request is still
    // used up.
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
    // timerCounter is left alone: StopSlowDown has zeroed it after the previous slow phase.
    timerTotal = 2.0f;
    isSpinout = true;
}

// Ends only the slow phase; isSpinout stays set until Step has brought the speed back up.
void AIController::StopSlowDown() {
    timerCounter = 0.0f;
    timerTotal = 0.0f;
}

void AIController::ForceShift() {
    const float x = transform()->localPosition().x;
    // prevX is where the last glide ended, so x shows the direction: from 0 towards 7.5, at x 3,
    // the target returns to 0.
    if (targetX > -kShift && x > prevX) targetX -= kShift;
    else if (targetX < kShift && x < prevX) targetX += kShift;
    lerpToTarget = true;
}

void AIController::BoostShift(float playerX) {
    targetX += playerX > targetX ? -15.0f : 15.0f;
    lerpToTarget = true;
}

void AIController::SetSpeed(float v) {
    defaultSpeed = v;
    speed = v;
}

bool AIController::StartProfile(int routine) {
    if (profile != 0 || routine < 1 || routine > 7) return false;
    // Checked before profile is set, so a failed start can be tried again later.
    if (AICarManager::instance == nullptr) {
        engine::Log::Error("AIController.StartProfile: no AICarManager in the scene; add one before the karts race");
        return false;
    }
    profile = routine;
    AICarManager::instance->ChangeBehavior(*this, routine);
    return true;
}

void AIController::Step(float dt, bool raceOver) {
    engine::Transform* t = transform();
    if (lerpToTarget) {
        engine::Vector3 p = t->localPosition();
        if (std::fabs(p.x - targetX) > 0.01f) {
            // Capped at 1 so that a long frame cannot overshoot. At dt 0.05 the kart covers half
            // the remaining distance.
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
    // A glide under way still finishes after the race, but no new request is taken.
    if (raceOver) return;
    if (direction > 0 && !isRightPressed && !isSpinout) {
        MoveRight();
        isRightPressed = true;
    } else if (direction < 0 && !isLeftPressed && !isSpinout) {
        MoveLeft();
        isLeftPressed = true;
    }
    if (speed > maxSpeed) speed = maxSpeed;
    if (!isSpinout) return;
    if (timerTotal > 0.0f) {
        // With the defaults the speed goes 25, 22, 19, then settles at 20.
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
}

}  // namespace ZeltorKorvo::Kartlane
