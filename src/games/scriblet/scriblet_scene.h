#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Scriblet {

// The scene "Scriblet_Game" built in code: landscape, laid out for 960x540.
// Under "Canvas": "TitlePanel" (title, "PlayButton", "ExitButton"), "InstructionsPanel"
// (the how-to text, "StartButton"), and "GamePanel" with "PlayField" (what a stone shakes:
// "LetterParent" for the letter copies and the bee "PlayerBee"), "ScoreText",
// "SoundButton", "ExitButton", the question caption "FinalResult" (its "Content":
// "QuestionImage", "ResultLabel") and the congratulation "Congrats" ("CongratsText",
// "BonusPointsText").
// Above them the message popup and the shared end-of-game popups. The controller, screen
// and sound player sit on "GameController". Holding the pointer down steers the bee.
class ScribletScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;
    static constexpr float kTopBar = 70.0f;

    // What the scene's controller calls outside the scene; copied into it at every build.
    using Wiring = Games::GameDoor;

    // Registers "Scriblet_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Builds the scene (and registers the tracing templates once per run); returns the controller.
    static GameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Scriblet
