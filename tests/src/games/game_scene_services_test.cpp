// Every game scene the app opens is made with the app's services: its shared popups and
// its own sound, vibration and screen components hold the hub's store, user, web client
// and services, handed down by the scene's builder from the app's door.
#include <gtest/gtest.h>

#include <string>

#include "src/core/deep_link_manager.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/games/shell/reflections_popup.h"
#include "src/storage/resource_service.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "tests/src/games/game_road.h"
#include "tests/src/games/game_scene_parts.h"

namespace game_roads {
namespace {

using ZeltorKorvo::ZeltorLib;

class GameSceneServices : public ::testing::TestWithParam<GameRoad>, public RoadApp {
protected:
    // GetParam() already works while the fixture is being constructed, so the row's options reach
    // RoadApp before SetUp signs anyone in.
    GameSceneServices() : RoadApp(GetParam().options) {}

    void SetUp() override {
        // beforeStart is optional in a row, hence the null check. It runs ahead of the sign-in, so
        // what it prepares is in place by then; a failed sign-in is fatal and gtest then skips the
        // test body.
        if (GetParam().beforeStart != nullptr) GetParam().beforeStart();
        ASSERT_TRUE(SignInAsStudent());
    }

    void TearDown() override { h.Shutdown(); }
};

TEST_P(GameSceneServices, ThePopupsAndTheGamesOwnPartsHoldTheAppsServices) {
    const GameRoad& row = GetParam();
    const int64_t resource = row.resource(*this);
    ASSERT_GT(resource, 0);
    row.open(*this, resource);
    // The checks below read the objects of the scene on show, so they mean something only once
    // opening has finished; the name check ends the test on any other scene.
    ASSERT_TRUE(WaitForQuiet());
    ASSERT_EQ(engine::SceneManager::activeSceneName(), row.scene);

    auto* db = ZeltorLib::UIDatabase();
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->LeaderboardPopup);
    auto* board = db->LeaderboardPopup->GetComponent<ZeltorKorvo::Panels::LeaderboardPopup>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->webService, &ZeltorLib::Service());
    EXPECT_EQ(board->persistence, &ZeltorLib::Store());
    EXPECT_EQ(board->user, &ZeltorLib::User());
    EXPECT_EQ(board->webAPI, &ZeltorLib::WebAPI());
    EXPECT_EQ(board->deepLink, &ZeltorLib::DeepLink());
    // sceneDatabase is a callable, so it is tested for being set before the next line calls it.
    ASSERT_TRUE(board->sceneDatabase);
    EXPECT_EQ(board->sceneDatabase().get(), db) << "the database of the scene on show";

    ASSERT_TRUE(db->ReflectionPopup);
    auto* reflections = db->ReflectionPopup->GetComponent<ZeltorKorvo::Panels::ReflectionsPopup>();
    ASSERT_NE(reflections, nullptr);
    EXPECT_EQ(reflections->webService, &ZeltorLib::Service());
    EXPECT_EQ(reflections->resourceService, &ZeltorLib::ResourceService());
    EXPECT_EQ(reflections->user, &ZeltorLib::User());
    ASSERT_TRUE(reflections->sceneDatabase);
    EXPECT_EQ(reflections->sceneDatabase().get(), db);

    for (const Held& part : GamesOwnParts(row.name)) {
        SCOPED_TRACE(part.what);
        // Equality alone would pass with both pointers null. The null check rules that out and
        // also fails for a part the scene lacks, which is listed with nothing held.
        EXPECT_NE(part.held, nullptr);
        EXPECT_EQ(part.held, part.hubs);
    }
}

std::string RowName(const ::testing::TestParamInfo<GameRoad>& info) { return info.param.name; }

// These rows are listed by hand, because the table in game_roads_test.cpp is local to that file: a
// new game's row has to be added in both places.
INSTANTIATE_TEST_SUITE_P(EveryGame, GameSceneServices,
                         ::testing::Values(BurstlyRoad(), DashloRoad(), GulpfinRoad(), KartlaneRoad(), LetterhiveRoad(),
                                           NoosleRoad(), PeekarooRoad(), QuizmoreRoad(), ScribletRoad(), WobblerRoad()),
                         RowName);

}  // namespace
}  // namespace game_roads
