#pragma once

#include <functional>
#include <string>

#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/shell/game_services.h"
#include "src/storage/assets_data.h"

namespace ZeltorKorvo::Games {

// What a game gets from the app: the chosen resource and its media, the end of the game, the
// way out and the services its scene's components use. The hub fills every slot (FromHub); a
// test scripts the ones its game uses. Completions may run on a later frame.
struct GameDoor {
    using Done = std::function<void(const Web::AssetsData&)>;

    // The resource the player chose. Empty: the one kept in the store of the services.
    std::function<int()> resourceId;
    std::function<void(int, std::function<void(const Models::Resource&)>)> loadResourceData;
    std::function<void(const Models::Resource&, Done)> downloadResourceInstructionsAssets;
    std::function<void(const Models::Question&, Done)> downloadQuestionAssets;
    std::function<void(const Models::Answer&, Done)> downloadAnswerAssets;
    // Score, replay action, exit action. Empty: the game ends without one (logged).
    std::function<void(const Models::GeneralScore&, std::function<void()>, std::function<void()>)> showLeaderboard;
    // The life cycle's exit step. Empty: the game is not left.
    std::function<void()> exitGame;
    // The services for the scene's components, asked once while the scene is built (the app
    // is up by then). Empty: none but the run's store.
    std::function<GameServices()> services;

    GameServices Services() const;

    // Every slot wired to the hub's services; `game` names the game in the log when a
    // service is missing (the app was not started from its Boot scene).
    static GameDoor FromHub(const std::string& game);
};

}  // namespace ZeltorKorvo::Games
