/*
 * Drives the player kart's speed through Step, using flags and timers that the other methods set.
 * The timers count seconds, but speed changes by a fixed amount per call, so the frame rate
 * decides how fast it climbs or falls. Both effects have two phases: a timed one, then a return to
 * defaultSpeed during which the flag stays set.
 */
#include "src/games/kartlane/kart_motion.h"

namespace ZeltorKorvo::Kartlane {

namespace {
constexpr float kShift = 7.5f;
}

void KartMotion::Start() {
    speed = defaultSpeed;
    canMove = true;
}

void KartMotion::StartBoost() {
    isBoost = true;
    boostTotal += boostIterator;
}

// isBoost stays set so that Step can bring the speed down, from 40 to 35 in five frames.
void KartMotion::EndBoost() {
    boostTimer = 0.0f;
    boostTotal = 0.0f;
}

void KartMotion::StartSlowDown() {
    if (isBoost) {
        isBoost = false;
        EndBoost();
    }
    canMove = false;
    wrongTotal = 1.0f;
    isWrong = true;
}

void KartMotion::StopSlowDown() {
    wrongTimer = 0.0f;
    wrongTotal = 0.0f;
    canMove = true;
}

void KartMotion::ForceStandardSpeed() {
    isWrong = false;
    wrongTimer = 0.0f;
    wrongTotal = 0.0f;
    canMove = true;
    speed = defaultSpeed;
}

void KartMotion::ShiftTo(int d) {
    if (d < 0 && targetX > -kShift) targetX -= kShift;
    else if (d > 0 && targetX < kShift) targetX += kShift;
}

void KartMotion::Step(float dt) {
    if (speed > maxSpeed) speed = maxSpeed;
    if (isBoost) {
        if (boostTotal > 0.0f) {
            speed = speed < maxSpeed ? speed + 3.0f * acceleration : maxSpeed;
            if (speed > maxSpeed) speed = maxSpeed;
            boostTimer += dt;
            if (boostTimer >= boostTotal) EndBoost();
        } else if (speed > defaultSpeed) {
            speed -= acceleration;
        }
        // Without the isWrong test, a kart still recovering from a spin would jump straight to
        // defaultSpeed.
        if (boostTotal <= 0.0f && speed <= defaultSpeed && !isWrong) {
            speed = defaultSpeed;
            isBoost = false;
        }
    }
    if (isWrong) {
        if (wrongTotal > 0.0f) {
            // From 35 this gives 32, 29 and so on to 11; the next step, 8, is raised to 10.
            speed = speed > slowSpeed ? speed - 3.0f * acceleration : slowSpeed;
            if (speed < slowSpeed) speed = slowSpeed;
            wrongTimer += dt;
            if (wrongTimer >= wrongTotal) StopSlowDown();
        } else if (speed < defaultSpeed) {
            speed += acceleration;
        } else {
            speed = defaultSpeed;
            isWrong = false;
        }
    }
}

}  // namespace ZeltorKorvo::Kartlane
