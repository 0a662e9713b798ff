/*
 * Checks the mappings between two numberings of the same games, the service's ids and the screens'
 * ids, and the names that go with them. Both directions are listed row by row and then played
 * against each other, so a change to one that misses the other fails. Name lookup and the search
 * list are held to the same ids.
 */
#include "src/data/game_type_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::GameTypeConverter;

// The casts let the tables hold plain numbers, including ones such as 99 that stand for no game.
APIGameIDs Api(int value) { return static_cast<APIGameIDs>(value); }
GameID Screen(int value) { return static_cast<GameID>(value); }

TEST(GameTypeConverter, EveryServiceGameIdMapsToItsScreenGameOrToNoGame) {
    // service id -> screen id; games the screens do not offer give 0.
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},  {1, 2},  {2, 4},   {3, 7},   {4, 9},   {5, 0},   {6, 5},   {7, 0},  {8, 0},  {9, 0},
        {10, 0}, {11, 11}, {12, 3}, {13, 6}, {14, 10}, {15, 8}, {16, 1}, {17, 0}, {18, 0}, {99, 0},
    };
    for (const auto& [service, screen] : cases) {
        EXPECT_EQ(GameTypeConverter::GetGames(Api(service)), Screen(screen)) << "service id " << service;
    }
}

// A screen id without a game gives service id 10, not 0. Going forward again 10 gives 0, so an
// unknown screen id such as 12 comes back as 0 and not as itself.
TEST(GameTypeConverter, EveryScreenGameIdMapsToItsServiceGameAndUnknownOnesArePrintable) {
    const std::vector<std::pair<int, int>> cases = {
        {1, 16}, {2, 1},  {3, 12}, {4, 2},   {5, 6},   {6, 13},  {7, 3},
        {8, 15}, {9, 4},  {10, 14}, {11, 11}, {0, 10}, {12, 10}, {-1, 10},
    };
    for (const auto& [screen, service] : cases) {
        EXPECT_EQ(GameTypeConverter::GetGameIDs(Screen(screen)), Api(service)) << "screen id " << screen;
    }
}

// Ids 1 to 11 are the screen ids that stand for a game. For example 7 goes to service id 3 and
// back to 7; two screen games sharing one service id would break this.
TEST(GameTypeConverter, EveryScreenGameSurvivesTheRoundTripThroughTheServiceId) {
    for (int id = 1; id <= 11; ++id) {
        EXPECT_EQ(GameTypeConverter::GetGames(GameTypeConverter::GetGameIDs(Screen(id))), Screen(id)) << id;
    }
}

// Id 7 gives quizmore in lower case while the other names start with a capital. Id 11 has no
// display name here, though it is a game in both id tables.
TEST(GameTypeConverter, DisplayNamesOfTheScreenGames) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""},           {1, "Kartlane"},   {2, "Gulpfin"},  {3, "Peekaroo"}, {4, "Noosle"},
        {5, "Burstly"},    {6, "Wobbler"},    {7, "quizmore"}, {8, "Letterhive"}, {9, "Scribblet"},
        {10, "Dashlo"},    {11, ""},          {12, ""},        {-3, ""},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(GameTypeConverter::GetGameNameByGameID(Screen(id)), name) << id;
    }
}

// Blanks are dropped inside the name as well as around it, so Letter hive finds 8. A hyphen is not
// a blank, so Kart-lane finds nothing and gives 0.
TEST(GameTypeConverter, NamesAreMatchedWithoutBlanksAndCase) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"Kartlane", 1},     {"gulpfin", 2},      {"PEEKAROO", 3},        {"Noosle", 4},  {"quizmore", 7},
        {"Burstly", 5},      {"wobbler", 6},      {"  Letter hive \t", 8}, {"Scribblet", 9}, {"dashlo", 10},
        {"TICKRUSH", 11},    {"", 0},             {"chess", 0},           {"Kart-lane", 0},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(GameTypeConverter::GetGameIDByName(name), Screen(id)) << '"' << name << '"';
    }
}

// The result is text and not a number, so the leading zeros of 007 stay. Separate runs of digits
// are joined: 1, 2 and 30 give 1230.
TEST(GameTypeConverter, GetNumbersKeepsTheDigitsInOrder) {
    EXPECT_EQ(GameTypeConverter::GetNumbers("a1b2 c30"), "1230");
    EXPECT_EQ(GameTypeConverter::GetNumbers("007"), "007");
    EXPECT_EQ(GameTypeConverter::GetNumbers("no digits"), "");
    EXPECT_EQ(GameTypeConverter::GetNumbers(""), "");
}

// Of the screen ids 1 to 11 the list leaves out 10. Its names are its own: Quizmore has a capital
// here, and id 11 is called tickrush although the lookup by id gives it an empty name.
TEST(GameTypeConverter, TheSearchListNamesTenGamesWithBothIdsAndLeavesTheTubeRunnerOut) {
    struct Row {
        const char* name;
        int service;
        int screen;
    };
    const std::vector<Row> expected = {{"Kartlane", 16, 1},  {"Gulpfin", 1, 2},    {"Peekaroo", 12, 3},
                                       {"Noosle", 2, 4},     {"Quizmore", 3, 7},   {"Burstly", 6, 5},
                                       {"Wobbler", 13, 6},   {"Letterhive", 15, 8}, {"Scribblet", 4, 9},
                                       {"tickrush", 11, 11}};
    const auto list = GameTypeConverter::GetListOfGames();
    // The loop runs over the length of list but also indexes expected, so the sizes have to agree
    // before it starts.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].gameName, expected[i].name) << i;
        EXPECT_EQ(list[i].old_id, Api(expected[i].service)) << i;
        EXPECT_EQ(list[i].id, Screen(expected[i].screen)) << i;
        // Each row agrees with the id tables.
        EXPECT_EQ(GameTypeConverter::GetGameIDs(list[i].id), list[i].old_id) << i;
    }
}

}  // namespace
