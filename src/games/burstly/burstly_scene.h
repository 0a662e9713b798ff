#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "src/games/burstly/game_controller.h"
#include "src/games/shell/game_door.h"

namespace ZeltorKorvo::Burstly {

// The scene "Burstly_Game" built in code: landscape, laid out for 960x540 over a sky.
// Under "Canvas": "IntroUI/Card" (the resource's "Title", "PictureFrame/Picture",
// "Description", "HowTo", "PlayButton", "ShareButton", "ExitButton"); "GameUI" with the
// "PlayField" ("BalloonsContainer", "AnswersContainer", the triggers "TopBoundary" and
// "BottomBoundary"), "HUD/ExitButton", "DescriptionPanel" ("HowTo", "ListenButton",
// "StartButton") and the feedback badge "AnswerFeedback"; the question "Counter" (its
// "Quantity") above both; then the picture inspector, "PopUpMessage" (its button exits)
// and the shared end-of-game popups. Controller, screens and the balloons' keys (Space, 1-9)
// sit on "GameController".
class BurstlyScene {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;
    static constexpr float kBalloonWidth = 170.0f;
    static constexpr float kBalloonHeight = 230.0f;
    // Screen heights per second: an answer stays above the pop line for about 3.5 s.
    static constexpr float kRisingSpeed = 0.2f;
    static constexpr float kQuestionBalloonWidth = 230.0f;
    static constexpr float kQuestionBalloonHeight = 290.0f;

    // What the scene's controller calls outside the scene; copied into it at every build.
    using Wiring = Games::GameDoor;

    // Registers "Burstly_Game" with the current player's scene manager.
    static void Register(Wiring wiring);
    // Registers it wired to the hub's resource and multimedia services.
    static void RegisterWithHub();
    // Returns the scene's controller.
    static GameController* Build(engine::Scene& scene, const Wiring& wiring);
    // One balloon under `parent`: "Body", "String", "Image", "Content", "TopDetector" and
    // "BottomDetector", centred on the parent; the question's balloon is bigger and golden.
    static Balloon* BuildBalloon(engine::Transform* parent, bool question);
};

}  // namespace ZeltorKorvo::Burstly
