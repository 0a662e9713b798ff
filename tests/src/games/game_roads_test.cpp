// The roads every game's resource takes through the whole app, one table for the games:
// a row gives the game's id, its driver's rounds and the score those rounds should leave
// on the service; what only one game has is tested in that game's own file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/core/app_settings.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/games/shell/pop_up_message.h"
#include "src/resources/game_list_window.h"
#include "tests/src/games/game_road.h"
#include "tests/src/resources/game_list_test_support.h"

namespace game_roads {
namespace {

using ZeltorKorvo::ZeltorLib;

const std::vector<GameRoad>& Table() {
    static const std::vector<GameRoad> rows{BurstlyRoad(),  DashloRoad(), GulpfinRoad(),   KartlaneRoad(),
                                            LetterhiveRoad(), NoosleRoad(), PeekarooRoad(), QuizmoreRoad(),
                                            ScribletRoad(),  WobblerRoad()};
    return rows;
}

// The rows that take a road.
template <class Takes>
std::vector<GameRoad> RowsThat(Takes takes) {
    std::vector<GameRoad> out;
    for (const GameRoad& row : Table()) {
        if (takes(row)) out.push_back(row);
    }
    return out;
}

std::string RowName(const ::testing::TestParamInfo<GameRoad>& info) { return info.param.name; }

class GameRoadTest : public ::testing::TestWithParam<GameRoad>, public RoadApp {
protected:
    GameRoadTest() : RoadApp(GetParam().options) {}

    void SetUp() override {
        if (GetParam().beforeStart != nullptr) GetParam().beforeStart();
        ASSERT_TRUE(SignInAsStudent());
    }

    // The drivers' input stays installed until the player shuts down.
    void TearDown() override { h.Shutdown(); }

    const GameRoad& row() const { return GetParam(); }

    // Opens the resource, and waits until what the game asked for as it opened is answered:
    // a round steps its clock much faster than real time, and a request still running
    // under it would time out in game time on a busy machine.
    int64_t OpenTheRoundsResource(int64_t (*which)(RoadApp&)) {
        const int64_t resource = which(*this);
        EXPECT_GT(resource, 0);
        if (resource > 0) row().open(*this, resource);
        EXPECT_TRUE(WaitForQuiet());
        return resource;
    }

    // The leaderboard shows the round's score and the service keeps it, once.
    void ExpectPosted(int64_t resource, const Posted& expected) {
        ASSERT_TRUE(WaitFor(&LeaderboardShown));
        EXPECT_EQ(FinalScore(), std::to_string(expected.score));
        ASSERT_TRUE(WaitFor([&] { return PostedRows(resource) > 0; }));
        Settle();
        EXPECT_EQ(PostedRows(resource), 1);
        EXPECT_EQ(LastPosted(resource), expected);
    }
};

class WonRound : public GameRoadTest {};
class LostRound : public GameRoadTest {};
class EmptyResource : public GameRoadTest {};
class FromTheGameList : public GameRoadTest {};

// A round played to the leaderboard, its score on the service; the replay starts the game
// afresh, and the way out of it leaves the game.
TEST_P(WonRound, IsPostedOnceAndTheReplayStartsAfresh) {
    const int64_t resource = OpenTheRoundsResource(row().resource);
    ASSERT_FALSE(HasFatalFailure());
    Posted expected;
    ASSERT_NO_FATAL_FAILURE(row().winRound(*this, resource, expected));
    ASSERT_NO_FATAL_FAILURE(ExpectPosted(resource, expected));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ReplayButton"));
    ASSERT_NO_FATAL_FAILURE(row().afterReplay(*this, resource));
}

// A lost round still posts what was counted, and the leaderboard's exit goes back to the
// menu scene.
TEST_P(LostRound, PostsWhatWasCountedAndTheLeaderboardsExitLeaves) {
    const int64_t resource = OpenTheRoundsResource(row().lostResource != nullptr ? row().lostResource : row().resource);
    ASSERT_FALSE(HasFatalFailure());
    Posted expected;
    ASSERT_NO_FATAL_FAILURE(row().loseRound(*this, resource, expected));
    ASSERT_NO_FATAL_FAILURE(ExpectPosted(resource, expected));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor(&OnTheStartScene, 2000));
}

// A resource without questions: the game says so, starts nothing, and the popup's button
// goes back to the menu scene without a score.
TEST_P(EmptyResource, SaysSoAndItsButtonLeavesWithoutAScore) {
    int64_t resource = 0;
    if (row().emptied == GameRoad::Emptied::kNewResource) {
        resource = NewEmptyResource(row().game);
    } else {
        resource = row().resource(*this);
        RemoveQuestions(resource);
    }
    ASSERT_GT(resource, 0);
    ASSERT_EQ(QuestionsOf(resource), 0);
    row().open(*this, resource);
    ASSERT_FALSE(HasFatalFailure());
    const std::string scene = row().scene;
    ASSERT_TRUE(WaitFor([&scene] {
        return engine::SceneManager::activeSceneName() == scene && ActiveAt("Canvas/PopUpMessage") && !Loading();
    }, 3000));
    auto* popup = engine::GameObject::Find("Canvas/PopUpMessage")->GetComponent<PopUpMessage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->messageString, "Resource is Empty");
    EXPECT_EQ(popup->message->text(), "Resource is Empty");
    EXPECT_EQ(popup->buttonString, "EXIT");
    EXPECT_EQ(popup->buttonText->text(), "EXIT");
    if (row().idleBehindThePopup != nullptr) {
        ASSERT_NO_FATAL_FAILURE(row().idleBehindThePopup(*this));
    }
    ASSERT_TRUE(popup->button && popup->button->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_TRUE(WaitFor(&OnTheStartScene, 1000));
    EXPECT_EQ(PostedRows(resource), 0);
}

// As a person gets there: the game picker, the game list's first card; the game's way out
// comes back to the list it was chosen from.
TEST_P(FromTheGameList, TheFirstCardOpensTheGameAndItsWayOutReturnsToTheList) {
    auto* db = ZeltorLib::UIDatabase();
    ASSERT_TRUE(WaitFor([db] { return Active(db->GameSelectionWindow) && !Loading(); }));
    ASSERT_TRUE(ui.Click(std::string("Canvas/GameSelectionWindow/GameGrid/") + row().name));
    ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    const auto cards = [] {
        auto* list = ZeltorLib::UIDatabase()->GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
        return gamelisttest::ListedCards(*list->resourceListPanel.Get());
    };
    ASSERT_TRUE(WaitFor([&] { return Active(ZeltorLib::UIDatabase()->GameListWindow) && !Loading() && !cards().empty(); }));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(row().game));
    const int64_t resource = cards()[0]->resource.id;
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(WaitFor(row().openedFromTheList, 3000));
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), resource);
    ASSERT_NO_FATAL_FAILURE(row().leaveForTheList(*this, resource));
    ASSERT_TRUE(WaitFor([&] { return BackOnTheList() && !cards().empty(); }, 2000));
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, static_cast<std::uint32_t>(row().game));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WonRound, ::testing::ValuesIn(RowsThat([](const GameRoad& r) { return r.winRound != nullptr; })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(EveryGame, LostRound,
                         ::testing::ValuesIn(RowsThat([](const GameRoad& r) { return r.loseRound != nullptr; })), RowName);
INSTANTIATE_TEST_SUITE_P(EveryGame, EmptyResource,
                         ::testing::ValuesIn(RowsThat([](const GameRoad& r) { return r.emptied != GameRoad::Emptied::kNone; })), RowName);
INSTANTIATE_TEST_SUITE_P(EveryGame, FromTheGameList,
                         ::testing::ValuesIn(RowsThat([](const GameRoad& r) { return r.openedFromTheList != nullptr; })),
                         RowName);

}  // namespace
}  // namespace game_roads
