/*
 * Looks up games in one fixed table by id, name or assignment number; a scan returns a copy of the
 * first row that fits, or nullopt.
 */
#include "service/game_catalog.h"

#include <iterator>

namespace zeltor::service {

namespace {

constexpr GameInfo kGames[] = {
    {1, "gulpfin", "Gulpfin", 7},       {2, "noosle", "Noosle", 9},       {3, "quizmore", "Quizmore", 10},
    {4, "scriblet", "Scribblet", 17},   {5, "ebook", "Ebook", 0},         {6, "burstly", "Burstly", 12},
    {7, "video", "Video", 0},           {8, "cooking", "Cooking", 0},     {9, "pennyvale", "Pennyvale", 11},
    {10, "printable", "Printable", 0},  {11, "tickrush", "tickrush", 0},  {12, "peekaroo", "Peekaroo", 8},
    {13, "wobbler", "Wobbler", 14},     {14, "dashlo", "Dashlo", 18},     {15, "letterhive", "Letterhive", 15},
    {16, "kartlane", "Kartlane", 5},    {17, "zapstack", "Zapstack", 0},
};

// Not derived from the table's assignment numbers: game 11 is listed with number 0, while game 9
// has number 11 and is left out.
constexpr int kPlayable[] = {16, 1, 12, 2, 3, 6, 13, 15, 4, 14, 11};

}  // namespace

std::optional<GameInfo> GameById(int64_t id) {
    for (const auto& game : kGames) {
        if (game.id == id) return game;
    }
    return std::nullopt;
}

std::optional<GameInfo> GameByName(const std::string& name) {
    for (const auto& game : kGames) {
        if (name == game.name) return game;
    }
    return std::nullopt;
}

std::optional<GameInfo> GameByAssignmentType(int64_t assignmentGame) {
    // Zero marks a game without an assignment number; without this check, 0 would find game 5, the
    // first such row.
    if (assignmentGame <= 0) return std::nullopt;
    for (const auto& game : kGames) {
        if (game.assignmentGame == assignmentGame) return game;
    }
    return std::nullopt;
}

const int* PlayableGameIds(int* count) {
    *count = static_cast<int>(std::size(kPlayable));
    return kPlayable;
}

// The ranges leave out 12, so it is refused along with 4 and 20.
bool IsGradeId(int64_t id) { return (id >= 5 && id <= 11) || (id >= 13 && id <= 19); }

}  // namespace zeltor::service
