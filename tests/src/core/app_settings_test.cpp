/*
 * Checks how AppSettings turns a game id into its table row, what a selection changes in memory
 * and what reaches Persistence. The one-argument Set selects and stores, while the two-argument
 * Set changes the selection in memory and leaves both the stored id and API_GAME_ID alone. Tests
 * that read storage build a Harness first, then a Persistence, and attach it to the settings
 * before the first Set.
 */
#include "src/core/app_settings.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "src/data/persistence.h"

namespace {

using ZeltorKorvo::Persistence;
using ZeltorKorvo::Web::AppSettings;

TEST(AppSettings, TableRowsInInsertionOrderWithAssignmentNumbers) {
    AppSettings s;
    struct Row {
        APIGameIDs id;
        const char* name;
        AssignmentGame assignment;
    };
    const Row rows[] = {
        {APIGameIDs::kartlane, "Kartlane", AssignmentGame::Kartlane},
        {APIGameIDs::gulpfin, "Gulpfin", AssignmentGame::Gulpfin},
        {APIGameIDs::peekaroo, "Peekaroo", AssignmentGame::Peekaroo},
        {APIGameIDs::noosle, "Noosle", AssignmentGame::Noosle},
        {APIGameIDs::tickrush, "Tickrush", AssignmentGame::Kartlane},
        {APIGameIDs::quizmore, "Quizmore", AssignmentGame::Quizmore},
        {APIGameIDs::burstly, "Burstly", AssignmentGame::Burstly},
        {APIGameIDs::wobbler, "Wobbler", AssignmentGame::Wobbler},
        {APIGameIDs::letterhive, "Letterhive", AssignmentGame::Letterhive},
        {APIGameIDs::dashlo, "Dashlo", AssignmentGame::Dashlo},
        {APIGameIDs::scriblet, "Scriblet", AssignmentGame::Scriblet},
    };
    // Both sizes are asserted, not just expected, because the loop below indexes insertionOrder()
    // up to the length of rows and would read past a shorter list.
    ASSERT_EQ(s.insertionOrder().size(), std::size(rows));
    ASSERT_EQ(s.gameDataList.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(s.insertionOrder()[i], rows[i].id);
        const auto& row = s.gameDataList.at(rows[i].id);
        EXPECT_EQ(row.name, rows[i].name);
        EXPECT_EQ(row.assignmentID, rows[i].assignment);
        // The game's id is the map key only; the id field inside the row stays 0.
        EXPECT_EQ(static_cast<int>(row.id), 0);
    }
    // Tickrush shares Kartlane's assignment number, so an assignment number does not identify a
    // single game.
    EXPECT_EQ(static_cast<int>(s.gameDataList.at(APIGameIDs::tickrush).assignmentID), 5);
    EXPECT_EQ(s.displayAppName, "Game");
    EXPECT_EQ(s.appTypeID, 5u);
    EXPECT_EQ(s.ToString(), "AppName:  AppID: 0 AppTypeID: 5");
}

TEST(AppSettings, SetSelectsAndPersists) {
    struct Case {
        int id;
        const char* appName;
        const char* display;
        int storedId;
        const char* storedName;
    };
    // Id 0 is accepted without a display name of its own: appName becomes the text "0",
    // displayAppName keeps "Game", and both id and name are still stored.
    const Case cases[] = {
        {11, "tickrush", "Tickrush", 11, "tickrush"},
        {3, "quizmore", "Quizmore", 3, "quizmore"},
        {0, "0", "Game", 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        engine::testing::Harness h;
        Persistence p;
        AppSettings s;
        s.persistence = &p;
        s.Set(c.id);
        EXPECT_EQ(s.appName, c.appName);
        EXPECT_EQ(s.displayAppName, c.display);
        EXPECT_EQ(static_cast<int>(s.appID), c.id);
        EXPECT_EQ(static_cast<int>(s.API_GAME_ID), c.id);
        EXPECT_EQ(p.LoadSelectedGameID(), c.storedId);
        EXPECT_EQ(p.LoadSelectedName(), c.storedName);
    }
}

TEST(AppSettings, SetWithAnIdWithoutARowKeepsAndStoresNothing) {
    // 5, 7, 9 and 10 lie between 3 and 11, which do have rows, so a plain range check on the id
    // would not be enough.
    for (int id : {5, 7, 9, 10, 17, 40}) {
        SCOPED_TRACE(id);
        engine::testing::Harness h;
        h.ExpectLog(engine::LogLevel::Warning, "is not one of the bundle's games");
        Persistence p;
        AppSettings s;
        s.persistence = &p;
        // A valid selection comes first, so the refused id has something to overwrite in memory
        // and in storage.
        s.Set(3);
        s.Set(id);
        EXPECT_EQ(s.appName, "quizmore");
        EXPECT_EQ(s.appID, 3u);
        EXPECT_EQ(s.displayAppName, "Quizmore");
        EXPECT_EQ(s.API_GAME_ID, APIGameIDs::quizmore);
        EXPECT_EQ(p.LoadSelectedGameID(), 3);
        EXPECT_EQ(p.LoadSelectedName(), "quizmore");
    }
}

TEST(AppSettings, RestoreDoesNotPersistAndKeepsTheEnum) {
    engine::testing::Harness h;
    Persistence p;
    AppSettings s;
    s.persistence = &p;
    s.Set(11);
    s.Set(3, "quizmore");
    EXPECT_EQ(s.appName, "quizmore");
    EXPECT_EQ(s.appID, 3u);
    EXPECT_EQ(s.displayAppName, "Quizmore");
    // Only the first call moved the enum and the stored id, so both still say 11 while appID says
    // 3.
    EXPECT_EQ(s.API_GAME_ID, APIGameIDs::tickrush);
    EXPECT_EQ(p.LoadSelectedGameID(), 11);

    AppSettings fresh;
    fresh.displayAppName = "Scene name";
    fresh.Set(0, "");
    EXPECT_EQ(fresh.displayAppName, "Scene name");
}

}  // namespace
