/*
 * Uses the enum's number as an index, so kNames must keep the enum's order without gaps: wobbler
 * is 6 and gives "wobbler", while 12 is past the end and gives "12". PrintTo has the signature
 * GoogleTest looks for when printing a value.
 */
#include "src/data/game_id.h"

#include <array>
#include <string_view>

namespace ZeltorKorvoGames::UI::Screens {

std::string ToString(GameID id) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "noGame", "Kartlane", "Gulpfin", "peekaroo", "noosle", "burstly",
        "wobbler", "quizmore", "letterhive", "scribblet", "dashlo", "tickrush"};
    const auto value = static_cast<std::int32_t>(id);
    if (value >= 0 && value < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

void PrintTo(GameID id, std::ostream* os) { *os << ToString(id); }

}  // namespace ZeltorKorvoGames::UI::Screens
