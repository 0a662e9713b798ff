#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::Tickrush {

class GameController;
class GameUI;
class InstructionController;
class LaserGenerator;
class PauseMenu;
class SplatGenerator;

// What the scene's builders make and hand on to one another while the scene is built.
struct TickrushParts {
    GameController* controller = nullptr;
    InstructionController* menus = nullptr;
    GameUI* ui = nullptr;
    engine::Transform* laserContainer = nullptr;
    engine::Transform* splatContainer = nullptr;
    engine::Transform* tutorialLaserContainer = nullptr;
    engine::Transform* tutorialSplatContainer = nullptr;
    LaserGenerator* lasers = nullptr;
    SplatGenerator* splatter = nullptr;
    engine::GameObject* ship = nullptr;
    // The round's keypad and the tutorial's, for the keyboard shortcuts.
    std::vector<engine::Ref<engine::GameObject>> keypads;
    PauseMenu* pause = nullptr;
};

}  // namespace ZeltorKorvo::Tickrush
