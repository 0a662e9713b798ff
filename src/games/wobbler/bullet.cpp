/*
 * Moves bullets step by step and settles what they hit. Enabling a bullet subscribes ZeltorUpdate
 * to the shared FixedUpdater and disabling removes it, so a bullet moves only while it is active
 * and the dispatcher runs. Enemy bullets stop at positionLimit, while player bullets have no
 * travel limit here and end through OnTriggerEnter2D. Spent bullets are switched off rather than
 * destroyed, and a spent enemy shot makes its BulletGroup recount so that the group can switch
 * itself off too.
 */
#include "src/games/wobbler/bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/core/object_pool.h"
#include "src/games/wobbler/boss.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/enemy.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/ui_manager.h"

namespace ZeltorKorvo::Wobbler {

bool Bullet::IsEnemyBullet() const { return gameObject()->CompareTag("EBullet"); }

// The length test comes first, so reading tag[7] stays in range. "PBullet3" passes; plain
// "PBullet" is too short and "PBullet10" too long.
bool Bullet::IsStrongPlayerBullet(const std::string& tag) {
    return tag.size() == 8 && tag.rfind("PBullet", 0) == 0 && tag[7] >= '1' && tag[7] <= '6';
}

void Bullet::OnEnable() {
    // A reused bullet may still be turned from bouncing off an InvulnerableArea.
    if (gameObject()->CompareTag("PBullet")) RotateBullet(0.0f);
    ControlledUpdate::FixedUpdater.Add(this, &Bullet::ZeltorUpdate);
    if (gameObject()->GetComponentInParent<BulletGroup>() != nullptr && transform()->parent() != nullptr) {
        parentGrp = transform()->parent()->gameObject()->GetComponent<BulletGroup>();
    }
    if (parentGrp) parentGrp->UpdateChildren();
}

void Bullet::OnDisable() { ControlledUpdate::FixedUpdater.Remove(this, &Bullet::ZeltorUpdate); }

void Bullet::RotateBullet(float newRotation) {
    auto e = transform()->eulerAngles();
    transform()->SetEulerAngles(engine::Vector3(e.x, e.y, newRotation));
}

void Bullet::GivePoints(int points) {
    if (auto* game = GameController::Instance) game->AddCoins(static_cast<float>(points));
}

void Bullet::ZeltorUpdate() {
    // The speed is read anew each step, so a change to the player's value also affects bullets
    // already in flight, enemy ones included.
    const float speed = PlayerController::Instance != nullptr ? PlayerController::Instance->speedBulletType1 : 10.0f;
    const float step = speed * engine::Time::deltaTime();
    auto p = transform()->position();
    if (!IsEnemyBullet()) {
        // Moving along the bullet's own right axis is what makes RotateBullet change its course.
        transform()->SetPosition(p + transform()->right() * step);
        return;
    }
    bool done = false;
    // isUp wins when both flags are set; with neither, the bullet flies left.
    if (isUp) {
        p.y += step;
        done = p.y >= positionLimit.y;
    } else if (isDown) {
        p.y -= step;
        done = p.y <= -positionLimit.y;
    } else {
        p.x -= step;
        done = p.x <= -positionLimit.x;
    }
    transform()->SetPosition(p);
    if (!done) return;
    gameObject()->SetActive(false);
    // The recount must follow SetActive(false), or this bullet would still be counted as flying.
    if (parentGrp) parentGrp->UpdateChildren();
}

bool Bullet::ShowBossHit() const {
    auto* pool = engine::ObjectPool::Instance();
    if (!bossHitEffect || pool == nullptr) return false;
    engine::GameObject* spark = pool->GetObjectForType(bossHitEffect->name);
    if (spark == nullptr) return false;
    spark->transform()->SetPosition(NoseOfBullet ? NoseOfBullet->position() : transform()->position());
    return true;
}

void Bullet::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    // One bullet can touch several colliders; once a hit has switched it off, later contacts are
    // ignored.
    if (other == nullptr || !gameObject()->activeSelf()) return;
    engine::GameObject* thing = other->gameObject();
    const std::string& tag = thing->tag;
    const bool strong = IsStrongPlayerBullet(gameObject()->tag);
    auto* game = GameController::Instance;
    if (tag == "Boundary") gameObject()->SetActive(false);
    if (tag == "Fly") {
        GivePoints(50);
        // The ice cube is placed before the object is switched off, because Enemy::OnDisable moves
        // an enemy back to its original position.
        if (game != nullptr) game->CreateIceCube(thing->transform()->position(), other);
        if (auto* enemy = thing->GetComponentInParent<Enemy>()) enemy->CopyBullets();
        thing->SetActive(false);
        gameObject()->SetActive(false);
    } else if (tag == "Run" || tag == "Trap") {
        GivePoints(50);
        if (!strong) return;
        if (game != nullptr) game->CreateIceCube(thing->transform()->position(), other);
        thing->SetActive(false);
        gameObject()->SetActive(false);
    } else if (tag == "EBullet") {
        if (!strong) return;
        if (game != nullptr) game->CreateIceCube(transform()->position(), other);
        thing->SetActive(false);
        gameObject()->SetActive(false);
        if (auto* shot = thing->GetComponent<Bullet>(); shot != nullptr && shot->parentGrp) shot->parentGrp->UpdateChildren();
    } else if (tag == "Boss") {
        if (thing->name == "InvulnerableArea") {
            SoundManager::Play(Constants::WRONG_SOUND);
            // 180 degrees is straight back, so the bullet is thrown back within 45 degrees either
            // side and stays active, with no points or damage.
            RotateBullet(engine::Random::Range(135.0f, 225.0f));
            return;
        }
        auto* boss = thing->GetComponent<Boss>();
        if (boss == nullptr) return;
        GivePoints(Constants::BOSS_HIT_VALUE);
        // The explosion is the fallback for when no spark could be shown.
        if (!ShowBossHit() && game != nullptr) game->CreateExplosion(true, transform()->position());
        boss->TakeDamage();
        SoundManager::Play(Constants::CLICK_SOUND);
        gameObject()->SetActive(false);
    }
}

}  // namespace ZeltorKorvo::Wobbler
