/*
 * Flies a laser from a gun to a fixed point and splats the germs it touches. InitializeInformation
 * must run first: it stores both ends of the path, the objective and the sprite. Update then moves
 * the laser along the path, while OnTriggerEnter2D handles hits and ends the flight early at the
 * objective.
 */
#include "src/games/tickrush/laser.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider2d.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/tutorial_germ.h"

namespace ZeltorKorvo::Tickrush {

void Laser::InitializeInformation(const engine::Vector3& source, engine::GameObject* germ) {
    elapsedTime = 0.0f;
    transform()->SetLocalScale(engine::Vector3::One());
    if (germ == nullptr) {
        engine::Log::Warning("Initializing laser without both source position and germ");
        engine::Object::Destroy(gameObject());
        return;
    }
    auto* target = germ->GetComponent<Germ>();
    objective = engine::Ref<Germ>(target);
    // A target without a Germ component is taken for a tutorial germ; objective is then empty, so
    // this flag decides what ends the flight.
    aimedAtTutorialGerm = target == nullptr;
    _sourcePosition = source;
    _germPosition = germ->transform()->position();
    const float dx = _germPosition.x - source.x;
    const float dy = _germPosition.y - source.y;
    // The angle is measured from straight up, which is why dx is negated and comes first; the
    // factor turns radians into degrees. A germ 100 right and 100 up gives atan2(-100, 100), or
    // -45 degrees.
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(-dx, dy) * 57.29578f));
    // The addition sprite also serves tutorial germs and any operation not matched below.
    std::shared_ptr<engine::media::Sprite> sprite = additionSprite;
    if (target != nullptr) {
        const OperationType* op = target->Operation();
        if (op == &OperationType::SUBTRACTION) sprite = subtractionSprite;
        if (op == &OperationType::MULTIPLICATION) sprite = multiplicationSprite;
        if (op == &OperationType::DIVISION) sprite = divisionSprite;
    }
    if (image && sprite) image->SetSprite(sprite);
}

void Laser::Update() {
    // Checked before moving, so the laser spends one update at the end point before it is
    // destroyed.
    if (elapsedTime >= 1.0f) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // elapsedTime is the fraction of the path covered, not seconds: a 0.05 s frame adds 0.05 / 0.2
    // = 0.25.
    elapsedTime += engine::Time::deltaTime() / TRAVEL_TIME;
    transform()->SetPosition(engine::Vector3::Lerp(_sourcePosition, _germPosition, elapsedTime));
}

void Laser::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other == nullptr) return;
    engine::GameObject* object = other->gameObject();
    if (!object->CompareTag(GameController::TAG_ENEMY)) {
        engine::Log::Info("Laser Colliding with the unknown");
        return;
    }
    auto* germ = object->GetComponent<Germ>();
    auto* tutorialGerm = object->GetComponent<TutorialGerm>();
    if (germ == nullptr && tutorialGerm == nullptr) {
        engine::Log::Warning("Collided with non-germ enemy!");
        return;
    }
    // Several guns may fire at the same germ, so one that is already scored is not splatted again.
    if (germ != nullptr && !germ->HasBeenScored()) germ->Splat(true);
    if (tutorialGerm != nullptr) tutorialGerm->Splat(true);
    // Other germs are splatted in passing; only the objective stops the laser, even when it was
    // scored before.
    const bool hitObjective = germ != nullptr ? objective.Get() == germ : aimedAtTutorialGerm;
    if (hitObjective) engine::Object::Destroy(gameObject());
}

}  // namespace ZeltorKorvo::Tickrush
