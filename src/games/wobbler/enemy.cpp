/*
 * Moves an enemy left on the shared physics step and fires its bullets while the player is powered
 * up. Its bullets are a fixed set, reused once inactive, so the size of the set limits how many
 * can fly at once. Disabling returns the enemy to its starting place, ready for the next enable.
 */
#include "src/games/wobbler/enemy.h"

#include "engine/core/time.h"
#include "src/games/wobbler/controlled_update.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/sound_manager.h"

namespace ZeltorKorvo::Wobbler {

void Enemy::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        if (transform()->GetChild(i)->gameObject()->name == "Firepoint") firePoint = transform()->GetChild(i);
    }
    originalPos = transform()->localPosition();
}

void Enemy::OnEnable() { ControlledUpdate::FixedUpdater.Add(this, &Enemy::ZeltorUpdate); }

void Enemy::OnDisable() {
    transform()->SetLocalPosition(originalPos);
    ControlledUpdate::FixedUpdater.Remove(this, &Enemy::ZeltorUpdate);
}

void Enemy::ZeltorUpdate() {
    // Any tag other than "Run" uses the flying speed.
    const float speed = gameObject()->CompareTag("Run") ? runModifier : flyModifier;
    auto p = transform()->position();
    p.x -= speed * engine::Time::deltaTime();
    transform()->SetPosition(p);
    // An enemy that has reached the left limit leaves without a last shot.
    if (p.x <= positionLimit.x) {
        gameObject()->SetActive(false);
        return;
    }
    Shoot();
}

void Enemy::Shoot() {
    if (!firePoint || PlayerController::Instance == nullptr || !PlayerController::Instance->isPoweredUp) return;
    if (engine::Time::time() < nextFire) return;
    for (auto it = bullets.rbegin(); it != bullets.rend(); ++it) {
        // An active bullet is still in flight. If none is free, nextFire stays unchanged and the
        // next step tries again.
        if (!*it || (*it)->activeSelf()) continue;
        (*it)->transform()->SetPosition(firePoint->position());
        (*it)->SetActive(true);
        SoundManager::Play(Constants::ENEMY_SHOOT_SOUND);
        nextFire = engine::Time::time() + fireModifier;
        return;
    }
}

void Enemy::AdjustAI() {
    // The interval stops shrinking once it is below 1.0, so it ends near 0.9, while both speeds
    // keep rising with each call.
    if (fireModifier >= 1.0f) fireModifier -= 0.1f;
    runModifier += 0.5f;
    flyModifier += 0.5f;
}

void Enemy::CopyBullets() {
    if (!firePoint) return;
    for (auto& bullet : bullets) {
        if (!bullet || !bullet->activeSelf()) continue;
        // The copy flies on in place of the original, which is switched off below and so becomes
        // free for reuse.
        auto* copy = engine::Object::Instantiate(bullet.Get());
        copy->transform()->SetPosition(bullet->transform()->position());
        copy->transform()->SetRotation(engine::Quaternion());
        const auto s = bullet->transform()->localScale();
        copy->transform()->SetLocalScale(engine::Vector3(s.x * 1.9f, s.y * 1.9f, 1.0f));
        bullet->SetActive(false);
    }
}

}  // namespace ZeltorKorvo::Wobbler
