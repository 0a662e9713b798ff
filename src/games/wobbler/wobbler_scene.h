#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/wobbler/game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Wobbler {

// The scene "Wobbler_Game" built in code, landscape, for 960x540. The world (camera
// "Main Camera", 10 units tall) holds the player "Player", the scrolling "Ground" and
// background layers, the obstacles "Rock1", "Cactus", "Rock2", the answer items
// "Item1".."Item4" (each with "Label"), the nine enemies "Enemy1".."Enemy9", the bosses
// "Boss1".."Boss3", the banner "QuestionBanner" with "QuestionLabel", the screen edges and
// the effect pools. The HUD sits under "Canvas": "HUD" (coins "CoinBadge/CoinText", lives
// "Lives/Life1", "Lives/Life2"), "PowerUpBar/HPBar", "PauseButton", "JumpUI", "PauseMenu",
// "HelpMenu", "GameOverBG", "GameOverFX", then the message popup and the shared
// end-of-game popups. Hold the pointer or Space to fly.
class WobblerScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;

    using Wiring = Games::GameDoor;

    // Names the layers and sets which of them meet.
    static void SetUpLayers();
    static void Register(Wiring wiring);
    static GameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Wobbler
