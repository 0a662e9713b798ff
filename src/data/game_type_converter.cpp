/*
 * Maps games between the screen's ids, the service's ids and display names, using constant tables
 * and no changing state. The two id conversions search one pair table in opposite directions, so
 * they undo each other for the games in it as long as no id appears twice. Names go out through a
 * table indexed by id and come back through a separate list compared in folded form, so a new game
 * has to be considered in each table.
 */
#include "src/data/game_type_converter.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace ZeltorKorvoGames::UI::Screens {

namespace {

struct GamePair {
    GameID screen;
    APIGameIDs service;
};

// The games both id lists know.
constexpr std::array<GamePair, 11> kGamePairs = {{
    {GameID::Kartlane, APIGameIDs::kartlane},
    {GameID::Gulpfin, APIGameIDs::gulpfin},
    {GameID::peekaroo, APIGameIDs::peekaroo},
    {GameID::noosle, APIGameIDs::noosle},
    {GameID::burstly, APIGameIDs::burstly},
    {GameID::wobbler, APIGameIDs::wobbler},
    {GameID::quizmore, APIGameIDs::quizmore},
    {GameID::letterhive, APIGameIDs::letterhive},
    {GameID::scribblet, APIGameIDs::scriblet},
    {GameID::dashlo, APIGameIDs::dashlo},
    {GameID::tickrush, APIGameIDs::tickrush},
}};

// Drops white space and lowers the case, so that "Letter Hive" and "letterhive" both become
// "letterhive". Other characters stay: "letter-hive" keeps its hyphen and matches no name.
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The character functions need a value in the range of unsigned char; a plain char may be
        // negative for non-ASCII bytes, which would be undefined behaviour.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte) != 0) continue;
        out.push_back(static_cast<char>(std::tolower(byte)));
    }
    return out;
}

}  // namespace

// noGame has no row in the table, so it gives printable too.
APIGameIDs GameTypeConverter::GetGameIDs(GameID id) {
    for (const auto& pair : kGamePairs) {
        if (pair.screen == id) return pair.service;
    }
    return APIGameIDs::printable;
}

GameID GameTypeConverter::GetGames(APIGameIDs id) {
    for (const auto& pair : kGamePairs) {
        if (pair.service == id) return pair.screen;
    }
    return GameID::noGame;
}

std::string GameTypeConverter::GetGameNameByGameID(GameID id) {
    // Indexed by the id's number, so the order must follow GameID; the empty first entry only
    // keeps the place of noGame, which the range test below already turns away.
    static constexpr std::array<std::string_view, 11> kNames = {
        "", "Kartlane", "Gulpfin", "Peekaroo", "Noosle", "Burstly", "Wobbler", "quizmore", "Letterhive", "Scribblet", "Dashlo"};
    const auto value = static_cast<std::int32_t>(id);
    if (value <= 0 || value >= static_cast<std::int32_t>(kNames.size())) return "";
    return std::string(kNames[static_cast<std::size_t>(value)]);
}

GameID GameTypeConverter::GetGameIDByName(const std::string& name) {
    static const std::array<std::pair<GameID, std::string_view>, 11> kByName = {{
        {GameID::Kartlane, "Kartlane"},
        {GameID::Gulpfin, "Gulpfin"},
        {GameID::peekaroo, "Peekaroo"},
        {GameID::noosle, "Noosle"},
        {GameID::quizmore, "Quizmore"},
        {GameID::burstly, "Burstly"},
        {GameID::wobbler, "Wobbler"},
        {GameID::letterhive, "Letterhive"},
        {GameID::scribblet, "Scribblet"},
        {GameID::dashlo, "Dashlo"},
        {GameID::tickrush, "tickrush"},
    }};
    // Both sides are folded, so the spelling in the table does not matter: "quizmore" finds
    // "Quizmore". An empty or blank name folds to "" and equals no entry.
    const std::string wanted = Folded(name);
    for (const auto& [id, tableName] : kByName) {
        if (Folded(tableName) == wanted) return id;
    }
    return GameID::noGame;
}

std::string GameTypeConverter::GetNumbers(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // Digits from separate places run together, so "a1b23" gives "123"; a text without digits
        // gives "". A sign or decimal point is lost.
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    return digits;
}

std::vector<GameTypeConverter::GameList> GameTypeConverter::GetListOfGames() {
    return {
        {"Kartlane", APIGameIDs::kartlane, GameID::Kartlane},
        {"Gulpfin", APIGameIDs::gulpfin, GameID::Gulpfin},
        {"Peekaroo", APIGameIDs::peekaroo, GameID::peekaroo},
        {"Noosle", APIGameIDs::noosle, GameID::noosle},
        {"Quizmore", APIGameIDs::quizmore, GameID::quizmore},
        {"Burstly", APIGameIDs::burstly, GameID::burstly},
        {"Wobbler", APIGameIDs::wobbler, GameID::wobbler},
        {"Letterhive", APIGameIDs::letterhive, GameID::letterhive},
        {"Scribblet", APIGameIDs::scriblet, GameID::scribblet},
        {"tickrush", APIGameIDs::tickrush, GameID::tickrush},
    };
}

}  // namespace ZeltorKorvoGames::UI::Screens
