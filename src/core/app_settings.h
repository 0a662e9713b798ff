#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "src/data/api_game_ids.h"

namespace ZeltorKorvo {
class Persistence;
}

// A game's number in assignment requests ("assignment_type"). Tickrush has none.
enum class AssignmentGame : std::int32_t {
    Gulpfin = 7,
    Noosle = 9,
    Quizmore = 10,
    Scriblet = 17,
    Burstly = 12,
    Pennyvale = 11,
    Peekaroo = 8,
    Wobbler = 14,
    Dashlo = 18,
    Letterhive = 15,
    Kartlane = 5,
};
std::string ToString(AssignmentGame value);
void PrintTo(AssignmentGame value, std::ostream* os);

namespace ZeltorKorvo::Web {

// One row of the game table; the map key carries the id, so `id` stays 0.
struct GameStruct {
    APIGameIDs id = static_cast<APIGameIDs>(0);
    std::string name;
    AssignmentGame assignmentID = AssignmentGame::Kartlane;
};

// The selected game of the bundle and the table of the playable games.
class AppSettings {
public:
    std::string appName;
    std::string displayAppName = "Game";
    std::uint32_t appID = 0;
    std::uint32_t appTypeID = 5;
    APIGameIDs API_GAME_ID = static_cast<APIGameIDs>(0);
    std::map<APIGameIDs, GameStruct> gameDataList;
    // Where Set(int) persists the choice; the hub sets it when it wakes. Not owned.
    Persistence* persistence = nullptr;

    AppSettings();

    // Selects a game and persists the choice. A positive id without a table row changes
    // and stores nothing (a warning names it), so no half-made selection is kept.
    void Set(int gameID);
    // Restores a stored selection without writing it back; API_GAME_ID stays.
    void Set(int gameID, const std::string& gameName);
    // The table's rows in the order they were added (the map sorts by id).
    const std::vector<APIGameIDs>& insertionOrder() const { return order_; }
    std::string ToString() const;

private:
    void AddRow(APIGameIDs id, std::string name, AssignmentGame assignment);
    std::vector<APIGameIDs> order_;
};

}  // namespace ZeltorKorvo::Web
