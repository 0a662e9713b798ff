#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's game ids (the service's are APIGameIDs).
enum class GameID : std::int32_t {
    noGame = 0,
    Kartlane = 1,
    Gulpfin = 2,
    peekaroo = 3,
    noosle = 4,
    burstly = 5,
    wobbler = 6,
    quizmore = 7,
    letterhive = 8,
    scribblet = 9,
    dashlo = 10,
    tickrush = 11,
};

// The member name ("Kartlane"); a value that is no member gives its decimal digits.
std::string ToString(GameID id);
void PrintTo(GameID id, std::ostream* os);

}  // namespace ZeltorKorvoGames::UI::Screens
