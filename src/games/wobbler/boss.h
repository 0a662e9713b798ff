#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "src/games/wobbler/wobbler_constants.h"

namespace ZeltorKorvo::Wobbler {

// One of the three bosses: drops in from the top while the player is powered up, roams
// between the waypoints and shoots for 15 s, makes a final attack and leaves to the
// right; at zero health it pays 500 coins and falls off the bottom.
class Boss : public engine::Component {
public:
    static constexpr float kStaySeconds = 15.0f;

    // --- Set in the scene ---
    BossType bossType = BossType::Vexaroo;
    engine::Ref<engine::GameObject> bossDieEffects;
    std::vector<engine::Ref<engine::GameObject>> bullets;

    // --- State ---
    engine::Ref<engine::Transform> firePoint;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Vector3> waypoints;
    engine::Vector3 positionToGoTo;
    float nextFire = 0.0f;
    float fireModifier = 2.0f;
    float moveModifier = 2.0f;
    int HP = 0;
    bool isInvulnerable = true;
    bool isAlive = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void TakeDamage();
    void AdjustAI();
    engine::Routine PutBossOnScreen();
    engine::Routine KeepBossOnscreen();
    engine::Routine PutBossOffScreen();
    engine::Routine BossDeathMovement();

private:
    void Shoot();
    void FinalAttack();
    void HealthCheck();
    void Tint(const engine::Color& colour);
    void ChooseWaypoint();
    engine::Routine HurtAnimation();
};

}  // namespace ZeltorKorvo::Wobbler
