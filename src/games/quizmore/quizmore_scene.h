#pragma once

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Quizmore {

// The scene "Quizmore_Game" built in code: landscape, laid out for 960x540. Home,
// instructions and play panels under "Canvas"; the home panel holds the resource's title and
// picture ("GameImageFrame/GameImage"), "PlayButton" and "ExitButton"; the play panel holds
// the question text and picture ("QuestionImageFrame/QuestionImage", tapped to enlarge), the
// answer slots "Answer1".."Answer4" (each with "Label" and "Icon"), "SubmitButton" (animator
// states "Idle" and "Pulse"), the ladder "Ladder/Rung1".."Rung10" (bottom up) and
// "PauseButton". Above the panels: the shared end-of-game popups with the scene's
// "GameUIDatabaseLinker", "ImageInspectorPopup" and "PopUpMessage" (its button exits the
// game). The controller, screen and sound player sit on "GameController".
class QuizmoreScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;

    // What the scene's controller calls outside the scene; copied into it at every build.
    using Wiring = Games::GameDoor;

    // Registers "Quizmore_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Returns the scene's controller.
    static GameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Quizmore
