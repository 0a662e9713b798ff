#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Peekaroo {

// The scene "Peekaroo_Game" built in code: landscape, laid out for 960x540. Under "Canvas":
// "GameCard" (its colour shows the state) with "MainLabel"; "StartPanel" (title, the
// how-to picture "HowToPlay", "Instructions", "PlayButton", "ExitButton"); "GamePanel"
// ("TopLabel", "TimerBadge/TimerLabel" with the animator states "Idle" and "Ending");
// "EndPanel" ("EndingLabel", the list "WordList/Content" and "ContinueButton"). Above them
// the message popup, the shared end-of-game popups and "ViewWordsButton", shown with the
// leaderboard. The controller, panel switcher, clips and input aids sit on "GameController".
class PeekarooScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;

    // What the scene's controller calls outside the scene; copied into it at every build.
    using Wiring = Games::GameDoor;

    // Registers "Peekaroo_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Returns the scene's controller.
    static PeekarooGameController* Build(engine::Scene& scene, const Wiring& wiring);
};

}  // namespace ZeltorKorvo::Peekaroo
