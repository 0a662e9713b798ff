#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Panels {

// Builds the reflections popup (inactive) under a canvas of the given reference size, for
// the landscape game scenes (960x540) and the portrait menu scene (540x960) alike, and
// gives its object for the scene's UI database (ReflectionPopup).
struct ReflectionsPopupBuilder {
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height);
};

}  // namespace ZeltorKorvo::Panels
