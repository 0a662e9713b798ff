#pragma once

#include <cstdint>
#include <string>

#include "engine/json/record.h"

namespace ZeltorKorvoGames::Core::Models {

// One user's screen preferences, kept as JSON in the user's own file.
struct PlayerPreferences {
    std::int32_t userID = 0;
    std::int32_t selectedGrade = 0;
    std::int32_t savedGame = 0;
    std::string userName;
};
ZK_RECORD(PlayerPreferences, userID, selectedGrade, savedGame, userName)

}  // namespace ZeltorKorvoGames::Core::Models
