/*
 * Walks the direct children of the fish parent to collect, measure, pause or clear them. No state
 * is kept between calls: each one reads the scene afresh, so an object's active flag and position
 * are the only record of which lanes are taken.
 */
#include "src/games/gulpfin/fish_tank.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Gulpfin {

std::vector<engine::Ref<engine::GameObject>> FishTank::Pool(const engine::Ref<engine::GameObject>& parent) {
    std::vector<engine::Ref<engine::GameObject>> pool;
    if (!parent) return pool;
    for (engine::Transform* child : parent->transform()->children()) {
        if (child->gameObject()->GetComponent<EnemyManager>() == nullptr) continue;
        child->gameObject()->SetActive(false);
        pool.emplace_back(child->gameObject());
    }
    return pool;
}

bool FishTank::InLane(const engine::GameObject& fish, const engine::Vector3& lane) {
    // The limit is strict: for a lane at y 1.0, a fish at 1.4 is in it and one at 1.5 is not.
    return fish.activeSelf() && std::fabs(fish.transform()->position().y - lane.y) < kLaneHalfHeight;
}

bool FishTank::LaneIsFree(const engine::Ref<engine::GameObject>& parent, const engine::Vector3& entrance) {
    if (!parent) return true;
    for (engine::Transform* child : parent->transform()->children()) {
        const engine::GameObject& fish = *child->gameObject();
        if (fish.GetComponent<EnemyManager>() == nullptr || !InLane(fish, entrance)) continue;
        // Measured to both sides of the entrance: with it at x 8, a fish at 5 blocks the lane and
        // one at 4.5 does not.
        if (std::fabs(fish.transform()->position().x - entrance.x) < kLaneGap) return false;
    }
    return true;
}

float FishTank::SlowestInLane(const engine::Ref<engine::GameObject>& parent, const engine::Vector3& lane) {
    // Start value of the minimum, so that an empty lane puts no limit on a new fish's speed.
    float slowest = 1e9f;
    if (!parent) return slowest;
    for (engine::Transform* child : parent->transform()->children()) {
        auto* fish = child->gameObject()->GetComponent<EnemyManager>();
        if (fish != nullptr && InLane(*child->gameObject(), lane)) slowest = std::min(slowest, fish->speed);
    }
    return slowest;
}

void FishTank::SetState(const engine::Ref<engine::GameObject>& parent, EnemyManager::FishState state) {
    if (!parent) return;
    for (engine::Transform* child : parent->transform()->children()) {
        if (auto* enemy = child->gameObject()->GetComponent<EnemyManager>()) enemy->SetState(state);
    }
}

void FishTank::Clear(const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->transform()->children()) {
        engine::GameObject* fish = child->gameObject();
        engine::Log::Info("t=" + fish->name + ", t.gameObject=" + fish->name +
                          ", activeSelf=" + (fish->activeSelf() ? "True" : "False"));
        // Unlike the other walks, this one takes children without an EnemyManager too.
        if (fish->activeSelf()) fish->SetActive(false);
    }
}

}  // namespace ZeltorKorvo::Gulpfin
