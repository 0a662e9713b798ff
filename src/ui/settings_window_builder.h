#pragma once

#include "engine/core/transform.h"

namespace ZeltorKorvo::UI {

struct UIDatabase;

// Builds the settings window and the side menus of the settings and game-list windows
// (the game list must be built first). Laid out for 540x960 portrait.
class SettingsWindowBuilder {
public:
    static void Build(engine::Transform* canvas, UIDatabase& db);
};

}  // namespace ZeltorKorvo::UI
