/*
 * Carries the marker from wall to wall by making it a child of the wall, and gives it the roll of
 * the player's pivot each frame.
 */
#include "src/games/dashlo/wall_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/reinitiate_glasspane.h"

namespace ZeltorKorvo::Dashlo {

void WallManager::Start() {
    if (!instance) instance = engine::Ref<WallManager>(this);
}

void WallManager::SetupWall(engine::Transform* wall) {
    if (wall == nullptr) {
        auto* start = engine::Object::FindObjectOfType<ReinitiateGlasspane>(true);
        if (start == nullptr) {
            engine::Log::Error("Dashlo WallManager.SetupWall: no wall given and the scene has no start pane");
            return;
        }
        // The start pane gets the game manager here, before the marker is attached to it.
        start->gameManager = gm;
        wall = start->transform();
    }
    transform()->SetParent(wall, false);
    // Zero is relative to the new parent, so the marker lands on the wall's origin wherever that
    // wall stands.
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

engine::Quaternion WallManager::MarkerRotation(const engine::Quaternion& current, float pivotRoll) {
    return engine::Quaternion::Euler(current.x, current.y, pivotRoll);
}

void WallManager::Update() {
    if (!gm || !gm->player) return;
    // The roll comes from the player's parent; while there is none, the marker keeps its rotation.
    const engine::Transform* pivot = gm->player->transform()->parent();
    if (pivot == nullptr) return;
    transform()->SetRotation(MarkerRotation(transform()->rotation(), pivot->eulerAngles().z));
}

}  // namespace ZeltorKorvo::Dashlo
