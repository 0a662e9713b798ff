/*
 * Flies the player's bee. Each unpaused Update reads the pointer, moves the bee along its present
 * heading, applies the arrow keys, bounces it at the screen edges, turns it toward the finger and
 * redraws the body. ReadPointer has to run first, because Pace and the turning both rely on the
 * flags and the screen point it leaves behind. The heading lives in the rotation of the moved
 * object, and ShowBody derives the picture's own angle from it.
 */
#include "src/games/letterhive/main_bee.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace ZeltorKorvo::Letterhive {

namespace {

using engine::Quaternion;
using engine::Vector3;

// The turns happen about the view axis: every heading keeps "up" toward the camera.
const Vector3 kUp = Vector3::Back();

// A finger that has just been lifted (its last frame) is no longer held.
bool PointerHeld(Vector3& position) {
    if (engine::input::Input::touchCount() > 0) {
        const auto touch = engine::input::Input::GetTouch(0);
        if (touch.phase == engine::input::TouchPhase::Ended || touch.phase == engine::input::TouchPhase::Canceled) {
            // Returning here, rather than falling through, keeps the mouse button from being
            // consulted while a touch is present.
            return false;
        }
        position = Vector3(touch.position.x, touch.position.y, 0.0f);
        return true;
    }
    if (engine::input::Input::GetMouseButton(0)) {
        position = engine::input::Input::mousePosition();
        return true;
    }
    return false;
}

}  // namespace

// A new call replaces the old end time instead of adding to it, so a shorter shield can cut a
// longer one short.
void MainBee::Shield(float seconds) { shieldedUntil_ = engine::Time::time() + seconds; }

bool MainBee::Shielded() const { return engine::Time::time() < shieldedUntil_; }

void MainBee::Awake() {
    Instance() = engine::Ref<MainBee>(this);
    isPause = true;
}

void MainBee::Start() { ShowBody(); }

engine::Transform* MainBee::Moved() const { return player ? player->transform() : transform(); }

void MainBee::HeadTowards(const Vector3& direction) {
    // A zero vector has no heading, so the bee keeps the one it has.
    if (direction.Magnitude() < 1e-6f) return;
    Moved()->SetRotation(Quaternion::LookRotation(direction, kUp));
    ShowBody();
}

void MainBee::ShowBody() const {
    if (ring) ring->transform()->SetRotation(Quaternion::Identity());
    if (!body) return;
    const Vector3 f = Moved()->forward();
    const float angle = std::atan2(f.y, f.x) * 57.29578f;
    const bool left = f.x < 0.0f;
    // Turning a left heading by 180 degrees and mirroring the sprite keeps the bee from hanging
    // upside down: heading (-1, 1) is 135 degrees, drawn at -45 and flipped.
    body->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, left ? angle - 180.0f : angle));
    if (auto* sprite = bodySprite_.Of(body.Get())) sprite->flipX = left;
}

void MainBee::ReadPointer() {
    Vector3 pointer;
    if (!PointerHeld(pointer)) {
        pressed_ = false;
        steering_ = false;
        return;
    }
    const Vector3 last(screenPoint.x, screenPoint.y, 0.0f);
    // True only until a press is first stored, since the stored point then has z = cameraDistance
    // and can't equal zero again. Until then the distance is measured from the screen's origin, so
    // a first touch at (6, 8), exactly 10 away, doesn't steer yet.
    const bool first = !firstMove && screenPoint == Vector3::Zero();
    const float moved = Vector3::Distance(pointer, last);
    if (first ? moved > 10.0f : moved > 0.0f) ableToMove = true;
    // A press steers from its first frame, except the very first touch near the screen's
    // lower-left corner, which waits for the finger to move.
    if (!pressed_) steering_ = !first || ableToMove;
    if (ableToMove) steering_ = true;
    pressed_ = true;
    firstMove = true;
    screenPoint = Vector3(pointer.x, pointer.y, cameraDistance);
}

float MainBee::Pace(const engine::Transform* t) const {
    engine::Camera* camera = engine::Camera::main();
    if (!steering_ || camera == nullptr) return speed;
    Vector3 toFinger = camera->ScreenToWorldPoint(screenPoint) - t->position();
    toFinger.z = 0.0f;
    // With the default values, 4 units away gives 12, capped to 4; 1 unit gives 3; 0.2 units gives
    // 0.6, raised to 1.5. The inner min keeps the lower bound from passing the upper one, which
    // std::clamp requires.
    return std::clamp(toFinger.Magnitude() * arrivalSlowing, std::min(arrivalSpeed, speed), speed);
}

void MainBee::Update() {
    if (isPause) return;
    engine::Transform* t = Moved();
    const float dt = engine::Time::deltaTime();
    ReadPointer();
    t->SetPosition(t->position() + t->forward() * (Pace(t) * dt));

    // The desktop's arrow keys turn the bee as a finger would.
    const float keyTurn = (engine::input::Input::GetKey(engine::input::KeyCode::LeftArrow) ? 1.0f : 0.0f) -
                          (engine::input::Input::GetKey(engine::input::KeyCode::RightArrow) ? 1.0f : 0.0f);
    // Clearing firstMove stops the pull toward the last finger point, so the keys decide the
    // heading until ReadPointer sees a held pointer again.
    if (keyTurn != 0.0f) {
        firstMove = false;
        steering_ = false;
        t->SetRotation(engine::Quaternion::AngleAxis(keyTurn * turnSpeed * dt, Vector3::Forward()) * t->rotation());
    }

    engine::Camera* camera = engine::Camera::main();
    if (camera != nullptr) {
        const Vector3 onScreen = camera->WorldToScreenPoint(t->position());
        Vector3 f = t->forward();
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        // Testing the heading as well as the position lets a bee that is still outside fly back
        // in, instead of being flipped again on the next frame.
        if ((onScreen.x > width && f.x > 0.0f) || (onScreen.x < 0.0f && f.x < 0.0f)) {
            ableToMove = false;
            f.x = -f.x;
            t->SetRotation(Quaternion::LookRotation(f, t->up()));
        }
        if ((onScreen.y > height && f.y > 0.0f) || (onScreen.y < 0.0f && f.y < 0.0f)) {
            ableToMove = false;
            f.y = -f.y;
            t->SetRotation(Quaternion::LookRotation(f, t->up()));
        }
        if (firstMove) {
            relativePos = camera->ScreenToWorldPoint(screenPoint) - t->position();
            relativePos.z = 0.0f;
            const float distance = relativePos.Magnitude();
            if (distance >= minRadiusForRotation) {
                const Quaternion wanted = Quaternion::LookRotation(relativePos, t->up());
                if (Quaternion::Angle(t->rotation(), wanted) > 0.01f) {
                    // A held finger keeps pulling the bee round; a lifted one leaves its heading.
                    if (ableToMove || steering_) {
                        t->SetRotation(Quaternion::RotateTowards(t->rotation(), wanted, turnSpeed * dt));
                    }
                } else {
                    // The heading is reached, so the turn that a finger movement asked for is
                    // over; a finger still held keeps steering through steering_.
                    ableToMove = false;
                }
            } else {
                ableToMove = false;
            }
        }
    }
    ShowBody();
}

}  // namespace ZeltorKorvo::Letterhive
