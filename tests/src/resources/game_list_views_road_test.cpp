// What the window UI's game list shows after the user changed something elsewhere, by
// clicks against the stand-in service: a resource edited and saved, and the stored list
// left behind once the connection is back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/net/reachability.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/database.h"
#include "src/authoring/create_game_window.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/web/web_api.h"
#include "tests/src/core/menu_road.h"
#include "tests/src/core/served_app_support.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using ZeltorKorvo::ZeltorLib;

class GameListViewsRoadTest : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot("")); }
    void TearDown() override { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    static ZeltorKorvo::Panels::GameListWindow* List() {
        return Db().GameListWindow->GetComponent<ZeltorKorvo::Panels::GameListWindow>();
    }
    static std::vector<std::string> Titles() { return gamelisttest::ListedTitles(*List()->resourceListPanel); }
    static bool ListSettled() { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }

    // The card of the resource, among the listed ones.
    static ZeltorKorvo::ResourceCard* CardOf(int resourceId) {
        for (auto* card : gamelisttest::ListedCards(*List()->resourceListPanel)) {
            if (card->resource.id == resourceId) return card;
        }
        return nullptr;
    }

    static ZeltorKorvo::SearchController& Bar() { return *List()->searchController; }

    // The tabs shown bold: exactly the current one.
    static std::vector<std::string> BoldTabs() {
        std::vector<std::string> bold;
        ZeltorKorvo::SearchController& c = Bar();
        for (auto* label : {c.offlinePlay.Get(), c.allGames.Get(), c.myGames.Get(), c.assigned.Get(), c.favorites.Get(),
                            c.review.Get()}) {
            if (label != nullptr && label->fontStyle == c.boldedFont) bold.push_back(label->gameObject()->name);
        }
        return bold;
    }
    static std::string Name(engine::ui::Text* label) { return label != nullptr ? label->gameObject()->name : "(none)"; }

    // The connection drops: the web layer marks the app offline and says so, as on a
    // request that could not reach the service.
    static void LoseTheConnection() {
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
        ZeltorLib::WebAPI().isOffline = true;
        ZeltorLib::WebAPI().OnIsOffline.Raise();
    }
    static void Reconnect() { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    std::string StoredTitle(int resourceId) {
        std::string title;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            title = store.QueryText("SELECT title FROM resources WHERE id = ?", resourceId).value_or("");
        });
        return title;
    }
};

// The teacher edits the title of an own resource from its card, saves it, and is back on
// the list: the card shows the new title at once, on the teacher's own resources.
TEST_F(GameListViewsRoadTest, AnEditedTitleShowsOnTheListTheEditorReturnsTo) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    ASSERT_TRUE(WaitFor([] { return ListSettled() && !Titles().empty(); }));
    ZeltorKorvo::ResourceCard* card = gamelisttest::ListedCards(*List()->resourceListPanel).front();
    const int id = card->resource.id;
    ASSERT_EQ(card->resource.creator_username, "teacher.rivera");
    const std::string before = card->resource.title;

    // The card's menu, its edit, a new title, and the save of the whole resource.
    ui->ClickAt(ui->CenterOf(card->contextButton.Get()));
    ASSERT_TRUE(card->privateActionsGroup->activeInHierarchy());
    ui->ClickAt(ui->CenterOf(card->editResourceButton->gameObject()));
    ASSERT_TRUE(WaitFor([] { return Current(Db().CreateGameWindow) && !Active(Db().LoadingWidget); }));
    auto* header = Db().CreateGameWindow->GetComponent<ZeltorKorvo::Panels::CreateGameWindow>();
    ASSERT_TRUE(WaitFor([&] { return !header->gradeIDs.empty(); }));
    ASSERT_EQ(header->title->text(), before);
    header->title->SetText("");
    ASSERT_TRUE(ui->Type("Canvas/CreateGameWindow/GameTitle", "Ocean Sums"));
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/AddQuestionsButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().CreateQuestionWindow) && !Active(Db().LoadingWidget); }));
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([&] { return ListSettled() && StoredTitle(id) == "Ocean Sums"; }));

    ASSERT_TRUE(WaitFor([&] { return CardOf(id) != nullptr && CardOf(id)->title->text() == "Ocean Sums"; }))
        << (CardOf(id) != nullptr ? CardOf(id)->title->text() : "(no card of the resource)");
    EXPECT_TRUE(List()->searchController->filter.searchMyresources);
    EXPECT_EQ(List()->searchController->currentTab.Get(), List()->searchController->myGames.Get());
}

// Offline the list turns to the stored resources under the Stored tab; back online, the
// tab that is bold is always the one whose list is shown: after a tap on All games, and
// when another game's list opens.
TEST_F(GameListViewsRoadTest, TheBoldTabFollowsTheListAcrossAReconnection) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    ASSERT_TRUE(WaitFor([] { return ListSettled() && !Titles().empty(); }));
    EXPECT_EQ(BoldTabs(), std::vector<std::string>{Name(Bar().allGames.Get())});

    LoseTheConnection();
    ASSERT_TRUE(WaitFor([] { return ListSettled() && Bar().filter.getOfflineResources; }));
    EXPECT_EQ(BoldTabs(), std::vector<std::string>{Name(Bar().offlinePlay.Get())});
    EXPECT_TRUE(Titles().empty()) << "nothing is stored on this device";

    Reconnect();
    ui->ClickAt(ui->CenterOf(Bar().allGamesBtn->gameObject()));
    ASSERT_TRUE(WaitFor([] { return ListSettled() && !Titles().empty(); }));
    EXPECT_FALSE(Bar().filter.getOfflineResources);
    EXPECT_EQ(BoldTabs(), std::vector<std::string>{Name(Bar().allGames.Get())});

    // Offline again, then back online, and another game's list.
    LoseTheConnection();
    ASSERT_TRUE(WaitFor([] { return ListSettled() && Bar().filter.getOfflineResources; }));
    Reconnect();
    ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/BackButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameSelectionWindow); }));
    ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/GameGrid/Noosle"));
    ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    ASSERT_TRUE(WaitFor([] { return ListSettled(); }));
    h->StepFrames(30);
    const std::string shown = Bar().filter.getOfflineResources ? Name(Bar().offlinePlay.Get()) : Name(Bar().allGames.Get());
    EXPECT_EQ(BoldTabs(), std::vector<std::string>{shown});
    EXPECT_EQ(Bar().currentTab.Get() != nullptr ? Name(Bar().currentTab.Get()) : "(none)", shown);
}

}  // namespace
