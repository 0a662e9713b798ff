/*
 * Plays a timed growth each time the object is enabled, then pools the object or switches it off.
 */
#include "src/games/wobbler/effect_lifetime.h"

#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"

namespace ZeltorKorvo::Wobbler {

void EffectLifetime::Awake() { base_ = transform()->localScale(); }

void EffectLifetime::OnEnable() { StartRoutine(Play()); }

engine::Routine EffectLifetime::Play() {
    // Undoes the growth left over from the previous use.
    transform()->SetLocalScale(base_);
    float spent = 0.0f;
    while (spent < seconds) {
        co_await engine::Wait::Frame();
        spent += engine::Time::deltaTime();
        // With the defaults, 0.25 of 0.5 seconds gives a scale of 1.3.
        const float s = 1.0f + growth * spent / seconds;
        transform()->SetLocalScale(engine::Vector3(base_.x * s, base_.y * s, base_.z));
    }
    auto* pool = backToPool ? engine::ObjectPool::Instance() : nullptr;
    // Switching off is also the fallback when the pool is absent or does not take the object.
    if (pool == nullptr || !pool->PoolObject(gameObject())) gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Wobbler
