#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "service/database.h"
#include "src/games/shell/game_selection_window.h"
#include "src/resources/search_controller.h"
#include "src/ui/window_manager.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Panels::GameListWindow;

constexpr int kQuizmore = 3;

class GameListWindowTest : public GameListTest {
protected:
    void TearDown() override {
        GameListWindow::initWithMyGames = false;
        GameListTest::TearDown();
    }

    void Show() { ZeltorLib::WindowManager->ChangeTo(db().GameListWindow.Get()); }

    // Shows the window and waits for the first list it fetches by itself.
    bool ShowAndWaitForCards() {
        Show();
        return WaitFor([this] { return !Cards().empty() && !LoadingShown(); });
    }

    ZeltorKorvo::SearchController& Search() { return *Window()->searchController; }

    std::vector<std::string> PublicTitles(int game) {
        std::vector<std::string> out;
        server.api().WithStore([&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            auto st = db.Prepare(
                "SELECT title FROM resources WHERE game = ? AND status = 4 AND language = 1 AND deleted = 0 ORDER BY "
                "id DESC");
            st.BindAll(game);
            while (st.Step()) out.push_back(st.Text(0));
        });
        return out;
    }
};

TEST_F(GameListWindowTest, ShowingTheWindowListsTheSelectedGame) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    EXPECT_EQ(Titles(), PublicTitles(kQuizmore));
    EXPECT_EQ(Window()->selectedID, static_cast<std::uint32_t>(kQuizmore));
    // The top bar shows the game's logo from the game picker's list.
    auto* picker = db().GameSelectionWindow->GetComponent<ZeltorKorvo::UI::GameSelectionWindow>();
    ASSERT_NE(picker->Find(APIGameIDs::quizmore), nullptr);
    EXPECT_EQ(Window()->selectedGameImage->sprite(), picker->Find(APIGameIDs::quizmore)->gameLogoSprite);
    EXPECT_EQ(Window()->currentLanguage, "en");
    EXPECT_FALSE(Window()->lastIsGuest);
    // The list sits below the search bar's band and inside the screen.
    auto* list = dynamic_cast<engine::ui::RectTransform*>(Panel()->transform());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->anchoredPosition().y, -260.0f);
    EXPECT_EQ(list->sizeDelta().y, 700.0f);

    // Showing it again for the same game, language and guest state keeps the cards and
    // asks for nothing.
    const std::vector<ZeltorKorvo::ResourceCard*> before = Cards();
    const int searches = RequestsTo("api/get_resources/");
    ZeltorLib::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Settle(5);
    Show();
    Settle();
    EXPECT_EQ(Cards(), before);
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches);

    // Another game builds the list afresh.
    SelectGame(2);
    ZeltorLib::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Show();
    ASSERT_TRUE(WaitFor([&] { return Titles() == PublicTitles(2) && !LoadingShown(); }));
    EXPECT_GT(RequestsTo("api/get_resources/"), searches);
}

TEST_F(GameListWindowTest, PlayOnACardStartsTheGameOfItsResource) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    const int id = Cards()[0]->resource.id;
    engine::testing::UiDriver& ui = Ui();
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_EQ(ZeltorLib::Persistence->GetResourceID(), id);
    EXPECT_FALSE(ZeltorLib::Persistence->GetLoadResourceAsOffline());
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "OnResourceSelected"));
}

TEST_F(GameListWindowTest, PlayingAStoredCopyReadsItFromTheDevice) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ZeltorKorvo::Models::Resource stored;
    stored.id = 990002;
    stored.game = kQuizmore;
    stored.title = "Stored copy";
    stored.resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::downloaded;
    ASSERT_TRUE(ZeltorLib::localStorage->SaveResource(stored));
    ASSERT_TRUE(ShowAndWaitForCards());
    Search().OfflinePlayGames();
    ASSERT_TRUE(WaitFor([&] { return Titles() == std::vector<std::string>{"Stored copy"}; }));
    Cards()[0]->OnPlay();
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_EQ(ZeltorLib::Persistence->GetResourceID(), 990002);
    EXPECT_TRUE(ZeltorLib::Persistence->GetLoadResourceAsOffline());
}

TEST_F(GameListWindowTest, LogoutEmptiesTheListAndTheNextShowingStartsAfresh) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    Search().OnFavorite();
    ASSERT_TRUE(WaitFor([&] { return Search().filter.searchMyFavorites && !LoadingShown(); }));
    ASSERT_TRUE(Search().currentTab);
    ZeltorLib::Instance->Logout();
    EXPECT_TRUE(Panel()->ListIsEmpty());
    EXPECT_FALSE(Search().filter.searchMyFavorites);
    EXPECT_EQ(Search().filter.pageNumber, 1);
    EXPECT_FALSE(Search().currentTab);

    SignIn("student.mika", "reading2020");
    const int searches = RequestsTo("api/get_resources/");
    ASSERT_TRUE(ShowAndWaitForCards());
    EXPECT_GT(RequestsTo("api/get_resources/"), searches);
    EXPECT_EQ(Titles(), PublicTitles(kQuizmore));
}

TEST_F(GameListWindowTest, ReturningFromTheEditorOpensMyGamesOnce) {
    SignIn("teacher.rivera", "lessons2468");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    ASSERT_FALSE(Search().filter.searchMyresources);
    GameListWindow::initWithMyGames = true;
    ZeltorLib::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Show();
    EXPECT_FALSE(GameListWindow::initWithMyGames);
    ASSERT_TRUE(WaitFor([&] { return Search().filter.searchMyresources && !Cards().empty() && !LoadingShown(); }));
    for (auto* card : Cards()) EXPECT_TRUE(card->privateActionsGroup->activeSelf());
}

TEST_F(GameListWindowTest, ApprovalObjectsShowForParentsAndTeachersOnly) {
    for (auto [user, password, shown] : {std::tuple{"teacher.rivera", "lessons2468", true},
                                         std::tuple{"student.mika", "reading2020", false}}) {
        SCOPED_TRACE(user);
        SignIn(user, password);
        SelectGame(kQuizmore);
        ASSERT_TRUE(ShowAndWaitForCards());
        ASSERT_FALSE(Window()->approvalSpecificGameObjects.empty());
        for (const auto& o : Window()->approvalSpecificGameObjects) EXPECT_EQ(o->activeSelf(), shown);
        ZeltorLib::Instance->Logout();
    }
}

TEST_F(GameListWindowTest, GoingOfflineWhileShownListsTheStoredResources) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    ZeltorLib::WebAPI->OnIsOffline.Raise();
    EXPECT_TRUE(Search().filter.getOfflineResources);
    ASSERT_TRUE(WaitFor([&] { return !LoadingShown(); }));
    EXPECT_TRUE(Cards().empty());

    // Hidden, the window leaves the list alone.
    ZeltorLib::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Search().filter.SearchByAllGames();
    ZeltorLib::WebAPI->OnIsOffline.Raise();
    EXPECT_FALSE(Search().filter.getOfflineResources);
}

TEST_F(GameListWindowTest, TheBackButtonLeadsToTheGamePicker) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    engine::testing::UiDriver& ui = Ui();
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/TopBar/BackButton"));
    EXPECT_TRUE(db().GameSelectionWindow->activeSelf());
    EXPECT_FALSE(db().GameListWindow->activeSelf());
}

}  // namespace
