/*
 * Moves a letter bee, which stays put until collected, then trails the bee ahead, or flies off to
 * a point and is destroyed. Collected bees form a linked list through previousBee, with tail() as
 * its end, so tail() must hold the player's bee before the first Collect. In Update flying comes
 * before trailing, so a bee sent off leaves the chain's motion.
 */
#include "src/games/letterhive/follower_bee.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "src/games/letterhive/assets.h"
#include "src/games/letterhive/main_bee.h"

namespace ZeltorKorvo::Letterhive {

using engine::Vector3;

void FollowerBee::SetLetter(const std::string& letter) {
    letter_ = letter;
    if (letterSpriteRenderer) letterSpriteRenderer->sprite = Assets::Instance().GetSpriteFromLetter(letter);
}

void FollowerBee::Collect() {
    if (collected) return;
    // Read before tail() is overwritten, or the bee would follow itself.
    previousBee = tail();
    tail() = engine::Ref<engine::GameObject>(gameObject());
    collected = true;
}

void FollowerBee::Fly(const Vector3& target, float t) {
    flyToPosition_ = target;
    flyAway_ = true;
    startTime_ = engine::Time::time();
    engine::Camera* camera = engine::Camera::main();
    const Vector3 eye = camera != nullptr ? camera->transform()->position() : target;
    // The length is taken to the camera, not to the target, and is kept above zero because Update
    // divides by it.
    journeyLength_ = std::max(Vector3::Distance(transform()->position(), eye), 1e-3f);
    engine::Object::Destroy(gameObject(), t);
}

void FollowerBee::FlyAway(const Vector3& target, float t) {
    Fly(target, t);
    if (letterSpriteRenderer) letterSpriteRenderer->gameObject()->SetActive(false);
}

void FollowerBee::Park(const Vector3& target, float t) {
    Fly(target, t);
    // Update faces the target plus this offset, so a bee that has arrived still has a point to its
    // left to turn to.
    viewDirection_ = Vector3::Left();
}

void FollowerBee::RewardCompletion() {
    if (auto* collider = GetComponent<engine::physics::CircleCollider2D>()) engine::Object::Destroy(collider);
    engine::Object::Destroy(gameObject());
}

void FollowerBee::Face(const Vector3& point) const {
    if (!child) return;
    const Vector3 d = point - transform()->position();
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) return;
    const float angle = std::atan2(d.y, d.x) * 57.29578f;
    const bool left = d.x < 0.0f;
    // Straight left is 180 degrees; less 180 and with the sprite flipped, the body faces left
    // without turning upside down.
    child->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, left ? angle - 180.0f : angle));
    if (auto* sprite = childSprite_.Of(child.Get())) sprite->flipX = left;
}

void FollowerBee::Update() {
    engine::Transform* t = transform();
    if (flyAway_) {
        const float factor = (engine::Time::time() - startTime_) * flyAwaySpeed / journeyLength_;
        // The growing factor is applied to the current position, not the starting one, so the bee
        // covers a rising share of the distance left.
        Vector3 p = Vector3::Lerp(t->position(), flyToPosition_, factor);
        p.z = t->position().z;  // stays in the play plane, drawn above the meadow
        t->SetPosition(p);
        Face(flyToPosition_ + viewDirection_);
        return;
    }
    if (!collected || !previousBee) return;
    const Vector3 ahead = previousBee->transform()->position();
    if (Vector3::Distance(t->position(), ahead) >= offset) {
        MainBee* main = MainBee::Instance().Get();
        const float speed = main != nullptr ? main->speed : 5.0f;
        t->SetPosition(Vector3::MoveTowards(t->position(), ahead, speed * engine::Time::deltaTime()));
    }
    Face(ahead);
}

}  // namespace ZeltorKorvo::Letterhive
