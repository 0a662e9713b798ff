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
#include "service/api_service.h"
#include "service/database.h"
#include "src/authoring/create_game_window.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_card.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/web/web_api.h"
#include "tests/src/core/menu_road.h"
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

    std::string StoredTitle(int resourceId) {
        std::string title;
        server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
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

}  // namespace
