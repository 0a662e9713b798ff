#pragma once

#include "engine/core/transform.h"
#include "src/core/ui_database_linker.h"

namespace ZeltorKorvo {

// Builds a game scene's shared popups under its canvas (loading widget, leaderboard with its row
// template, reflections popup, guest notice, completion popup) and the scene's GameUIDatabaseLinker,
// whose entries it fills. The caller adds its own ImageInspectorPopup to the linker.
// The canvas is laid out for a 960x540 landscape reference size; every popup starts inactive.
struct GameScenePopups {
    static GameUIDatabaseLinker* Build(engine::Transform* canvas);
};

}  // namespace ZeltorKorvo
