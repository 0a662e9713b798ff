// A game scene has no error window of its own: a failure it is told of (a resource the
// service no longer has, a game with nothing to play) is said on screen in its notification
// popup, in front of what the game shows next, and the way back to the list stays open.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/notification_popup.h"
#include "tests/src/games/game_road.h"

namespace game_roads {
namespace {

using ZeltorKorvo::ZeltorLib;

// No resource of the seed has this id.
constexpr int64_t kMissingResource = 987654;
constexpr const char* kOkButton = "Canvas/NotificationPopup/Card/OkButton";

// The text of the scene's notification popup while it shows, "" otherwise.
std::string NoticeShown() {
    auto* db = ZeltorLib::UIDatabase();
    if (db == nullptr || !Active(db->NotificationPopup)) return "";
    auto* notice = db->NotificationPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>();
    return notice != nullptr && notice->notificationMessage ? notice->notificationMessage->text() : "";
}

class GameSceneFailure : public ::testing::TestWithParam<GameRoad>, public RoadApp {
protected:
    GameSceneFailure() : RoadApp(GetParam().options) {}

    void SetUp() override {
        h.ExpectLog(engine::LogLevel::Error, "404");
        if (GetParam().beforeStart != nullptr) GetParam().beforeStart();
        ASSERT_TRUE(SignInAsStudent());
    }

    void TearDown() override { h.Shutdown(); }

    // Opens the game on a resource the service answers 404 for, and waits for the message.
    void OpenTheMissingResource() {
        RoadApp::ChooseResource(GetParam().game, kMissingResource);
        const std::string scene = GetParam().scene;
        // A game with a title scene of its own loads the resource behind the title's play.
        constexpr const char* kTitlePlay = "Canvas/PlaySection/PlayButton";
        ASSERT_TRUE(WaitFor([&scene] {
            return engine::SceneManager::activeSceneName() == scene || engine::GameObject::Find(kTitlePlay) != nullptr;
        }, 3000));
        if (engine::SceneManager::activeSceneName() != scene) {
            ASSERT_TRUE(ui.Click(kTitlePlay));
            // Wobbler's title shows how to fly first; its Start goes on to the game.
            constexpr const char* kHowToStart = "Canvas/HowToPlay/StartButton";
            if (ActiveAt(kHowToStart)) {
                ASSERT_TRUE(ui.Click(kHowToStart));
            }
        }
        ASSERT_TRUE(WaitFor([&scene] { return engine::SceneManager::activeSceneName() == scene && !NoticeShown().empty(); },
                            3000))
            << engine::SceneManager::activeSceneName();
        EXPECT_EQ(RequestsTo("api/resources_info/" + std::to_string(kMissingResource) + "/"), 1);
    }
};

// Every game scene says the failure on screen; its OK, pressed where a person presses it,
// closes it (nothing lies over it), and the game's scene stays.
TEST_P(GameSceneFailure, AResourceTheServiceDoesNotHaveIsSaidOnScreen) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMissingResource());
    EXPECT_EQ(NoticeShown().rfind(LocalizationManger::Localize("error_occured"), 0), 0u) << NoticeShown();
    Settle(10);
    ASSERT_TRUE(ui.Click(kOkButton));
    EXPECT_TRUE(WaitFor([] { return NoticeShown().empty(); }, 20));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GetParam().scene);
}

std::string RowName(const ::testing::TestParamInfo<GameRoad>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryGame, GameSceneFailure,
                         ::testing::Values(BurstlyRoad(), DashloRoad(), GulpfinRoad(), KartlaneRoad(), LetterhiveRoad(),
                                           NoosleRoad(), PeekarooRoad(), QuizmoreRoad(), ScribletRoad(), WobblerRoad()),
                         RowName);

// Letterhive started without a word to spell says so, and that message stays in front of
// the leaderboard the game ends on at once; behind it the leaderboard's exit leads back.
class LetterhiveWithoutWords : public GameSceneFailure {};

TEST_P(LetterhiveWithoutWords, SaysItHasNoWordsInFrontOfTheLeaderboard) {
    ASSERT_NO_FATAL_FAILURE(OpenTheMissingResource());
    ASSERT_TRUE(ui.Click(kOkButton));
    ASSERT_TRUE(WaitFor([] { return NoticeShown().empty(); }, 20));
    ASSERT_TRUE(ui.Click("Canvas/StartScene/EasyButton"));
    ASSERT_TRUE(WaitFor([] { return ActiveAt("Canvas/HowToPlay"); }, 100));
    ASSERT_TRUE(ui.Click("Canvas/HowToPlay/StartButton"));
    ASSERT_TRUE(WaitFor([] { return LeaderboardShown() && !NoticeShown().empty(); }, 200));
    // Whatever the leaderboard asks the service for the missing resource, the first
    // message, which says why the game ended, stays.
    ASSERT_TRUE(WaitForQuiet());
    Settle(20);
    EXPECT_EQ(NoticeShown(), LocalizationManger::Localize("resource_no_words"));
    ASSERT_TRUE(ui.Click(kOkButton));
    ASSERT_TRUE(WaitFor([] { return NoticeShown().empty(); }, 20));
    ASSERT_TRUE(ui.Click("Canvas/LeaderboardPopup/Card/ExitButton"));
    EXPECT_TRUE(WaitFor(&OnTheStartScene, 2000));
}

INSTANTIATE_TEST_SUITE_P(Letterhive, LetterhiveWithoutWords, ::testing::Values(LetterhiveRoad()), RowName);

}  // namespace
}  // namespace game_roads
