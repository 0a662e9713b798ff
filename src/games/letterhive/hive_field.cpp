/*
 * Chooses clear spots for new bees and wasps, and empties the field through the Follower and Enemy
 * tags. Nothing is stored between calls: the field's contents are found by tag each time. Clearing
 * after a word is selective and sparkles, while full removal spares nothing.
 */
#include "src/games/letterhive/hive_field.h"

#include "engine/core/random.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/wasp.h"

namespace ZeltorKorvo::Letterhive {

using engine::GameObject;
using engine::Vector3;

Vector3 HiveField::FreePoint(const CameraLimits& limit) {
    float radius = 3.0f;
    int drawn = 0;
    while (true) {
        const Vector3 point(engine::Random::Range(limit.left.x + 1.0f, limit.right.x - 2.0f),
                            engine::Random::Range(limit.down.y + 1.5f, limit.up.y - 2.0f), 0.0f);
        ++drawn;
        // The radius shrinks before the overlap test, so draws 1 to 9 are tested at 3, draws 10 to
        // 19 at 2, 20 to 29 at 1 and 30 to 39 at 0. Draw 40 makes it negative and is returned
        // untested, which bounds the loop on a crowded field.
        if (drawn % 10 == 0) {
            radius -= 1.0f;
            if (radius < 0.0f) return point;
        }
        if (engine::physics::Physics2D::OverlapCircle(engine::Vector2(point.x, point.y), radius) == nullptr) return point;
    }
}

void HiveField::Sparkle(const Template& particles, const Vector3& position) {
    if (!particles) return;
    if (GameObject* burst = particles(position)) engine::Object::Destroy(burst, 1.0f);
}

void HiveField::ClearForWord(const Template& particles) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Follower")) {
        Sparkle(particles, object->transform()->position());
        auto* follower = object->GetComponent<FollowerBee>();
        // A bee that cost a life finishes its flight away, still showing that it hit.
        if (follower != nullptr && !follower->collected && !follower->flying()) follower->RewardCompletion();
    }
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Enemy")) {
        // So does a wasp that has just stung.
        if (auto* wasp = object->GetComponent<Wasp>(); wasp != nullptr && wasp->flying()) continue;
        Sparkle(particles, object->transform()->position());
        if (auto* collider = object->GetComponent<engine::physics::CircleCollider2D>()) engine::Object::Destroy(collider);
        engine::Object::Destroy(object);
    }
}

// Bees in the chain and anything still flying away go too, without sparkles.
void HiveField::RemoveAll() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Enemy")) engine::Object::Destroy(object);
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Follower")) engine::Object::Destroy(object);
}

}  // namespace ZeltorKorvo::Letterhive
