#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/noosle/noosle_game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Noosle {

// The scene "Noosle_Game" built in code: landscape, laid out for 960x540. Under "Canvas":
// "Tutorial" (how to play, "NextButton", "ExitButton"), "GameInstructions" (the resource's
// description, "PlayButton", "ExitButton") and "GameUI", the play screen: "QuestionText",
// "ScorePanel/Value", "TimerPanel/Value", the picture "QuestionImageFrame/QuestionImage"
// (tapped to enlarge), the figure "Figure" (its "Frame" and the six parts "Head", "Body",
// "LeftArm", "RightArm", "LeftLeg", "RightLeg"), the flash "AnswerResult" ("Correct",
// "Incorrect"), "PlayerAnswer", the key grids "LettersGrid" (A to Z and Ñ) and
// "NumbersGrid" (0 to 9 and the accented vowels), each key "Key_<character>", and the buttons
// "LettersButton", "NumbersButton", "ReplayButton" and "ExitButton". Above them the picture
// inspector, "PopUpMessage" (its button exits) and the shared end-of-game popups. The
// controller sits on "GameController", its timer on "GameUI/TimerPanel".
class NoosleScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;

    // What the controller calls outside the scene; copied into it at every build.
    using Wiring = Games::GameDoor;

    // The characters of the two grids, in order.
    static const std::vector<std::string>& LetterKeys();
    static const std::vector<std::string>& NumberKeys();

    // Registers "Noosle_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Returns the scene's controller.
    static NoosleGameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Noosle
