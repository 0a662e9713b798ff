#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/dashlo/game_manager.h"
#include "src/games/shell/game_door.h"
#include "src/storage/assets_data.h"

namespace ZeltorKorvo::Dashlo {

// The scene "Dashlo_Game" built in code, landscape, laid out for 960x540.
// 3D: "GameController" (the game manager, the media, the sound library), "Rig" carrying
// "Pivot" with "Ball" (its mesh "BallMesh" and the boost flame "NitroFlame") and
// "PlayerCamera", the "EntryChamber" with "FloorDoor", "FrontDoor" and "DummyBall", the
// "StartRing" with its glass wall and "Rings", the pool of tube rings (each "Ring" has
// "Cube0".."Cube7"; every cube a "Triangle" and "Box/AnswerTokenPrefab/Cylinder" with its
// "Letter"; the ring's "Glasspane/Pane" and its "Shattered" pieces).
// Under "Canvas": "Hud" ("ScoreText", "Lives/Heart0..2", "BoostGauge", "QuestionPanel/
// QuestionText", "AnswerPreview/AnswerImage", "AnswerPreview/AnswerText", "PauseButton"),
// "StartButton" (and its "Countdown"), "InstructionsPanel" ("Title", "Description",
// "Picture", "ListenButton", "PlayButton"), "PausePanel" ("QuestionImage",
// "QuestionText", "RowA".."RowD" each with "Badge" and "Text", "GoButton" and
// "PauseObjects" with "ResumeButton", "SoundButton", "VibrationButton",
// "RestartButton", "ExitButton"), the message popup and the shared end-of-game popups.
class DashloScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;
    static constexpr float kRingLength = 2.0f;
    static constexpr float kTubeRadius = 3.6f;
    static constexpr float kStartRingZ = 9.0f;

    struct Wiring : Games::GameDoor {
        // Loads the scene again; empty: the scene manager reloads the active scene.
        std::function<void()> reloadScene;
    };

    static void Register(Wiring wiring);
    static GameManager* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Dashlo
