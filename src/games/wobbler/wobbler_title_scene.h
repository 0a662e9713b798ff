#pragma once

#include "engine/core/scene.h"
#include "src/games/shell/game_door.h"
#include "src/games/wobbler/title_controller.h"

namespace ZeltorKorvo::Wobbler {

// The title screen "Wobbler_Title", landscape 960x540, built in code: "PlaySection" (the
// name, "PlayButton", "ShopButton", "FeedbackButton", "QuitButton", the balance), the
// how-to-play page "HowToPlay" ("Title", "Text", "StartButton", "BackButton"), "ShopSection" (the strip
// "Viewport/Strip/Card1".."Card8", each with "Picture", "Price", "Owned" and "Check", the
// arrows, "MenuButton") and the confirmation "PurchaseOrNot" with "BuyButton" and
// "CancelButton", then the shared popups with the loading widget. Its play button shows
// how to play, whose start button loads the game scene; "QuitButton" (bound to the
// TitleController object's LoadScene) and Escape lead back to the menu the game was chosen
// from (the door's exit). Register wires it to the app; Build without a door makes it on its own.
class WobblerTitleScene {
public:
    static constexpr const char* kSceneName = "Wobbler_Title";

    static void Register();
    static TitleController* Build(engine::Scene& scene);
    static TitleController* Build(engine::Scene& scene, const Games::GameDoor& door);
};

}  // namespace ZeltorKorvo::Wobbler
