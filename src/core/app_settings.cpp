/*
 * Builds the game table and keeps the current selection in step with it. Each row ties a game's id
 * to its display name and its number in assignment requests. Set(int) checks the id against the
 * table, updates the selection and hands it to the store, while the two-argument Set only puts
 * back names and the number.
 */
#include "src/core/app_settings.h"

#include "engine/core/log.h"
#include "src/data/persistence.h"

std::string ToString(AssignmentGame value) {
    switch (value) {
        case AssignmentGame::Gulpfin: return "Gulpfin";
        case AssignmentGame::Noosle: return "Noosle";
        case AssignmentGame::Quizmore: return "Quizmore";
        case AssignmentGame::Scriblet: return "Scriblet";
        case AssignmentGame::Burstly: return "Burstly";
        case AssignmentGame::Pennyvale: return "Pennyvale";
        case AssignmentGame::Peekaroo: return "Peekaroo";
        case AssignmentGame::Wobbler: return "Wobbler";
        case AssignmentGame::Dashlo: return "Dashlo";
        case AssignmentGame::Letterhive: return "Letterhive";
        case AssignmentGame::Kartlane: return "Kartlane";
    }
    // Reached only by a number outside the enum, which is printed as digits: 99 gives "99".
    return std::to_string(static_cast<int>(value));
}

void PrintTo(AssignmentGame value, std::ostream* os) { *os << ToString(value); }

namespace ZeltorKorvo::Web {

AppSettings::AppSettings() {
    AddRow(APIGameIDs::kartlane, "Kartlane", AssignmentGame::Kartlane);
    AddRow(APIGameIDs::gulpfin, "Gulpfin", AssignmentGame::Gulpfin);
    AddRow(APIGameIDs::peekaroo, "Peekaroo", AssignmentGame::Peekaroo);
    AddRow(APIGameIDs::noosle, "Noosle", AssignmentGame::Noosle);
    // Tickrush has no number of its own in AssignmentGame, so its row carries Kartlane's, 5.
    AddRow(APIGameIDs::tickrush, "Tickrush", AssignmentGame::Kartlane);
    AddRow(APIGameIDs::quizmore, "Quizmore", AssignmentGame::Quizmore);
    AddRow(APIGameIDs::burstly, "Burstly", AssignmentGame::Burstly);
    AddRow(APIGameIDs::wobbler, "Wobbler", AssignmentGame::Wobbler);
    AddRow(APIGameIDs::letterhive, "Letterhive", AssignmentGame::Letterhive);
    AddRow(APIGameIDs::dashlo, "Dashlo", AssignmentGame::Dashlo);
    AddRow(APIGameIDs::scriblet, "Scriblet", AssignmentGame::Scriblet);
}

void AppSettings::AddRow(APIGameIDs id, std::string name, AssignmentGame assignment) {
    GameStruct row;
    row.name = std::move(name);
    row.assignmentID = assignment;
    // Ids must be distinct: emplace would keep the first row of a repeated id, while order_ would
    // list that id twice.
    gameDataList.emplace(id, std::move(row));
    order_.push_back(id);
}

void AppSettings::Set(int gameID) {
    const auto id = static_cast<APIGameIDs>(gameID);
    // Ids below 1 skip the table check, so 0 can be selected; displayAppName then keeps its
    // previous text.
    if (gameID >= 1 && gameDataList.find(id) == gameDataList.end()) {
        engine::Log::Warning("AppSettings.Set: game " + std::to_string(gameID) +
                             " is not one of the bundle's games; the selection stays " + appName);
        return;
    }
    API_GAME_ID = id;
    // The leading :: is needed because the member ToString() hides the free functions of that
    // name.
    appName = ::ToString(id);
    appID = static_cast<std::uint32_t>(gameID);
    // at() cannot throw here, since an id of 1 or more without a row has already returned.
    if (gameID >= 1) displayAppName = gameDataList.at(id).name;
    if (persistence != nullptr) {
        persistence->SaveSelectedGame(id);
    } else {
        engine::Log::Error("AppSettings.Set: no preferences store to keep the selection; set persistence first");
    }
}

void AppSettings::Set(int gameID, const std::string& gameName) {
    appName = gameName;
    appID = static_cast<std::uint32_t>(gameID);
    if (gameID >= 1) {
        // An id without a row is accepted here: the name and number change, and displayAppName
        // stays.
        auto row = gameDataList.find(static_cast<APIGameIDs>(gameID));
        if (row != gameDataList.end()) displayAppName = row->second.name;
    }
}

std::string AppSettings::ToString() const {
    return "AppName: " + appName + " AppID: " + std::to_string(appID) + " AppTypeID: " + std::to_string(appTypeID);
}

}  // namespace ZeltorKorvo::Web
