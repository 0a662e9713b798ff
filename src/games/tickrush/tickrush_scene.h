#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/data/score_records.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Tickrush {

// The scene "Tickrush_Game" built in code: landscape, a 1280x720 canvas holding the stage
// ("Canvas/Stage", its origin at the centre) and, above it, the shared end-of-game popups
// on a 960x540 layer scaled to the canvas ("Canvas/Popups"). On the stage: the set-up menus "StartPanel",
// "OperationPanel", "DifficultySelectPanel", "CustomSelectPanel", "TutorialPrompt", the
// tutorial "TutorialPanel" and the play field "GamePanel" with "GermContainer", "Ship"
// (two "Gunner" guns), "Clock", "ScoreBox", the keypad "NumberList" ("Key0".."Key9",
// "KeyX") and the frozen overlay. The controllers sit on "GameController",
// "InstructionController", the spawner on "GermGenerator" and the pool on "SpawningPool".
class TickrushScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;
    static constexpr float kStageWidth = 1280.0f;
    static constexpr float kStageHeight = 720.0f;

    using Wiring = Games::GameDoor;

    // The first form wires the scene to the app (its door); the second to the one handed in.
    static void Register();
    static void Register(Wiring wiring);
    static GameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Tickrush
