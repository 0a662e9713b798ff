#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "src/games/gulpfin/enemy_manager.h"

namespace ZeltorKorvo::Gulpfin {

// What the controller does to all the answer fish at once: the children of the fish parent
// that carry an EnemyManager (the bubbles of eaten fish live under the same parent for
// their one second and are not fish). A missing parent holds no fish.
//
// Fish swim in lanes, one lane to a spawn point's height and, as the scene places the
// points, one direction to a lane. A new fish needs the lane's entrance clear by kLaneGap
// and swims no faster than the fish already in its lane.
class FishTank {
public:
    static constexpr float kLaneHalfHeight = 0.5f;
    static constexpr float kLaneGap = 3.4f;

    // Every fish, in child order, each deactivated.
    static std::vector<engine::Ref<engine::GameObject>> Pool(const engine::Ref<engine::GameObject>& parent);
    // No swimming fish in the lane of `entrance` is within kLaneGap of it.
    static bool LaneIsFree(const engine::Ref<engine::GameObject>& parent, const engine::Vector3& entrance);
    // The speed of the slowest swimming fish in the lane of `lane`; very large when none swims there.
    static float SlowestInLane(const engine::Ref<engine::GameObject>& parent, const engine::Vector3& lane);
    // Pauses or resumes every fish.
    static void SetState(const engine::Ref<engine::GameObject>& parent, EnemyManager::FishState state);
    // Deactivates every child still active, logging each one (the game's end).
    static void Clear(const engine::Ref<engine::GameObject>& parent);

private:
    static bool InLane(const engine::GameObject& fish, const engine::Vector3& lane);
};

}  // namespace ZeltorKorvo::Gulpfin
