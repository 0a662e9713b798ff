#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/kartlane/game_manager.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Kartlane {

// The scene "Kartlane_Game" built in code, portrait (540x960). The 3D world: "Track" (the
// pool of tiles "Tile_0".."Tile_5"), "Rig" (the player's "PlayerKart" and the "Main Camera"
// behind it), "Tokens" ("Token_0".."Token_7"), "AICars" (the karts "CarAI_1".."CarAI_7",
// made when the customisation ends), "Intro" (the start karts) and the intro camera
// "PerspectiveCamera", which films until the race is set. Under "Canvas": "Customisation"
// (the title's "GameLogo" and "PlayButton", then "Flag" with the title, the "WhiteBG"
// backdrop, pages "ColorPage", "NumberPage", "EyePage", "BackButton", "NextButton",
// "ConfirmDialog" with "StartButton"),
// "Instructions" ("StartButton"), "Countdown", "HUD" (the minimap "Minimap/Marker_0..7"
// and "Place"), "QuestionStrip", "PauseButton", "QuestionPopup" ("ContinueButton"),
// "PausePanel" ("ResumeButton", "MuteButton"), "EndPanel" ("Trophy", "FinalPlace"),
// then the message popup and the shared end-of-game popups. The manager sits on
// "GameManager".
class KartlaneScene {
public:
    static constexpr float kWidth = 540.0f;
    static constexpr float kHeight = 960.0f;
    static constexpr int kTiles = 6;
    static constexpr int kTokens = 8;

    struct Wiring : Games::GameDoor {
        // Empty: the scene loads itself again.
        std::function<void()> reloadGame;
    };

    static void Register(Wiring wiring);
    static GameManager* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Kartlane
