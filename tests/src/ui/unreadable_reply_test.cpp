// A reply that comes but cannot be read (the stand-in cuts its body) is a failure like no
// reply at all: the wait is taken down, the user is told that the reply could not be read,
// and "Try again" sends the request once more. By clicks, against the stand-in service.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/games/peekaroo/peekaroo_game_controller.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/ui/loading_widget.h"
#include "src/ui/notification_popup.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "tests/src/core/served_app.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Peekaroo::PeekarooGameController;

constexpr const char* kConfirm = "Canvas/NoConnectionPopup/Card/ConfirmButton";
constexpr const char* kClose = "Canvas/NoConnectionPopup/Card/CancelButton";
// The "(Clone)" parts are the names given to instantiated copies, so this path only resolves once
// the list has been filled.
constexpr const char* kFirstCard = "Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover";

// Tests the reference before using it, so an unset window counts as not active.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

class UnreadableReply : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && Active(db().Start); }));
    }
    void TearDown() override { h.Shutdown(); }

    // Dereferences without a check: SetUp has waited for the database to exist before a test body
    // runs.
    static ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorLib::UIDatabase(); }
    // A missing widget counts as not waiting, so this can be polled while scenes are changing.
    static bool Waiting() {
        auto* widget = ZeltorKorvo::ZeltorLibUI::LoadingWidget();
        return widget != nullptr && widget->gameObject()->activeInHierarchy();
    }

    // The next `times` replies of the path are cut so that they are no longer JSON.
    void Cut(const std::string& path, int times) {
        zeltor::service::FaultRule rule;
        rule.path = path;
        rule.malformed = true;
        rule.times = times;
        server.faults().Add(rule);
        // Each cut reply is announced as one error and one warning, registered before the request
        // is made. Cut(path, 2) therefore expects four log lines, and times has to match the
        // number of requests the test really sends.
        for (int i = 0; i < times; ++i) {
            h.ExpectLog(engine::LogLevel::Error, std::string(engine::net::kUnreadableReply));
            h.ExpectLog(engine::LogLevel::Warning, "could not be read");
        }
    }

    // The notice is up, says what happened and is the only message; the wait is down.
    void ExpectTold() {
        // A fatal assertion leaves only this helper, not the test that called it, so callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(WaitFor([] { return Active(db().NoConnectionPopup); }, 600));
        auto* notice = db().NoConnectionPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
        // Compared through the localization key, so the check holds in whatever language the app
        // is running.
        EXPECT_EQ(notice->notificationMessage->text(), LocalizationManger::Localize("reply_unreadable"));
        EXPECT_FALSE(Waiting()) << "the wait is taken down";
        EXPECT_FALSE(Active(db().ErrorPopup)) << "one message, which says the reply could not be read";
        EXPECT_FALSE(Active(db().NotificationPopup));
        EXPECT_FALSE(ZeltorLib::WebAPI().isOffline) << "the service answered";
    }

    // Reads the list afresh on each call. The tests copy the resource id out at once and do not
    // hold on to a card while the list may be rebuilt.
    std::vector<ZeltorKorvo::ResourceCard*> Cards() {
        auto* window = db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
        return gamelisttest::ListedCards(*window->resourceListPanel);
    }

    // Signs in, picks Peekaroo and waits for its list.
    void OpenPeekarooList() {
        ASSERT_TRUE(zeltor_test::SignInByClicks(h, ui, "student"));
        ASSERT_TRUE(WaitFor([] { return Active(db().GameSelectionWindow); }));
        ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/GameGrid/Peekaroo"));
        ASSERT_TRUE(ui.Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    }

    // Null until the game's scene has loaded its controller, so the waits below test it before
    // asking for its state.
    static PeekarooGameController* Game() {
        auto* object = engine::GameObject::Find("GameController");
        return object != nullptr ? object->GetComponent<PeekarooGameController>() : nullptr;
    }

    // Base classes are built before members, so Ui() can already be called here.
    engine::testing::UiDriver& ui{Ui()};
};

TEST_F(UnreadableReply, SignInToldAndTriedAgain) {
    std::string username, password;
    ASSERT_TRUE(zeltor_test::SeededAccount("student", &username, &password));
    ASSERT_TRUE(ui.Click("Canvas/StartWindow/LoginButton"));
    ASSERT_TRUE(WaitFor([] { return Active(db().Login); }));
    ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Username", username));
    ASSERT_TRUE(ui.Type("Canvas/LoginWindow/Password", password));
    // Added after the typing and just before the click, so the sign-in request is the one that
    // meets the cut.
    Cut("o/token/", 1);
    ASSERT_TRUE(ui.Click("Canvas/LoginWindow/LoginButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectTold());
    EXPECT_FALSE(ZeltorLib::User().HasData());
    EXPECT_TRUE(Active(db().Login)) << "the window the user was on stays";
    // The failed request is kept as unanswered, and that is what "Try again" sends once more.
    EXPECT_EQ(ZeltorLib::WebAPI().UnansweredCount(), 1u);

    ASSERT_TRUE(ui.Click(kConfirm));
    // Checked without stepping a frame: the click itself takes the notice down, before the new
    // reply is in.
    EXPECT_FALSE(Active(db().NoConnectionPopup));
    ASSERT_TRUE(WaitFor([] { return ZeltorLib::User().HasData(); }));
    // The user's data can arrive before the wait is taken down, so the two are awaited one after
    // the other.
    ASSERT_TRUE(WaitFor([] { return !Waiting(); }));
    EXPECT_FALSE(ZeltorLib::User().isGuest());
}

TEST_F(UnreadableReply, ResourceListToldAndTriedAgain) {
    // The cut has to be in place before the list is opened, because opening it sends the request.
    Cut("api/get_resources/", 1);
    ASSERT_NO_FATAL_FAILURE(OpenPeekarooList());
    ASSERT_NO_FATAL_FAILURE(ExpectTold());
    EXPECT_TRUE(Active(db().GameListWindow));
    EXPECT_TRUE(Cards().empty());

    ASSERT_TRUE(ui.Click(kConfirm));
    // Cards and the end of the wait are required together, so a half-finished reload doesn't pass.
    ASSERT_TRUE(WaitFor([&] { return !Cards().empty() && !Waiting(); }));
    EXPECT_FALSE(Active(db().NoConnectionPopup));
}

TEST_F(UnreadableReply, GameResourceToldTriedAgainAndGivenUpThenPlayable) {
    ASSERT_NO_FATAL_FAILURE(OpenPeekarooList());
    ASSERT_TRUE(WaitFor([&] { return Active(db().GameListWindow) && !Cards().empty() && !Waiting(); }));
    // The path holds the id of the first card, the same card that kFirstCard clicks.
    const int resource = Cards()[0]->resource.id;
    const std::string path = "api/resources_info/" + std::to_string(resource) + "/";

    // Cut twice: the first try and the second both fail; the user then gives up.
    Cut(path, 2);
    ASSERT_TRUE(ui.Click(kFirstCard));
    ASSERT_NO_FATAL_FAILURE(ExpectTold());
    // The game scene is already showing when the notice comes up, so giving up later has to change
    // the scene back.
    EXPECT_EQ(engine::SceneManager::activeSceneName(), PeekarooGameController::kSceneName);
    ASSERT_TRUE(ui.Click(kConfirm));
    ASSERT_NO_FATAL_FAILURE(ExpectTold());
    // The second cut has been used up by the retry, so the next request for this path gets a whole
    // reply.
    ASSERT_TRUE(ui.Click(kClose));
    // Nothing to play: back to the list the game was opened from.
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == "Start" && Active(db().GameListWindow) && !Waiting();
    }));
    EXPECT_FALSE(Active(db().NoConnectionPopup));

    // The same game again, now read: it loads, and Try again is not needed.
    ASSERT_TRUE(WaitFor([&] { return !Cards().empty() && !Waiting(); }));
    ASSERT_TRUE(ui.Click(kFirstCard));
    // The order matters: the controller is looked up and found before its state is read, and that
    // state is empty until the resource has been read.
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == PeekarooGameController::kSceneName && Game() != nullptr &&
               Game()->state().has_value() && !Waiting();
    }));
    EXPECT_FALSE(Active(db().NoConnectionPopup));
}

// Unlike the test above, the retry succeeds inside the game scene, so the game starts without
// going back to the list.
TEST_F(UnreadableReply, GameResourceTriedAgainPlays) {
    ASSERT_NO_FATAL_FAILURE(OpenPeekarooList());
    ASSERT_TRUE(WaitFor([&] { return Active(db().GameListWindow) && !Cards().empty() && !Waiting(); }));
    const int resource = Cards()[0]->resource.id;
    Cut("api/resources_info/" + std::to_string(resource) + "/", 1);
    ASSERT_TRUE(ui.Click(kFirstCard));
    ASSERT_NO_FATAL_FAILURE(ExpectTold());
    ASSERT_TRUE(ui.Click(kConfirm));
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == PeekarooGameController::kSceneName && Game() != nullptr &&
               Game()->state().has_value() && !Waiting();
    }));
    // The words come with the resource, so having some shows that the second reply was used.
    EXPECT_FALSE(Game()->words.empty());
}

}  // namespace
