#pragma once

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "src/games/letterhive/game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Letterhive {

// The scene "Letterhive_Game" built in code: landscape, laid out for 960x540, the play
// field seen by the orthographic "Main Camera" (10 units high). In the world: the
// player's bee "PlayerBee" (its picture "Body"), the letter slots "SlotRow/Slots/Slot1".."Slot15"
// along the top right, "WorldSlots" with the 15 places the letters park in, and the
// letter bees, wasps and sparkles the controller makes. Under "Canvas": the controller
// "GameController" with its "Hud" (the lives "Lives/Life1".."Life3", "ReplaySoundButton",
// "PauseButton") and its "WordComplete" banner; the title screen "StartScene"
// ("EasyButton", "NormalButton"); the how-to-play screen "HowToPlay" ("Page1" with
// "AboutButton", "Page2" with the resource's title, description and picture, and
// "StartButton"); the pause card "PauseCard" ("Container" with "ImagePanel/Image",
// "ListenButton", "ResumeButton"); then the scene's "ImageInspectorPopup", "PopUpMessage"
// (its button exits) and the shared end-of-game popups.
class LetterhiveScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;
    // Half the camera's view height in world units.
    static constexpr float kViewHalfHeight = 5.0f;

    struct Wiring : Games::GameDoor {
        // Empty: the hub's popup manager.
        std::function<void(const std::string&)> showErrorPopup;
    };

    // Registers "Letterhive_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Returns the scene's controller.
    static GameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Letterhive
