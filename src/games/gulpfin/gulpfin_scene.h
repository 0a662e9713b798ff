#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/gulpfin/gulpfin_game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Gulpfin {

// The scene "Gulpfin_Game" built in code, landscape, laid out for 960x540.
// The tank is the world, seen by "Main Camera" (orthographic, 10 units tall): "Tank" holds
// the sand and seaweed, the player's fish "Tank/Player", the answer fish
// "Tank/Fishes/Fish1".."Fish30" (each with "Plate" and "Label"), the spawn points
// "Tank/LeftSpawn1".."5" and "Tank/RightSpawn1".."5", and the edges "Tank/LeftEdge" and
// "Tank/RightEdge". Over it "Canvas" holds the play overlays "GameUI" (question and
// count-down), "Lives" ("Life1".."Life3"), "ScoreBox", "TimerBox" and "PauseButton"; the
// panels "Intro" ("PlayButton"), "Tutorial" ("NextButton"), "Instructions" ("Quantity",
// "Title", "Description", "QuestionTitle", "QuestionImageFrame", "StartButton"), the pause
// "PauseDimmer" and "PauseMenu" ("MusicSlider", "EffectsSlider", "ResumeButton",
// "ExitButton"); then the shared popups. Controller and display sit on "GameController",
// the sounds on "Sounds".
class GulpfinScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;
    // As many fish as a question has: eaten fish do not come back.
    static constexpr int kPoolSize = 30;
    // Swimming lanes, each with one spawn point on one side of the tank.
    static constexpr int kLanes = 5;

    // What the scene's controller calls outside the scene; copied into it at every build.
    using Wiring = Games::GameDoor;

    // Registers "Gulpfin_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Registers it wired to the hub's resource and multimedia services; a scene opened
    // without a hub logs and loads nothing.
    static void RegisterWithHub();
    // Returns the scene's controller.
    static GulpfinGameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Gulpfin
