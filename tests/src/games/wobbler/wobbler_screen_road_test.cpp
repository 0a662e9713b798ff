// Wobbler started from the screen UI: the detail's play opens the title screen, whose
// quit comes back to the same list with the resource's detail open.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/app/games_bundle_life_cycle.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/games/wobbler/wobbler_title_scene.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Wobbler::WobblerTitleScene;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;

// Each test boots the served app, signs a student in and points the way back from games at the
// screen UI's scene. List and ListReady then inspect the resource list in the same way before the
// game starts and after it is left.
class WobblerScreenRoad : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        // Both messages are announced before Boot, so they are already expected whenever the run
        // logs them.
        h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
        h.ExpectLog(engine::LogLevel::Info, "Load Last Screen: ResourceList");
        // A fatal failure in SetUp keeps the test body from running, so the test can rely on a
        // booted app and a signed-in student.
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("student"));
        // As a player started on the screen UI: games come back to its menu scene.
        auto* lifeCycle = ZeltorLib::Instance().gameObject()->GetComponent<GamesBundleLifeCycle>();
        ASSERT_NE(lifeCycle, nullptr);
        lifeCycle->zeltorKorvoGamesScene = ZeltorKorvo::UI::NewStartScene::kName;
    }

    // Looks the list up afresh on each call and gives null while there is no screen manager, so it
    // can be polled across scene changes.
    ResourceListScreen* List() {
        ScreenManager* manager = App::reference->Part<AppScreens>().screenManager.Get();
        return manager != nullptr ? manager->GetScreen<ResourceListScreen>() : nullptr;
    }

    // The null check must come before the list is used. Data has to be present because the test
    // takes the first card, and the loading popup must be gone before the test starts to click.
    bool ListReady() {
        ResourceListScreen* list = List();
        return engine::SceneManager::activeSceneName() == "NewStart" && list != nullptr &&
               list->gameObject()->activeInHierarchy() && !list->zeltorPooledScroll->data().empty() &&
               (!LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf());
    }
};

TEST_F(WobblerScreenRoad, TheDetailsPlayOpensTheTitleWhoseQuitReturnsToTheList) {
    // The saved game is the one whose filter the list must still show after the quit.
    App::reference->persistance->SaveGame(GameID::wobbler);
    App::reference->persistance->SaveGrade(-1);
    engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
    // The screen manager is awaited along with the scene name, because the steps below dereference
    // it.
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; }));
    Settle(2);
    App::reference->Part<AppScreens>().screenManager->ChangeTo(ResourceListScreen::kName);
    ASSERT_TRUE(WaitFor([this] { return ListReady(); }));

    ResourceCard* card = List()->zeltorPooledScroll->activeElements().front();
    // The id is copied now, since the card belongs to a scene that the game is about to replace.
    const int id = card->resource.id;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ASSERT_TRUE(List()->resourceDetailScreen->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/PlayButton"));

    // Waiting for the button as well as the scene name makes sure that there is something to
    // click.
    ASSERT_TRUE(WaitFor([] {
        return engine::SceneManager::activeSceneName() == WobblerTitleScene::kSceneName &&
               engine::GameObject::Find("Canvas/PlaySection/QuitButton") != nullptr;
    }, 3000));
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), id);
    ASSERT_TRUE(Ui().Click("Canvas/PlaySection/QuitButton"));

    ASSERT_TRUE(WaitFor([this] { return ListReady(); }, 2000));
    // The list is fetched again, as the one used before belonged to the scene that was left.
    ResourceListScreen* list = List();
    EXPECT_EQ(list->presenter()->GetFilter()->gameID, GameID::wobbler);
    EXPECT_TRUE(list->resourceDetailScreen->gameObject()->activeSelf());
    EXPECT_EQ(list->resourceDetailScreen->resource.id, id);
    // The title's quit must leave the game and not ask the whole application to close.
    EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
