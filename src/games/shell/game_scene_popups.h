#pragma once

#include "engine/core/transform.h"
#include "src/core/ui_database_linker.h"
#include "src/games/shell/game_services.h"

namespace ZeltorKorvo {

// Builds a game scene's shared popups under its canvas (loading widget, leaderboard with its row
// template, reflections popup, guest notice, completion popup) and the scene's GameUIDatabaseLinker,
// whose entries it fills. The caller adds its own ImageInspectorPopup to the linker.
// Every popup starts inactive. The first form lays them out for a 960x540 landscape canvas;
// the second for a canvas of the given reference size (a portrait game's 540x960). The
// leaderboard and reflections popups get the services handed in; the forms without them take
// the app's (none before the app is up).
struct GameScenePopups {
    static GameUIDatabaseLinker* Build(engine::Transform* canvas);
    static GameUIDatabaseLinker* Build(engine::Transform* canvas, float width, float height);
    static GameUIDatabaseLinker* Build(engine::Transform* canvas, const Games::GameServices& services);
    static GameUIDatabaseLinker* Build(engine::Transform* canvas, float width, float height,
                                       const Games::GameServices& services);
};

}  // namespace ZeltorKorvo
