#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/games/shell/game_services.h"

namespace ZeltorKorvo::Panels {

// Builds the reflections popup (inactive) under a canvas of the given reference size, for
// the landscape game scenes (960x540) and the portrait menu scene (540x960) alike, and
// gives its object for the scene's UI database (ReflectionPopup). The first form gives the
// popup the app's services (none before the app is up); the second the ones handed in.
struct ReflectionsPopupBuilder {
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height);
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height,
                                     const Games::GameServices& services);
};

}  // namespace ZeltorKorvo::Panels
