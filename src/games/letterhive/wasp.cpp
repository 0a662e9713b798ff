/*
 * Moves one wasp along its transform's forward vector and removes it after a sting. SetPhase
 * chooses flags and speeds; each Update then steps forward, turns at the screen edges or towards
 * the bee, and lets FaceHeading tilt the visible body to match. A hit on the player hands over to
 * FlyAway, whose flag makes Update glide to a target instead, until the scheduled destruction.
 * Steering is done by rotating the transform, so a change of heading takes effect in the next
 * frame's step.
 */
#include "src/games/letterhive/wasp.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/letterhive/hit_flash.h"
#include "src/games/letterhive/main_bee.h"

namespace ZeltorKorvo::Letterhive {

using engine::Quaternion;
using engine::Vector3;

namespace {
const Vector3 kUp = Vector3::Back();
}

// Counted from creation to destruction, copies (template instances) included.
Wasp::Wasp() : speed_(normalSpeed), turnSpeed_(normalTurnSpeed) { ++counter; }
// Copies the tuning values and references but not the flight state: a copy starts at the other's
// normal speeds with its phase flags and flyAway_ false, so it needs its own SetPhase call.
Wasp::Wasp(const Wasp& other) : engine::Component(other), engine::physics::TriggerHandler2D(other),
      flyAwaySpeed(other.flyAwaySpeed), normalSpeed(other.normalSpeed), chaseSpeed(other.chaseSpeed),
      fasterChaseSpeed(other.fasterChaseSpeed), normalTurnSpeed(other.normalTurnSpeed),
      fasterChaseTurnSpeed(other.fasterChaseTurnSpeed), waspAudio(other.waspAudio), body(other.body),
      speed_(other.normalSpeed), turnSpeed_(other.normalTurnSpeed) {
    ++counter;
}
Wasp::~Wasp() { --counter; }

// Speeds are reset on each call, but flags are only added: a chase set on a wasp that already
// bounces keeps the bouncing too.
void Wasp::SetPhase(WaspPhases phase) {
    speed_ = normalSpeed;
    turnSpeed_ = normalTurnSpeed;
    switch (phase) {
        case WaspPhases::HORIZONTAL_PINGPONG:
            horizontalMovement_ = true;
            bounce_ = true;
            break;
        case WaspPhases::CHASE:
            chase_ = true;
            speed_ = chaseSpeed;
            break;
        case WaspPhases::FASTER_CHASE:
            chase_ = true;
            speed_ = fasterChaseSpeed;
            turnSpeed_ = fasterChaseTurnSpeed;
            break;
        default:
            horizontalMovement_ = true;
            break;
    }
}

void Wasp::FaceHeading() const {
    if (!body) return;
    const Vector3 f = transform()->forward();
    const float angle = std::atan2(f.y, f.x) * 57.29578f;
    const bool left = f.x < 0.0f;
    // A heading to the left would turn the picture upside down, so it is mirrored and turned by
    // 180 degrees less: heading (-1, 1) gives 135, drawn as -45 with flipX.
    body->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, left ? angle - 180.0f : angle));
    if (auto* sprite = body->GetComponent<engine::SpriteRenderer>()) sprite->flipX = left;
}

void Wasp::Update() {
    MainBee* bee = MainBee::Instance().Get();
    if (bee != nullptr && bee->CheckPause()) return;
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    if (flyAway_) {
        // The factor grows with time but is applied to the distance still left from the current
        // position, so the glide speeds up. With speed 8 and length 8 it is 0.5 after half a
        // second, covering half the remainder in that one frame.
        const float factor = (engine::Time::time() - startTime_) * flyAwaySpeed / journeyLength_;
        Vector3 p = Vector3::Lerp(t->position(), flyToPosition_, factor);
        // The target is usually the camera's position, so the wasp keeps its own depth.
        p.z = t->position().z;
        t->SetPosition(p);
        return;
    }
    t->SetPosition(t->position() + t->forward() * (speed_ * dt));
    engine::Camera* camera = engine::Camera::main();
    if (camera != nullptr) {
        const Vector3 onScreen = camera->WorldToScreenPoint(t->position());
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        Vector3 f = t->forward();
        if (horizontalMovement_) {
            if (onScreen.x < 0.0f || onScreen.x > width) {
                // Faces the point (-f.x, own y, own z): back toward the middle of the scene.
                const Vector3 toward(-f.x - t->position().x, 0.0f, 0.0f);
                // With x = 9 and f.x = 1 this gives -10, a turn to the left; a zero vector would
                // have no direction to look in.
                if (std::fabs(toward.x) > 1e-4f) t->SetRotation(Quaternion::LookRotation(toward, t->up()));
                // Hands over to the bounce branch below from the next frame on.
                if (bounce_) horizontalMovement_ = false;
            }
        } else if (bounce_) {
            if (onScreen.x < 0.0f || onScreen.x > width) {
                f.x = -f.x;
                t->SetRotation(Quaternion::LookRotation(f, t->up()));
            }
            if (onScreen.y < 0.0f || onScreen.y > height) {
                // Read again because the x test may just have turned the wasp; in a corner both
                // components flip.
                f = t->forward();
                f.y = -f.y;
                t->SetRotation(Quaternion::LookRotation(f, t->up()));
            }
        }
    }
    if (chase_ && bee != nullptr) {
        relativePos_ = bee->transform()->position() - t->position();
        relativePos_.z = 0.0f;
        if (relativePos_.Magnitude() > 1e-4f) {
            const Quaternion wanted = Quaternion::LookRotation(relativePos_, t->up());
            // The turn is capped in degrees per second, so a wasp flies curves. By the default
            // values a chase circles with a radius of about 1.7 units and the faster chase about
            // 5.7, quicker but easier to dodge.
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), wanted, turnSpeed_ * dt));
        }
    }
    FaceHeading();
}

void Wasp::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    // The wasp stays in the scene for a second after its sting; testing flyAway_ keeps a second
    // contact from costing another life.
    if (other == nullptr || !other->gameObject()->CompareTag("Player") || flyAway_) return;
    if (MainBee* bee = MainBee::Instance().Get(); bee != nullptr && bee->Shielded()) return;
    engine::Camera* camera = engine::Camera::main();
    FlyAway(camera != nullptr ? camera->transform()->position() : transform()->position(), 1.0f);
    if (auto* flash = GetComponent<HitFlash>()) flash->Play();
    if (GameController* game = GameController::Instance().Get()) {
        game->RemoveLife();
        game->RespawnWasp();
    }
}

void Wasp::FlyAway(const Vector3& target, float t) {
    if (GameController* game = GameController::Instance().Get()) game->PlayIncorrect();
    flyToPosition_ = target;
    flyAway_ = true;
    startTime_ = engine::Time::time();
    engine::Camera* camera = engine::Camera::main();
    const Vector3 eye = camera != nullptr ? camera->transform()->position() : target;
    // Measured to the camera, depth included, even when the target is elsewhere. The lower bound
    // keeps Update from dividing by zero.
    journeyLength_ = std::max(Vector3::Distance(transform()->position(), eye), 1e-3f);
    engine::Object::Destroy(gameObject(), t);
}

}  // namespace ZeltorKorvo::Letterhive
