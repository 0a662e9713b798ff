/*
 * Runs a boss's visit as a chain of routines started each time the object is enabled: drop in,
 * stay, then either leave to the right or fall after death. The routines and Update share two
 * flags. While isInvulnerable is set, Update neither moves nor shoots, so the routines alone steer
 * the boss; isAlive ends the entry and exit loops early when it is killed. Both endings deactivate
 * the object, which runs OnDisable and makes the boss ready to be enabled again.
 */
#include "src/games/wobbler/boss.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/wobbler/player_controller.h"
#include "src/games/wobbler/sound_manager.h"
#include "src/games/wobbler/ui_manager.h"
#include "src/games/wobbler/wobbler_rules.h"

namespace ZeltorKorvo::Wobbler {

namespace {

bool PoweredUp() { return PlayerController::Instance != nullptr && PlayerController::Instance->isPoweredUp; }

void Move(engine::Transform* t, const engine::Vector3& delta) { t->SetPosition(t->position() + delta); }

}  // namespace

// The first child serves as the muzzle; without one the boss roams but Shoot does nothing.
// Waypoints are stored as positions, so moving the waypoint objects later has no effect on the
// route.
void Boss::Awake() {
    if (transform()->childCount() > 0) firePoint = transform()->GetChild(0);
    for (auto* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprites.emplace_back(sprite);
    for (auto* waypoint : engine::GameObject::FindGameObjectsWithTag("waypoint")) {
        waypoints.push_back(waypoint->transform()->position());
    }
}

void Boss::OnEnable() {
    isAlive = true;
    const int level = GameController::Instance != nullptr ? GameController::Instance->BossDifficultyLevel() : 0;
    HP = WobblerRules::BossHealth(bossType, level);
    Tint(engine::Color::White());
    StartRoutine(PutBossOnScreen());
    ChooseWaypoint();
}

// Leaving and dying both end in deactivation, so a Gruffwick raises the level in either case. The
// new level counts from the next OnEnable, where health is worked out.
void Boss::OnDisable() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->EndBossBGM();
    if (bossDieEffects) bossDieEffects->SetActive(false);
    if (bossType == BossType::Gruffwick && GameController::Instance != nullptr) {
        GameController::Instance->SetBossDifficultyLevel(GameController::Instance->BossDifficultyLevel() + 1);
    }
}

// Relies on the integer Range leaving out its upper bound, since an index equal to the size would
// be out of range. The same waypoint may be drawn twice running.
void Boss::ChooseWaypoint() {
    if (waypoints.empty()) return;
    positionToGoTo = waypoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(waypoints.size())))];
}

void Boss::Tint(const engine::Color& colour) {
    for (auto& sprite : sprites) {
        if (sprite) sprite->color = colour;
    }
}

engine::Routine Boss::PutBossOnScreen() {
    // Without a powered-up player the chain ends here, before the boss is placed or its music
    // starts.
    if (!PoweredUp()) co_return;
    if (SoundManager::Instance != nullptr) {
        SoundManager::Instance->SetBossSound(bossType);
        SoundManager::Instance->StartBossBGM();
    }
    transform()->SetPosition(engine::Vector3(3.0f, 10.0f, 0.0f));
    isInvulnerable = true;
    bool first = true;
    // From y 10 down to y 1 at 3 units a second, the entry takes about 3 seconds.
    while ((first || isAlive) && transform()->position().y > 1.0f) {
        first = false;
        Move(transform(), engine::Vector3(0.0f, -3.0f * engine::Time::deltaTime(), 0.0f));
        co_await engine::Wait::Frame();
    }
    if (isAlive) {
        StartRoutine(KeepBossOnscreen());
    } else {
        StartRoutine(BossDeathMovement());
    }
}

engine::Routine Boss::KeepBossOnscreen() {
    // Clearing the flag is also what lets Update begin roaming and shooting.
    isInvulnerable = false;
    co_await engine::Wait::Seconds(kStaySeconds);
    if (PoweredUp() && isAlive) {
        FinalAttack();
        StartRoutine(PutBossOffScreen());
    }
}

void Boss::FinalAttack() {
    const float heights[4] = {5.0f, 3.0f, 1.0f, -1.0f};
    // Uses bullets 4 to 7, one per height. A shorter list simply fills fewer rows: with six
    // bullets only the heights 5 and 3 are used.
    for (std::size_t i = 0; i < 4 && 4 + i < bullets.size(); ++i) {
        if (!bullets[4 + i]) continue;
        bullets[4 + i]->transform()->SetPosition(engine::Vector3(10.0f, heights[i], 0.0f));
        bullets[4 + i]->SetActive(true);
    }
    SoundManager::Play(Constants::ENEMY_SHOOT_SOUND);
}

engine::Routine Boss::PutBossOffScreen() {
    // The boss may be destroyed while this routine waits for a frame. The reference is tested
    // first in the loop condition, so the transform is not touched after that.
    engine::Ref<Boss> self(this);
    isInvulnerable = true;
    if (GameController::Instance != nullptr) GameController::Instance->BossEventOver();
    bool first = true;
    while (self && (first || isAlive) && transform()->position().x < 13.0f) {
        first = false;
        Move(transform(), engine::Vector3(5.0f * engine::Time::deltaTime(), 0.0f, 0.0f));
        co_await engine::Wait::Frame();
    }
    // A boss killed on its way out is left to BossDeathMovement, which does its own clearing up.
    if (!self || !isAlive) co_return;
    if (auto* game = GameController::Instance) {
        game->IsThereBoss = false;
        if (PoweredUp()) game->SpawnNewBoss();
    }
    if (SoundManager::Instance != nullptr) SoundManager::Instance->EndBossBGM();
    // Comes last, because it triggers OnDisable.
    gameObject()->SetActive(false);
}

void Boss::Update() {
    if (isInvulnerable) return;
    const auto p = transform()->position();
    const float step = moveModifier * engine::Time::deltaTime();
    // An axis counts as arrived within about one unit, which keeps the boss from jittering around
    // the exact point. For a target of 4, a position of 3.5 gives no step, while 3 still gives a
    // full one. The axes are independent, so one can rest while the other moves.
    auto axisStep = [step](float at, float target) {
        if (at > target - 1.0f && at <= target + 1.0f) return 0.0f;
        return at < target ? step : -step;
    };
    const float dx = axisStep(p.x, positionToGoTo.x);
    const float dy = axisStep(p.y, positionToGoTo.y);
    if (dx == 0.0f && dy == 0.0f) ChooseWaypoint();
    transform()->SetPosition(p + engine::Vector3(dx, dy, 0.0f));
    Shoot();
}

void Boss::Shoot() {
    if (!firePoint || engine::Time::time() < nextFire) return;
    // Bullets are reused: the last inactive one in the list is fired. The next shot time moves on
    // only when a bullet was found, so with all of them in flight the boss tries again on the next
    // frame.
    for (auto it = bullets.rbegin(); it != bullets.rend(); ++it) {
        if (!*it || (*it)->activeSelf()) continue;
        (*it)->transform()->SetPosition(firePoint->position());
        (*it)->SetActive(true);
        SoundManager::Play(Constants::ENEMY_SHOOT_SOUND);
        nextFire = engine::Time::time() + fireModifier;
        return;
    }
}

void Boss::TakeDamage() {
    HP -= 100;
    HealthCheck();
    StartRoutine(HurtAnimation());
}

// Acts once per life. Clearing isAlive makes later hits return early, so the coins are paid and
// the fall is started a single time from here.
void Boss::HealthCheck() {
    if (HP > 0) return;
    if (isAlive && GameController::Instance != nullptr) {
        GameController::Instance->AddCoins(static_cast<float>(Constants::BOSS_KILL_VALUE));
    }
    if (!isAlive) return;
    isInvulnerable = true;
    isAlive = false;
    if (GameController::Instance != nullptr) GameController::Instance->SpawnNewBoss();
    if (bossDieEffects) bossDieEffects->SetActive(true);
    StartRoutine(BossDeathMovement());
}

engine::Routine Boss::BossDeathMovement() {
    isInvulnerable = true;
    if (GameController::Instance != nullptr) GameController::Instance->BossEventOver();
    // At 1 unit a second the fall is slow: a boss killed at y 1 needs about 16 seconds.
    // IsThereBoss stays set until it is over.
    while (transform()->position().y > -15.0f) {
        Move(transform(), engine::Vector3(0.0f, -1.0f * engine::Time::deltaTime(), 0.0f));
        co_await engine::Wait::Frame();
    }
    if (GameController::Instance != nullptr) GameController::Instance->IsThereBoss = false;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->EndBossBGM();
    gameObject()->SetActive(false);
}

engine::Routine Boss::HurtAnimation() {
    Tint(engine::Color(1.0f, 0.3f, 0.3f, 1.0f));
    co_await engine::Wait::Seconds(0.05f);
    Tint(engine::Color::White());
    co_await engine::Wait::Seconds(0.05f);
}

// The pause between shots shrinks by 0.1 seconds a call until it drops below 1, while the speed
// grows without a cap. OnEnable resets neither, so the gains last over later visits.
void Boss::AdjustAI() {
    if (fireModifier >= 1.0f) fireModifier -= 0.1f;
    moveModifier += 0.2f;
}

}  // namespace ZeltorKorvo::Wobbler
