#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace ZeltorKorvo::Wobbler {

// A running ("Run") or flying enemy: comes in from the right on the dispatcher's step and
// shoots only while the player is powered up.
class Enemy : public engine::Component {
public:
    // --- Set in the scene ---
    std::vector<engine::Ref<engine::GameObject>> bullets;
    engine::Vector2 positionLimit{-12.0f, 0.0f};
    float fireModifier = 2.0f;
    float runModifier = 5.0f;
    float flyModifier = 4.5f;

    // --- State ---
    engine::Ref<engine::Transform> firePoint;
    engine::Vector3 originalPos;
    float nextFire = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdjustAI();
    // Leaves its bullets in flight behind as larger copies when it is shot.
    void CopyBullets();
    void ZeltorUpdate();

private:
    void Shoot();
};

}  // namespace ZeltorKorvo::Wobbler
