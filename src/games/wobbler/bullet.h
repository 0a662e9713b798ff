#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics/trigger_handler2d.h"
#include "src/games/wobbler/bullet_group.h"

namespace ZeltorKorvo::Wobbler {

// Every bullet of the game. "EBullet" is an enemy's or a boss's and flies left (or up or
// down) within its box; any other tag is the player's and flies along its own x axis until
// it meets something. Meetings are settled by the other object's tag.
class Bullet : public engine::Component, public engine::physics::TriggerHandler2D {
public:
    engine::Vector2 positionLimit{10.0f, 7.0f};
    bool isUp = false;
    bool isDown = false;
    // The group of one shot this bullet belongs to (its direct parent's), if any.
    engine::Ref<BulletGroup> parentGrp;
    // Where a hit on a boss shows: the front tip of the bullet (its own middle when unset).
    engine::Ref<engine::Transform> NoseOfBullet;
    // The template of the spark a boss hit makes, taken from the scene's object pool.
    engine::Ref<engine::GameObject> bossHitEffect;

    bool IsEnemyBullet() const;
    // "PBullet1" to "PBullet6": the player bullets that destroy runners, traps and shots.
    static bool IsStrongPlayerBullet(const std::string& tag);

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;
    void RotateBullet(float newRotation);
    static void GivePoints(int points);
    // The boss-hit spark at the bullet's nose; false when the pool has none to give.
    bool ShowBossHit() const;
    void ZeltorUpdate();
};

}  // namespace ZeltorKorvo::Wobbler
