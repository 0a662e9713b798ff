#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/key_code.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "service/database.h"
#include "src/core/localization_manger.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/notification_popup.h"
#include "src/resources/search_controller.h"
#include "src/ui/scroll_snap.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Panels::GameListWindow;

// The grade bar test writes this same 3 as a literal in its INSERT, so the two have to change
// together.
constexpr int kQuizmore = 3;

class GameListWindowTest : public GameListTest {
protected:
    void TearDown() override {
        // The flag is static and outlives the window. A test that stops between raising it and
        // showing the window would otherwise make the next test open on My Games.
        GameListWindow::initWithMyGames = false;
        GameListTest::TearDown();
    }

    void Show() { ZeltorLibUI::WindowManager->ChangeTo(db().GameListWindow.Get()); }

    // Shows the window and waits for the first list it fetches by itself, and for what the
    // cards ask for after it (their pictures), so that a test's next step meets a still window.
    bool ShowAndWaitForCards() {
        Show();
        // A list that comes back empty never meets this condition, so the selected game needs at
        // least one resource the user can see. The quiet wait runs only once cards are there.
        return WaitFor([this] { return !Cards().empty() && !LoadingShown(); }) && WaitForQuiet();
    }

    ZeltorKorvo::SearchController& Search() { return *Window()->searchController; }

    // The titles the window should show for `game`, read straight from the service's store. Newest
    // id comes first, and callers compare whole vectors, so the order counts as much as the set.
    std::vector<std::string> PublicTitles(int game) {
        std::vector<std::string> out;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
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
    // Asserted rather than expected, because the next line dereferences the same lookup.
    ASSERT_NE(picker->Find(APIGameIDs::quizmore), nullptr);
    EXPECT_EQ(Window()->selectedGameImage->sprite(), picker->Find(APIGameIDs::quizmore)->gameLogoSprite);
    EXPECT_EQ(Window()->currentLanguage, "en");
    EXPECT_FALSE(Window()->lastIsGuest);
    // The list sits below the search bar's band and inside the screen.
    auto* list = dynamic_cast<engine::ui::RectTransform*>(Panel()->transform());
    ASSERT_NE(list, nullptr);
    // In layout units the top bar takes 80 and the search band 200, which puts the list's top at
    // 280; with its height of 680 it ends at 280 + 680 = 960, the full layout height that the
    // overlap test below scales by.
    EXPECT_EQ(list->anchoredPosition().y, -280.0f);
    EXPECT_EQ(list->sizeDelta().y, 680.0f);

    // Showing it again for the same game, language and guest state keeps the cards and
    // asks for nothing.
    const std::vector<ZeltorKorvo::ResourceCard*> before = Cards();
    // The request count is a running total, so it is noted here and compared later instead of
    // being expected to be zero.
    const int searches = RequestsTo("api/get_resources/");
    ZeltorLibUI::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Settle(5);
    Show();
    // Gives a wrongly sent search the time to reach the service; counting at once could miss it.
    Settle();
    // Compares the card pointers, not the titles: a list rebuilt with the same content would fail
    // here.
    EXPECT_EQ(Cards(), before);
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches);

    // Another game builds the list afresh.
    SelectGame(2);
    ZeltorLibUI::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Show();
    // Waits for the exact titles of the other game. Waiting for any card would be met at once by
    // the cards still left from the first game.
    ASSERT_TRUE(WaitFor([&] { return Titles() == PublicTitles(2) && !LoadingShown(); }));
    EXPECT_GT(RequestsTo("api/get_resources/"), searches);
}

TEST_F(GameListWindowTest, PlayOnACardStartsTheGameOfItsResource) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    // Copied before the click, since the card belongs to the scene that playing leaves.
    const int id = Cards()[0]->resource.id;
    engine::testing::UiDriver& ui = Ui();
    // The path names no particular card; the id check below holds only if the click lands on the
    // first one listed.
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), id);
    EXPECT_FALSE(ZeltorLib::Store().GetLoadResourceAsOffline());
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
    // Stored before the window is first shown, under an id that the final check looks for again.
    ASSERT_TRUE(ZeltorLib::localStorage().SaveResource(stored));
    ASSERT_TRUE(ShowAndWaitForCards());
    Search().OfflinePlayGames();
    // The list must hold this one title and nothing else, so it also shows that the service's
    // resources have left the list.
    ASSERT_TRUE(WaitFor([&] { return Titles() == std::vector<std::string>{"Stored copy"}; }));
    Cards()[0]->OnPlay();
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), 990002);
    // Playing a listed resource online leaves this flag false, as the test above checks; here it
    // tells the game scene to load from the device.
    EXPECT_TRUE(ZeltorLib::Store().GetLoadResourceAsOffline());
}

TEST_F(GameListWindowTest, LogoutEmptiesTheListAndTheNextShowingStartsAfresh) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    // Puts the search bar in a state that logout has to undo: a favorites filter and a current
    // tab. Without it the checks after logout could pass on a bar that was never touched.
    Search().OnFavorite();
    ASSERT_TRUE(WaitFor([&] { return Search().filter.searchMyFavorites && !LoadingShown(); }));
    ASSERT_TRUE(Search().currentTab);
    ZeltorLib::Instance().Logout();
    // Checked with no frame in between: the list, the filter and the tab are reset by the time
    // Logout returns.
    EXPECT_TRUE(Panel()->ListIsEmpty());
    EXPECT_FALSE(Search().filter.searchMyFavorites);
    EXPECT_EQ(Search().filter.pageNumber, 1);
    EXPECT_FALSE(Search().currentTab);

    SignIn("student.mika", "reading2020");
    // Counted after signing in, so that only requests made from the showing onward can raise it.
    const int searches = RequestsTo("api/get_resources/");
    ASSERT_TRUE(ShowAndWaitForCards());
    // Game and user are the same as before logout, a case where showing the window again would
    // normally keep its cards and send nothing. The higher count proves that logout made the
    // window forget them.
    EXPECT_GT(RequestsTo("api/get_resources/"), searches);
    EXPECT_EQ(Titles(), PublicTitles(kQuizmore));
}

TEST_F(GameListWindowTest, ReturningFromTheEditorOpensMyGamesOnce) {
    SignIn("teacher.rivera", "lessons2468");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    // Makes sure the list does not start on the user's own resources, or the wait below would
    // prove nothing.
    ASSERT_FALSE(Search().filter.searchMyresources);
    // Raised by hand in place of a trip through the editor. The window is then left and shown
    // again, because the flag is acted on when it is shown.
    GameListWindow::initWithMyGames = true;
    ZeltorLibUI::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    Show();
    // The showing itself uses up the flag, before any list arrives, so a later showing does not
    // turn to My Games again.
    EXPECT_FALSE(GameListWindow::initWithMyGames);
    ASSERT_TRUE(WaitFor([&] { return Search().filter.searchMyresources && !Cards().empty() && !LoadingShown(); }));
    for (auto* card : Cards()) EXPECT_TRUE(card->privateActionsGroup->activeSelf());
}

TEST_F(GameListWindowTest, ApprovalObjectsShowForParentsAndTeachersOnly) {
    // Both users go through the same running app, so each pass ends with a logout and the second
    // sign-in starts from a signed-out window.
    for (auto [user, password, shown] : {std::tuple{"teacher.rivera", "lessons2468", true},
                                         std::tuple{"student.mika", "reading2020", false}}) {
        SCOPED_TRACE(user);
        SignIn(user, password);
        SelectGame(kQuizmore);
        ASSERT_TRUE(ShowAndWaitForCards());
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(Window()->approvalSpecificGameObjects.empty());
        for (const auto& o : Window()->approvalSpecificGameObjects) EXPECT_EQ(o->activeSelf(), shown);
        ZeltorLib::Instance().Logout();
    }
}

TEST_F(GameListWindowTest, EnterInTheKeywordFieldSearches) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    engine::ui::InputField* field = Search().searchField.Get();
    ASSERT_NE(field, nullptr);
    field->ActivateInputField();
    // One frame for the focus to take hold before the keys arrive; the frame after typing lets the
    // field read them.
    h.StepFrame();
    Ui().input().TypeText("Animals");
    h.StepFrame();
    EXPECT_EQ(Search().filter.keyword, "") << "typing alone does not search";
    Ui().PressKey(engine::input::KeyCode::Return);
    // No frame is stepped after the key press, so the keyword must have reached the filter by the
    // time PressKey returns.
    EXPECT_EQ(Search().filter.keyword, "Animals");
    EXPECT_FALSE(field->isFocused());
    ASSERT_TRUE(WaitFor([&] { return !LoadingShown(); }));
}

TEST_F(GameListWindowTest, GoingOfflineWhileShownListsTheStoredResources) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    // Only the event is raised; the service keeps running. An online search would still bring
    // cards, so the empty list below shows that the window turned to the device, where nothing is
    // stored.
    ZeltorLib::WebAPI().OnIsOffline.Raise();
    EXPECT_TRUE(Search().filter.getOfflineResources);
    ASSERT_TRUE(WaitFor([&] { return !LoadingShown(); }));
    EXPECT_TRUE(Cards().empty());

    // Hidden, the window leaves the list alone.
    ZeltorLibUI::WindowManager->ChangeTo(db().GameSelectionWindow.Get());
    // Clears the offline choice made above, so that a hidden window reacting to the second event
    // would be seen to set it again.
    Search().filter.SearchByAllGames();
    ZeltorLib::WebAPI().OnIsOffline.Raise();
    EXPECT_FALSE(Search().filter.getOfflineResources);
}

TEST_F(GameListWindowTest, TheServiceGoingAwaySaysNoConnectionAndOffersTheStoredGames) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    // Announced before the service stops, because the failing search logs this error.
    h.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
    server.Stop();
    // The search is only a way to send a request that cannot be answered; the popup and the turn
    // to stored games follow from its failure.
    Search().SearchAllGames();
    ASSERT_TRUE(WaitFor([&] { return db().NoConnectionPopup->activeSelf(); }));
    EXPECT_TRUE(Search().filter.getOfflineResources) << "the stored games are the way on";
    ASSERT_TRUE(WaitFor([&] { return !LoadingShown(); }));
    auto* notice = db().NoConnectionPopup->GetComponent<ZeltorKorvo::Panels::ConfirmationPopup>();
    EXPECT_EQ(notice->notificationMessage->text(),
              LocalizationManger::Localize("no_connection_stored_games"));
    // The lost connection has its own popup, and neither the general error nor a notification may
    // come up beside it.
    EXPECT_FALSE(db().ErrorPopup->activeSelf());
    EXPECT_FALSE(db().NotificationPopup->activeSelf());
}

TEST_F(GameListWindowTest, OpeningAGameWithoutTheServiceSaysNoConnection) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    h.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
    server.Stop();
    ASSERT_TRUE(Ui().Click("Canvas/GameListWindow/ResourceList/Content/CardContainer(Clone)/Card(Clone)/Cover"));
    ASSERT_TRUE(WaitFor([&] {
        // Looked up anew on each pass and checked for null, because a click on a cover can change
        // the scene, and the database with it. A pointer taken before the click might no longer be
        // the live one.
        auto* live = ZeltorLib::UIDatabase();
        return live != nullptr && live->NoConnectionPopup && live->NoConnectionPopup->activeInHierarchy();
    }));
    auto* live = ZeltorLib::UIDatabase();
    EXPECT_FALSE(live->ErrorPopup && live->ErrorPopup->activeInHierarchy());
    // A loading overlay left up would cover the popup and block the way on.
    EXPECT_FALSE(ZeltorLibUI::LoadingWidget() != nullptr && ZeltorLibUI::LoadingWidget()->gameObject()->activeInHierarchy());
}

TEST_F(GameListWindowTest, TheBackButtonLeadsToTheGamePicker) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    engine::testing::UiDriver& ui = Ui();
    ASSERT_TRUE(ui.Click("Canvas/GameListWindow/TopBar/BackButton"));
    // Read straight after the click: the change of window needs no further frames.
    EXPECT_TRUE(db().GameSelectionWindow->activeSelf());
    EXPECT_FALSE(db().GameListWindow->activeSelf());
}

// The grade bar snaps: a drag that lets go between two stops glides to the nearer one,
// and the bar never stops past the last grade.
TEST_F(GameListWindowTest, TheGradeBarGlidesToAStopWhenADragEnds) {
    // Quizmore offers every grade, so the bar is longer than the screen.
    const auto& seed = server.seeded();
    // The rows go in before the window is first shown, so that its first answer from the service
    // already covers these grades. They differ only in their grade, which is what fills the bar.
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        for (int grade : {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}) {
            store.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                      "status, image, sound, views, created_at, updated_at) VALUES (?, 'Every grade', '', 3, 1, ?, 1, "
                      "'5', 4, '', '', 0, 0, 0)",
                      seed.teacherId, grade);
        }
    });
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    auto* scroll = Search().gradesScrollView.Get();
    ASSERT_NE(scroll, nullptr);
    auto* snap = scroll->gameObject()->GetComponent<ScrollSnap>();
    ASSERT_NE(snap, nullptr);
    ASSERT_TRUE(scroll->enabled());
    auto* content = scroll->content.Get();
    // The stops depend on how long the content is, so nothing is measured until every grade button
    // is shown.
    ASSERT_TRUE(WaitFor([&] {
        int shown = 0;
        for (const auto& button : Search().gradeButtonsList) shown += button->activeSelf() ? 1 : 0;
        return shown == ZeltorKorvo::SearchController::kGradeButtonCount;
    }));
    // Asking for the goal of a position far beyond the end gives the lowest stop the bar allows.
    const float stop = snap->SnapGoalOf(-1.0e6f);
    EXPECT_LT(stop, -600.0f);
    // The pulls add up, as the bar is not put back between them: the first starts from 0, the
    // second from where the first came to rest, and the third is long enough to run past the end.
    for (float pull : {-130.0f, -260.0f, -2000.0f}) {
        SCOPED_TRACE(pull);
        ASSERT_TRUE(Ui().DragObject("Canvas/GameListWindow/SearchBar/GradesBar", engine::Vector2(pull, 0.0f), 8));
        // Read before the glide starts; the resting place must be the goal worked out from this
        // position. The step below lasts 0.2 seconds longer than the glide.
        const float released = content->anchoredPosition().x;
        h.StepSeconds(snap->snapDuration + 0.2f);
        const float x = content->anchoredPosition().x;
        EXPECT_FLOAT_EQ(x, snap->SnapGoalOf(released));
        EXPECT_GE(x, stop - 0.01f);
        EXPECT_LE(x, 0.0f);
    }
    // Dragged all the way, it rests on the lowest stop.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, stop);
    // At its two ends the bar shows six whole grade buttons: none is cut at its edges.
    auto wholeButtons = [&] {
        const auto bar = dynamic_cast<engine::ui::RectTransform*>(scroll->transform())->WorldCorners();
        int whole = 0;
        for (const auto& button : Search().gradeButtonsList) {
            if (!button->activeSelf()) continue;
            const auto c = dynamic_cast<engine::ui::RectTransform*>(button->transform())->WorldCorners();
            // Corner 0 is the lower left and corner 2 the upper right. With a bar from 0 to 600, a
            // button starting at 600 is out of sight and skipped, while one starting at 590 counts
            // as visible and then fails the right edge check.
            if (c[2].x <= bar[0].x + 0.5f || c[0].x >= bar[2].x - 0.5f) continue;  // out of sight
            EXPECT_GE(c[0].x, bar[0].x - 0.5f) << button->name << " is cut at the bar's left edge";
            EXPECT_LE(c[2].x, bar[2].x + 0.5f) << button->name << " is cut at the bar's right edge";
            ++whole;
        }
        return whole;
    };
    EXPECT_EQ(wholeButtons(), 6);
    // Pulls far past the first grade, so the bar has to come back to 0, its other end.
    ASSERT_TRUE(Ui().DragObject("Canvas/GameListWindow/SearchBar/GradesBar", engine::Vector2(3000.0f, 0.0f), 8));
    h.StepSeconds(snap->snapDuration + 0.2f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_EQ(wholeButtons(), 6);
}

// Screen rectangle of an object (x, y of the lower-left corner, then the upper-right).
struct Box {
    float x0, y0, x1, y1;
    // Half a pixel of slack absorbs rounding: a box ending at 100.4 still lies inside an area
    // ending at 100.
    bool Inside(const Box& o) const { return x0 >= o.x0 - 0.5f && y0 >= o.y0 - 0.5f && x1 <= o.x1 + 0.5f && y1 <= o.y1 + 0.5f; }
    // Boxes that merely touch do not overlap. One ending at 100 and one starting at 99.6 pass as
    // neighbours, since 99.6 is not below 99.5; a start at 99.4 would count, if they also meet in
    // height.
    bool Overlaps(const Box& o) const { return x0 < o.x1 - 0.5f && o.x0 < x1 - 0.5f && y0 < o.y1 - 0.5f && o.y0 < y1 - 0.5f; }
};

// The object must exist and have a RectTransform, as neither is checked here.
Box BoxOf(engine::GameObject* go) {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    const auto c = rt->WorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(GameListWindowTest, ControlsLieInsideTheirAreasWithoutOverlapping) {
    SignIn("teacher.rivera", "lessons2468");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    // The layout is 960 units high, so on a screen 1920 pixels high the scale is 2 and the top bar
    // should measure 160 pixels.
    const float scale = static_cast<float>(engine::Screen::height()) / 960.0f;
    const Box screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Box topBar = BoxOf(engine::GameObject::Find("Canvas/GameListWindow/TopBar"));
    EXPECT_NEAR(topBar.y1 - topBar.y0, 80.0f * scale, 0.5f);
    EXPECT_NEAR(topBar.y1, screen.y1, 0.5f);
    const Box list = BoxOf(Panel()->gameObject());
    EXPECT_TRUE(list.Inside(screen));
    // The gap between top bar and list is the search bar's band.
    EXPECT_NEAR(topBar.y0 - list.y1, 200.0f * scale, 0.5f);

    auto checkDisjoint = [](const std::vector<engine::GameObject*>& objects, const Box& area) {
        for (size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(objects[i]->name);
            EXPECT_TRUE(BoxOf(objects[i]).Inside(area));
            // Starts after `i`, so each pair is tested once; overlap reads the same from both
            // sides.
            for (size_t j = i + 1; j < objects.size(); ++j) {
                EXPECT_FALSE(BoxOf(objects[i]).Overlaps(BoxOf(objects[j]))) << objects[j]->name;
            }
        }
    };
    std::vector<engine::GameObject*> bar;
    for (auto* b : engine::GameObject::Find("Canvas/GameListWindow/TopBar")->GetComponentsInChildren<engine::ui::Button>()) {
        bar.push_back(b->gameObject());
    }
    // Back, create and menu.
    EXPECT_EQ(bar.size(), 3u);
    checkDisjoint(bar, topBar);

    // Every action set of a card, shown in turn, with the counts and the context button.
    ZeltorKorvo::ResourceCard* card = Cards()[0];
    const Box cardBox = BoxOf(card->gameObject());
    EXPECT_TRUE(cardBox.Inside(list));
    for (auto* group : {card->publicActionsGroup.Get(), card->privateActionsGroup.Get(), card->approvalActionsGroup.Get()}) {
        SCOPED_TRACE(group->name);
        // Just one of the three groups is on at a time, since they may share the same place on the
        // card. The buttons are gathered again for each group for that reason.
        card->publicActionsGroup->SetActive(group == card->publicActionsGroup.Get());
        card->privateActionsGroup->SetActive(group == card->privateActionsGroup.Get());
        card->approvalActionsGroup->SetActive(group == card->approvalActionsGroup.Get());
        card->contextButton->SetActive(true);
        std::vector<engine::GameObject*> buttons;
        for (auto* b : card->gameObject()->GetComponentsInChildren<engine::ui::Button>()) buttons.push_back(b->gameObject());
        // Guards against a group that failed to show, which would leave the overlap check with too
        // little to compare.
        EXPECT_GE(buttons.size(), 5u);
        checkDisjoint(buttons, cardBox);
    }
}

}  // namespace
