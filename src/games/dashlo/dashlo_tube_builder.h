#pragma once

#include <memory>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/games/dashlo/entry_anims.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"

namespace ZeltorKorvo::Dashlo {

// Builds the tube: the entry chamber, the start ring with its glass wall and the rings
// the manager draws from its pool. The rings share one set of meshes and materials, made
// once per scene; copies of the builder share it too.
class DashloTubeBuilder {
public:
    // What every ring refers to.
    struct Cast {
        GameManager* gm = nullptr;
        Player* player = nullptr;
        engine::Camera* camera = nullptr;
    };

    explicit DashloTubeBuilder(Cast cast);

    // A ring of eight tiles, each with its spike and answer token, and its glass wall
    // (shown on the start ring only). Pooled rings are named "Ring".
    PlatformParent* MakeRing(engine::Transform* parent, bool startRing) const;
    // The start ring at its place, with the question mark waiting on its pane.
    PlatformParent* BuildStartRing() const;
    // The walls, the floor, the doors and the dummy ball of the entry chamber.
    void BuildChamber(EntryAnims* entry) const;
    // Hands the manager the ring template and the materials it tints and bends, and bends
    // those materials by the manager's curve.
    void Equip(GameManager* gm) const;

private:
    struct Kit;
    engine::GameObject* BuildGlass(engine::Transform* parent) const;

    Cast cast_;
    std::shared_ptr<const Kit> kit_;
};

}  // namespace ZeltorKorvo::Dashlo
