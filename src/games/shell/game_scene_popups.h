#pragma once

#include "engine/core/transform.h"
#include "src/core/ui_database_linker.h"

namespace ZeltorKorvo {

// Builds a game scene's shared popups under its canvas (loading widget, leaderboard with its row
// template, reflections popup, guest notice, completion popup) and the scene's GameUIDatabaseLinker,
// whose entries it fills. The caller adds its own ImageInspectorPopup to the linker.
// Every popup starts inactive. The first form lays them out for a 960x540 landscape canvas;
// the second for a canvas of the given reference size (a portrait game's 540x960).
struct GameScenePopups {
    static GameUIDatabaseLinker* Build(engine::Transform* canvas);
    static GameUIDatabaseLinker* Build(engine::Transform* canvas, float width, float height);
};

}  // namespace ZeltorKorvo
