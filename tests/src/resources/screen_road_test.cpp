// The screen UI's road through a game: the list, a detail, Quizmore played to its
// leaderboard, and back to the same list and the same opened resource.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "src/app/games_bundle_life_cycle.h"
#include "src/app/start_scene.h"
#include "service/database.h"
#include "src/core/app.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/games/quizmore/game_controller.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/simple_popup.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Quizmore::GameController;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListData;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Looks the controller up afresh on each call, because it lives in the game's scene. The result is
// null when the object or its component is absent, so waits that run during a scene change must
// test it first.
GameController* Game() {
    auto* object = engine::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<GameController>() : nullptr;
}

// An empty reference counts as inactive, which lets a wait poll for a popup before it exists.
// Parents matter too: an object switched on under a hidden parent is not active.
bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

// Runs the app against a test service with a student signed in. The tests open the list through
// OpenQuizmoreList, act through clicks at screen paths, and poll with WaitFor because scenes and
// replies take frames to arrive. What the service holds is read straight from its store.
class ScreenRoadTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // booted app and a signed-in student.
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("student"));
        // As a player started on the screen UI: games come back to its menu scene.
        auto* lifeCycle = ZeltorLib::Instance().gameObject()->GetComponent<GamesBundleLifeCycle>();
        ASSERT_NE(lifeCycle, nullptr);
        lifeCycle->zeltorKorvoGamesScene = ZeltorKorvo::UI::NewStartScene::kName;
    }

    // Gives the list of the screen manager that exists now, or null while there is none. Leaving
    // for a game and returning loads scenes, so fetch the list again afterwards instead of keeping
    // an old pointer.
    ResourceListScreen* List() {
        ScreenManager* manager = App::reference->Part<AppScreens>().screenManager.Get();
        return manager != nullptr ? manager->GetScreen<ResourceListScreen>() : nullptr;
    }

    // The screen UI's menu on Quizmore's list for every grade, loaded.
    void OpenQuizmoreList() {
    // The game and the grade are saved before the scene loads, so that the list finds both choices
    // when it opens.
    App::reference->persistance->SaveGame(GameID::quizmore);
    App::reference->persistance->SaveGrade(-1);
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    // The scene's name alone is not enough: the screen manager must be there too, as the code
    // below calls it directly.
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
    Settle(2);
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListReady(); }));
    }

    // True once the menu scene is active and the list is on show with data and no loading popup
    // over it. The null test comes before any use of the list. A search that finds nothing never
    // counts as ready, so waits built on this need at least one result. A loading popup that does
    // not exist counts as closed.
    bool ListReady() {
        ResourceListScreen* list = List();
        return engine::SceneManager::activeSceneName() == "NewStart" && list != nullptr &&
               list->gameObject()->activeInHierarchy() && !list->zeltorPooledScroll->data().empty() &&
               (!LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf());
    }
};

// A student's assign asks "Assign to myself?" first; "No" sends nothing, "Yes" makes the
// resource the student's own assignment, in no class room, and says so.
TEST_F(ScreenRoadTest, AStudentAssignsAResourceToThemselvesAfterSayingYes) {
    ASSERT_NO_FATAL_FAILURE(OpenQuizmoreList());
    ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
    // Copied now, because the card belongs to a pool and may be given another resource later.
    const int id = card->resource.id;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ASSERT_TRUE(List()->resourceDetailScreen->gameObject()->activeSelf());

    auto* question = List()->resourceDetailScreen->confirmationPopup.Get();
    ASSERT_NE(question, nullptr);
    // The popup's own name completes the click paths below, so they follow the object that the
    // detail really uses.
    const std::string popup = question->gameObject()->name;
    // Counts matching rows in the service's store afresh on each call. The two placeholders take
    // the resource id and the student's username, in that order. The joins tie an assignment to
    // its student, so one for the same resource given to somebody else is not counted.
    auto assignments = [this, id] {
        int64_t n = 0;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            n = store.QueryInt("SELECT count(*) FROM assignments a JOIN assignment_students s ON s.assignment_id = a.id "
                               "JOIN users u ON u.id = s.student_id WHERE a.resource_id = ? AND a.class_id = 0 AND "
                               "u.username = ? AND a.message = 'Assigned to myself'",
                               id, server.config().seedAccounts.at("student").username)
                    .value_or(0);
        });
        return n;
    };
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    ASSERT_TRUE(question->gameObject()->activeInHierarchy());
    // A few frames on, so that nothing the popup starts puts its default labels back.
    Settle(3);
    EXPECT_EQ(question->PopupBody->text(), "Assign to myself?");
    EXPECT_EQ(question->yesText->text(), "Yes");
    EXPECT_EQ(question->noText->text(), "No");
    ASSERT_TRUE(Ui().Click("Canvas/" + popup + "/Panel/Card/NoButton"));
    // Gives a request sent by mistake some frames to reach the service; a count taken at once
    // could be 0 too early.
    Settle(5);
    EXPECT_EQ(assignments(), 0);

    // Asking again from the same button also shows that "No" left the detail usable.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/AssignGroup/AssignButton"));
    ASSERT_TRUE(Ui().Click("Canvas/" + popup + "/Panel/Card/YesButton"));
    // The message is awaited before the store is read, because the request takes frames to
    // complete. Its text is compared as well, so another message in the same popup does not end
    // the wait.
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance && SimplePopup::instance->gameObject()->activeInHierarchy() &&
               SimplePopup::instance->PopupBody->text() == "The resource has been assigned to yourself.";
    }));
    // Exactly 1 means that "Yes" made one assignment and the earlier "No" added none.
    EXPECT_EQ(assignments(), 1);
}

TEST_F(ScreenRoadTest, AGameFromTheDetailComesBackToTheSameListAndResource) {
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    ASSERT_NO_FATAL_FAILURE(OpenQuizmoreList());

    // A keyword narrows the list to one resource; the way back keeps it.
    auto filter = *List()->presenter()->GetFilter();
    // Only a copy changes here, and SetSearchFilter hands it to the list. The keyword matches part
    // of a title, here "Play Quizmore 2".
    filter.keyword = "Quizmore 2";
    List()->SetSearchFilter(filter);
    // ListReady may still be true for the list from before the search, so the size and the title
    // prove that the new result is in. The size is tested first, which keeps the index 0 within
    // range.
    ASSERT_TRUE(WaitFor([this] {
        return ListReady() && List()->zeltorPooledScroll->data().size() == 1u &&
               List()->zeltorPooledScroll->data()[0].resource.title == "Play Quizmore 2";
    }));
    ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
    // Kept as a plain number, since the card does not outlast the change to the game's scene.
    const int id = card->resource.id;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ASSERT_TRUE(List()->resourceDetailScreen->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/PlayButton"));

    // Being in the game's scene is not enough to play: the questions must have arrived and the
    // loading widget must be gone, or the clicks below would come too early.
    ASSERT_TRUE(WaitFor([] {
        auto* game = Game();
        return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
               !game->_questionsList.empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    GameController* game = Game();
    // The game must have loaded the very resource whose detail was open, not merely some Quizmore
    // resource.
    EXPECT_EQ(static_cast<int>(game->_currentGameData.id), id);
    ASSERT_TRUE(Ui().Click("Canvas/HomePanel/PlayButton"));
    ASSERT_TRUE(Ui().Click("Canvas/InstructionsPanel/StartButton"));
    const int questions = static_cast<int>(game->_questionsList.size());
    for (int i = 0; i < questions; ++i) {
        // The index counts from 0 and the button names from 1, so index 0 presses Answer1 and
        // index 2 presses Answer3. It is read again in each round because the right answer changes
        // with the question.
        ASSERT_TRUE(Ui().Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
        ASSERT_TRUE(Ui().Click("Canvas/GamePanel/SubmitButton"));
        // Steps just past the reveal time, so that the next question, or the leaderboard after the
        // last one, can take over before the next click.
        h.StepSeconds(GameController::kRevealSeconds + 0.1f);
    }
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    ASSERT_TRUE(Ui().Click("Canvas/LeaderboardPopup/Card/ExitButton"));

    // Back on the screen UI: the same query, page 1, and the detail open on the resource.
    ASSERT_TRUE(WaitFor([this] { return ListReady(); }, 2000));
    // Fetched again: the menu scene was loaded anew, so the list from before the game is not the
    // one on show.
    ResourceListScreen* list = List();
    EXPECT_EQ(list->presenter()->GetFilter()->keyword, "Quizmore 2");
    EXPECT_EQ(list->presenter()->GetFilter()->gameID, GameID::quizmore);
    EXPECT_EQ(list->presenter()->GetFilter()->page, 1);
    EXPECT_TRUE(list->resourceDetailScreen->gameObject()->activeSelf());
    // An open detail alone would not prove the return; it must hold the resource that was played.
    EXPECT_EQ(list->resourceDetailScreen->resource.id, id);
    EXPECT_EQ(App::reference->persistance->GetSavedGame(), GameID::quizmore);
}

// The detail that comes back after the game shows the resource as the service has it
// now: the game's own load of the resource counted a view, and the count says so.
TEST_F(ScreenRoadTest, TheDetailThatComesBackShowsTheViewsTheServiceCountsNow) {
    h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
    ASSERT_NO_FATAL_FAILURE(OpenQuizmoreList());
    auto filter = *List()->presenter()->GetFilter();
    filter.keyword = "Quizmore 2";
    List()->SetSearchFilter(filter);
    ASSERT_TRUE(WaitFor([this] {
        return ListReady() && List()->zeltorPooledScroll->data().size() == 1u &&
               List()->zeltorPooledScroll->data()[0].resource.title == "Play Quizmore 2";
    }));
    ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
    const int id = card->resource.id;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    auto* detail = List()->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    // Copied as a number before the game, because the detail's record is replaced on the way back.
    const std::uint32_t before = detail->resource.views;
    EXPECT_EQ(detail->viewsText->text(), std::to_string(before));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/PlayButton"));

    // Loaded questions mean that the service has answered the game's request, so the view is
    // counted by the time the store is read below.
    ASSERT_TRUE(WaitFor([] {
        auto* game = Game();
        return engine::SceneManager::activeSceneName() == GameController::kSceneName && game != nullptr &&
               !game->_questionsList.empty() && !Active(ZeltorLib::UIDatabase()->LoadingWidget);
    }));
    // Starts at -1, and a query without a result gives -1 too. No view count is that low, so the
    // comparison below fails instead of passing on a missing row.
    std::int64_t views = -1;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        views = store.QueryInt("SELECT views FROM resources WHERE id = ?", id).value_or(-1);
    });
    // Asks only for more views than before, not for exactly one more. With 4 before, both 5 and 6
    // pass, and the later checks use the number actually stored.
    ASSERT_GT(views, static_cast<std::int64_t>(before));
    GameController* game = Game();
    ASSERT_TRUE(Ui().Click("Canvas/HomePanel/PlayButton"));
    ASSERT_TRUE(Ui().Click("Canvas/InstructionsPanel/StartButton"));
    // The game is played to its end because the way back used here is the leaderboard's exit
    // button.
    const int questions = static_cast<int>(game->_questionsList.size());
    for (int i = 0; i < questions; ++i) {
        ASSERT_TRUE(Ui().Click("Canvas/GamePanel/Answer" + std::to_string(game->correctAnswerIndex + 1)));
        ASSERT_TRUE(Ui().Click("Canvas/GamePanel/SubmitButton"));
        h.StepSeconds(GameController::kRevealSeconds + 0.1f);
    }
    ASSERT_TRUE(WaitFor([] { return Active(ZeltorLib::UIDatabase()->LeaderboardPopup); }));
    ASSERT_TRUE(Ui().Click("Canvas/LeaderboardPopup/Card/ExitButton"));

    ASSERT_TRUE(WaitFor([this] { return ListReady(); }, 2000));
    // The old pointer belonged to the scene that was left, so it is replaced before any further
    // use.
    detail = List()->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    ASSERT_EQ(detail->resource.id, id);
    ASSERT_EQ(List()->zeltorPooledScroll->data().size(), 1u);
    // The number is checked in the list's record, the detail's record and the shown text, since
    // refreshing one of them does not by itself refresh the others.
    EXPECT_EQ(List()->zeltorPooledScroll->data()[0].resource.views, static_cast<std::uint32_t>(views));
    EXPECT_EQ(detail->resource.views, static_cast<std::uint32_t>(views));
    EXPECT_EQ(detail->viewsText->text(), std::to_string(views));
    EXPECT_FALSE(List()->content->gameObject()->activeSelf()) << "the detail stays over the list";
    // A second game from this detail comes back to the newer record.
    auto kept = App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData<ResourceListData>(ResourceListData::kKey);
    ASSERT_TRUE(kept);
    // The record is optional, so its presence is asserted before it is read. A fatal check stops
    // the test here instead of reading an empty value.
    ASSERT_TRUE(kept->openedResource.has_value());
    EXPECT_EQ(kept->openedResource->views, static_cast<std::uint32_t>(views));
}

}  // namespace
