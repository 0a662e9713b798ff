// The home window of the window UI and what it is made with: the hub's services and the
// scene's own UI database, handed down from the menu scene's builder to the search bar,
// the list, every card the list makes and the approval popups.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "src/core/app_settings.h"
#include "src/core/audio_manager.h"
#include "src/core/deep_link_manager.h"
#include "src/resources/approval_popup.h"
#include "src/resources/game_list_window_builder.h"
#include "src/resources/resource_window_services.h"
#include "src/resources/search_controller.h"
#include "src/resources/submit_for_approval_popup.h"
#include "src/storage/resource_service.h"
#include "src/ui/popup_manager.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "tests/src/resources/game_list_test_support.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::ResourceCard;
using ZeltorKorvo::ResourceWindowServices;
using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;

constexpr int kQuizmore = 3;

class GameListWindowServicesTest : public GameListTest {
protected:
    // Shows the home window as the game picker does and waits for its first cards.
    bool ShowAndWaitForCards() {
        ZeltorLibUI::WindowManager->ChangeTo(db().GameListWindow.Get());
        return WaitFor([this] { return !Cards().empty() && !LoadingShown(); }) && WaitForQuiet();
    }

    static void ExpectTheHubs(const ResourceWindowServices& services, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(services.service, &ZeltorLib::Service());
        EXPECT_EQ(services.resourceService, &ZeltorLib::ResourceService());
        EXPECT_EQ(services.events, &ZeltorLib::Events());
        EXPECT_EQ(services.user, &ZeltorLib::User());
        EXPECT_EQ(services.webAPI.Get(), &ZeltorLib::WebAPI());
        EXPECT_EQ(services.localStorage.Get(), &ZeltorLib::localStorage());
        EXPECT_EQ(services.audioManager, &ZeltorLib::AudioManager());
        EXPECT_EQ(services.deepLink, &ZeltorLib::DeepLink());
        EXPECT_EQ(services.popups, ZeltorLibUI::Popups);
        EXPECT_EQ(services.windowManager, ZeltorLibUI::WindowManager);
        EXPECT_EQ(services.hub.Get(), &ZeltorLib::Instance());
        EXPECT_EQ(services.store, &ZeltorLib::Store());
        EXPECT_EQ(services.appSettings, ZeltorLib::AppSettings());
        EXPECT_EQ(services.uiDatabase.get(), ZeltorLib::UIDatabase());
    }
};

// One part left without its services would list, send or open nothing: every one of them
// holds the hub's, and the scene's database is the one the hub took.
TEST_F(GameListWindowServicesTest, EveryPartOfTheHomeWindowIsMadeWithTheHubsServices) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ASSERT_TRUE(ShowAndWaitForCards());
    ASSERT_NE(ZeltorLibUI::Popups, nullptr);
    ASSERT_NE(ZeltorLibUI::WindowManager, nullptr);
    ASSERT_NE(ZeltorLib::UIDatabase(), nullptr);

    ZeltorKorvo::Panels::GameListWindow* window = Window();
    EXPECT_EQ(window->uiDatabase.get(), ZeltorLib::UIDatabase());
    EXPECT_EQ(window->user, &ZeltorLib::User());
    EXPECT_EQ(window->webAPI.Get(), &ZeltorLib::WebAPI());
    EXPECT_EQ(window->store, &ZeltorLib::Store());
    EXPECT_EQ(window->appSettings, ZeltorLib::AppSettings());
    EXPECT_EQ(window->windowManager, ZeltorLibUI::WindowManager);
    EXPECT_EQ(window->popupManager, ZeltorLibUI::Popups);

    ZeltorKorvo::SearchController* bar = window->searchController.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->webService, &ZeltorLib::Service());
    EXPECT_EQ(bar->user, &ZeltorLib::User());
    EXPECT_EQ(bar->popupManager, ZeltorLibUI::Popups);
    EXPECT_EQ(bar->eventManager, &ZeltorLib::Events());
    EXPECT_EQ(bar->webAPI.Get(), &ZeltorLib::WebAPI());
    EXPECT_EQ(bar->appSettings, ZeltorLib::AppSettings());

    ZeltorKorvo::ResourceListPanel* panel = Panel();
    ExpectTheHubs(panel->services, "list");
    EXPECT_EQ(panel->webAPI.Get(), &ZeltorLib::WebAPI());
    EXPECT_EQ(panel->popupManager, ZeltorLibUI::Popups);
    EXPECT_EQ(panel->resourceService, &ZeltorLib::ResourceService());
    EXPECT_EQ(panel->loadingPanel.Get(), ZeltorLibUI::LoadingWidget());

    const std::vector<ResourceCard*> cards = Cards();
    ASSERT_FALSE(cards.empty());
    for (const ResourceCard* card : cards) {
        SCOPED_TRACE(card->resource.title);
        EXPECT_EQ(card->webService, &ZeltorLib::Service());
        EXPECT_EQ(card->resourceService, &ZeltorLib::ResourceService());
        EXPECT_EQ(card->eventManager, &ZeltorLib::Events());
        EXPECT_EQ(card->popupManager, ZeltorLibUI::Popups);
        EXPECT_EQ(card->uiDatabase.get(), ZeltorLib::UIDatabase());
        EXPECT_EQ(card->signedInUser, &ZeltorLib::User());
        EXPECT_EQ(card->audioManager, &ZeltorLib::AudioManager());
        EXPECT_EQ(card->deepLink, &ZeltorLib::DeepLink());
        EXPECT_EQ(card->localStorage.Get(), &ZeltorLib::localStorage());
        EXPECT_EQ(card->webAPI.Get(), &ZeltorLib::WebAPI());
        EXPECT_EQ(card->store, &ZeltorLib::Store());
        EXPECT_EQ(card->windowManager, ZeltorLibUI::WindowManager);
    }

    auto* review = db().ApprovalPopup->GetComponent<ApprovalPopup>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->WebService, &ZeltorLib::Service());
    EXPECT_EQ(review->popupManager, ZeltorLibUI::Popups);
    auto* submit = db().SubmitForApprovalPopup->GetComponent<SubmitForApprovalPopup>();
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(submit->webService, &ZeltorLib::Service());
    EXPECT_EQ(submit->popupManager, ZeltorLibUI::Popups);
    EXPECT_EQ(submit->user, &ZeltorLib::User());
}

// A card follows the list it is in: given other services, the list's next cards take
// those. Here another signed-in record: a teacher who made the resource sees their own
// card's menu and the share button, which the hub's student would not.
TEST_F(GameListWindowServicesTest, CardsTakeTheServicesOfTheListThatMakesThem) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ZeltorKorvo::ResourceListPanel* panel = ActivePanel();
    ZeltorKorvo::SearchFilter filter;
    filter.SearchByAllGames();
    panel->currentFilter = &filter;
    ZeltorKorvo::Models::Resource made;
    made.id = 424242;
    made.title = "Made by the teacher";
    made.creator_username = "other.teacher";
    made.status = ZeltorKorvo::Models::ResourceStatus::Public;

    ResourceCard* hubs = panel->CreateCard(made);
    ASSERT_NE(hubs, nullptr);
    EXPECT_FALSE(hubs->contextButton->activeSelf());
    EXPECT_FALSE(hubs->shareButton->gameObject()->activeSelf());

    ZeltorKorvo::User teacher;
    ZeltorKorvo::Models::UserData data;
    data.id = 5151;
    data.username = "other.teacher";
    data.group = "teacher";
    teacher.SetData(data);
    ResourceWindowServices given = panel->services;
    given.user = &teacher;
    given.deepLink = nullptr;
    panel->SetServices(given);
    ResourceCard* card = panel->CreateCard(made);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->signedInUser, &teacher);
    EXPECT_EQ(card->deepLink, nullptr);
    EXPECT_EQ(card->webService, &ZeltorLib::Service());
    EXPECT_TRUE(card->contextButton->activeSelf());
    EXPECT_TRUE(card->shareButton->gameObject()->activeSelf());
    // Sharing without a link maker does nothing, and says nothing went wrong.
    card->OnShare();
    // The card made before keeps what it was made with.
    EXPECT_EQ(hubs->signedInUser, &ZeltorLib::User());
}

// Built without the hub (a menu scene opened on its own), the window's parts are given no
// service and no database, as the hub never takes the scene's: the window opens and its
// cards offer nothing that needs the hub, and playing still leaves the choice in the run's
// stand-in store.
TEST(GameListWindowWithoutHubTest, ItsPartsHaveNoServiceAndOfferNothingThatNeedsOne) {
    engine::testing::Harness h;
    h.LoadScene("HomeWindowAlone", [](engine::Scene&) {
        auto db = std::make_shared<ZeltorKorvo::UI::UIDatabase>();
        auto* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(ZeltorKorvo::UI::UiLayout::kWidth,
                                                           ZeltorKorvo::UI::UiLayout::kHeight);
        // What the card would offer with the hub: assigning and editing have their windows.
        db->AssignPopup = engine::GameObject::Create("AssignPopup");
        db->CreateGameWindow = engine::GameObject::Create("CreateGameWindow");
        const ResourceWindowServices services = ResourceWindowServices::FromHub(db);
        EXPECT_EQ(services.uiDatabase, nullptr);
        EXPECT_EQ(services.service, nullptr);
        EXPECT_EQ(services.user, nullptr);
        EXPECT_FALSE(services.webAPI);
        EXPECT_FALSE(services.hub);
        EXPECT_EQ(services.store, &ZeltorLib::Store());
        ZeltorKorvo::GameListWindowBuilder::Build(root, *db, services);
        db->GameListWindow->SetActive(true);
    });
    ASSERT_FALSE(ZeltorLib::IsUp());
    auto* window = engine::Object::FindObjectOfType<ZeltorKorvo::Panels::GameListWindow>(true);
    ASSERT_NE(window, nullptr);
    h.StepFrames(2);
    ZeltorKorvo::SearchController* bar = window->searchController.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->webService, nullptr);
    EXPECT_EQ(bar->eventManager, nullptr);
    EXPECT_FALSE(bar->isGuest);
    ZeltorKorvo::ResourceListPanel* panel = window->resourceListPanel.Get();
    ASSERT_NE(panel, nullptr);
    ZeltorKorvo::SearchFilter filter;
    filter.SearchByAllGames();
    panel->currentFilter = &filter;
    ZeltorKorvo::Models::Resource r;
    r.id = 77;
    r.title = "Alone";
    r.resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::downloaded;
    ResourceCard* card = panel->CreateCard(r);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->webService, nullptr);
    EXPECT_EQ(card->uiDatabase, nullptr);
    EXPECT_FALSE(card->assignButton->gameObject()->activeSelf());
    EXPECT_FALSE(card->editResourceButton->gameObject()->activeSelf());
    EXPECT_FALSE(card->shareButton->gameObject()->activeSelf());
    EXPECT_EQ(card->title->text(), "Alone");
    ZeltorLib::Store().SetLoadResourceAsOffline(false);
    card->OnPlay();
    card->OnShare();
    card->OnHi5();
    card->DownloadResource();
    card->UploadResource();
    EXPECT_TRUE(ZeltorLib::Store().GetLoadResourceAsOffline());
    // Searching asks nobody and leaves no wait behind.
    panel->FilterBy(filter);
    h.StepFrames(2);
    EXPECT_TRUE(panel->ListIsEmpty());
}

}  // namespace
