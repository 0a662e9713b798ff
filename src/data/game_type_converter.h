#pragma once

#include <string>
#include <vector>

#include "src/data/api_game_ids.h"
#include "src/data/game_id.h"

namespace ZeltorKorvoGames::UI::Screens {

// Converts between the screen UI's game ids, the service's game ids and display names.
class GameTypeConverter {
public:
    // One game of the search widget's list.
    struct GameList {
        std::string gameName;
        APIGameIDs old_id = APIGameIDs::printable;
        GameID id = GameID::noGame;
    };

    // The service's id; a value outside the table gives printable.
    static APIGameIDs GetGameIDs(GameID id);
    // The screen id; a value outside the table gives noGame.
    static GameID GetGames(APIGameIDs id);
    // The display name; "" for ids without one.
    static std::string GetGameNameByGameID(GameID id);
    // Compares without white space and case; noGame when nothing matches.
    static GameID GetGameIDByName(const std::string& name);
    // The decimal digits of the text, in order.
    static std::string GetNumbers(const std::string& text);
    static std::vector<GameList> GetListOfGames();
};

}  // namespace ZeltorKorvoGames::UI::Screens
