/*
 * Maps game ids to names and back through one table, searched from the front in both directions,
 * so the two conversions agree on every listed id.
 */
#include "src/data/api_game_ids.h"

#include <array>
#include <utility>

namespace {

// A new enum member needs a row here and a larger array size; without the row, its name would not
// parse.
constexpr std::array<std::pair<APIGameIDs, std::string_view>, 17> kNames{{
    {APIGameIDs::gulpfin, "gulpfin"},     {APIGameIDs::noosle, "noosle"},
    {APIGameIDs::quizmore, "quizmore"},   {APIGameIDs::scriblet, "scriblet"},
    {APIGameIDs::ebook, "ebook"},         {APIGameIDs::burstly, "burstly"},
    {APIGameIDs::video, "video"},         {APIGameIDs::cooking, "cooking"},
    {APIGameIDs::pennyvale, "pennyvale"}, {APIGameIDs::printable, "printable"},
    {APIGameIDs::tickrush, "tickrush"},   {APIGameIDs::peekaroo, "peekaroo"},
    {APIGameIDs::wobbler, "wobbler"},     {APIGameIDs::dashlo, "dashlo"},
    {APIGameIDs::letterhive, "letterhive"}, {APIGameIDs::kartlane, "kartlane"},
    {APIGameIDs::zapstack, "zapstack"},
}};

}  // namespace

std::string ToString(APIGameIDs id) {
    for (const auto& [value, name] : kNames) {
        if (value == id) return std::string(name);
    }
    // These digits do not parse back: 18 becomes "18", for which ParseAPIGameID() gives nothing.
    return std::to_string(static_cast<std::uint32_t>(id));
}

void PrintTo(APIGameIDs id, std::ostream* os) { *os << ToString(id); }

std::optional<APIGameIDs> ParseAPIGameID(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}
