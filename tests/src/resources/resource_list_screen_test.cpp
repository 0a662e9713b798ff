// The screen UI's resource list in the menu scene against the stand-in service: the
// first page of cards, the pull for the next page until the last, a card's detail with
// its high five, and the play control's history record.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/button.h"
#include "engine/net/reachability.h"
#include "service/database.h"
#include "src/core/zeltor_lib.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/resources/screens/search_panel.h"
#include "src/ui/app_screens.h"
#include "src/web/web_api.h"
#include "src/data/persistence.h"
#include "src/games/quizmore/game_controller.h"
#include "src/app/start_scene.h"
#include "src/core/app.h"
#include "src/resources/screens/reflections_popup.h"
#include "src/resources/screens/resource_card.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_widget.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/input/key_code.h"
#include "src/resources/screens/zeltor_scroll.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/ui/loading_popup.h"
#include "src/ui/simple_popup.h"
#include "src/ui/confirmation_popup.h"
#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "tests/src/core/served_app.h"

namespace {

// The path of the OK button of the screen UI's message box, whichever menu built it.
std::string MessageOkButton() {
    engine::Transform* box = SimplePopup::instance ? SimplePopup::instance->transform() : nullptr;
    engine::Transform* ok = box != nullptr ? box->Find("Panel/Card/OkButton") : nullptr;
    if (ok == nullptr) return "<no message box>";
    std::string path = ok->gameObject()->name;
    for (engine::Transform* t = ok->parent(); t != nullptr; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceCard;
using ZeltorKorvoGames::UI::Screens::ResourceDetailScreen;
using ZeltorKorvoGames::UI::Screens::ResourceListData;
using ZeltorKorvoGames::UI::Screens::ResourceListScreen;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

class ResourceListScreenTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("student"));
    }

    // Quizmore resources beyond the three seeded, all public.
    void AddQuizmoreResources(int count) {
        const auto& seed = server.seeded();
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            for (int i = 0; i < count; ++i) {
                db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                       "status, image, sound, views, created_at, updated_at) VALUES (?, ?, 'More questions', 3, 1, 8, 1, "
                       "'5', 4, '', '', 0, 0, 0)",
                       seed.teacherId, "Extra quiz " + std::to_string(i + 1));
            }
        });
    }

    // Loads the menu scene and opens the resource list for Quizmore, all grades.
    ResourceListScreen* OpenList() {
        App::reference->persistance->SaveGame(GameID::quizmore);
        App::reference->persistance->SaveGrade(-1);
        engine::SceneManager::LoadScene(ZeltorKorvo::UI::NewStartScene::kName);
        if (!WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart" && App::reference->Part<AppScreens>().screenManager; },
                     200)) {
            return nullptr;
        }
        ScreenManager* manager = App::reference->Part<AppScreens>().screenManager.Get();
        Settle(2);
        manager->ChangeTo(ResourceListScreen::kName);
        auto* screen = manager->GetScreen<ResourceListScreen>();
        if (screen == nullptr) return nullptr;
        if (!WaitFor([screen] { return screen->zeltorPooledScroll && !screen->zeltorPooledScroll->data().empty(); })) {
            return nullptr;
        }
        WaitFor([] { return !LoadingPopup::instance || !LoadingPopup::instance->gameObject()->activeSelf(); });
        return screen;
    }

    int ShownCards(ResourceListScreen* screen) {
        int n = 0;
        for (int i = 0; i < screen->content->childCount(); ++i) {
            auto* child = screen->content->GetChild(i)->gameObject();
            if (child->activeSelf() && child->GetComponent<ResourceCard>() != nullptr) ++n;
        }
        return n;
    }

    // Holds the pointer on the header, pulls the content far past its end and lets go.
    void PullPastTheEnd(ResourceListScreen* screen) {
        auto* title = screen->gameTitle->gameObject();
        const engine::Vector2 point = Ui().CenterOf(title);
        Ui().PointerDown(point);
        const float view = screen->scrollView->viewRect()->rect().height;
        const float end = screen->content->rect().height - view;
        screen->content->SetAnchoredPosition(engine::Vector2(0.0f, end + screen->scrollOffset + 600.0f));
        Ui().PointerUp(point);
    }
};

// The menu scene makes the list, its cards, the detail with its popups and both search
// bars with the registry's services and the hub's user: one left without them would show
// or send nothing.
TEST_F(ResourceListScreenTest, EveryScreenIsMadeWithTheRegistrysServices) {
    using ZeltorKorvoGames::UI::Screens::ResourceScreenServices;
    using ZeltorKorvoGames::UI::Screens::SearchPanel;
    using ZeltorKorvoGames::UI::Screens::SearchWidget;
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    App* registry = App::reference;
    ScreenManager* manager = registry->Part<AppScreens>().screenManager.Get();
    ASSERT_NE(manager, nullptr);
    auto* history = registry->Part<AppScreens>().screenHistoryManager.get();
    ASSERT_NE(history, nullptr);
    for (bool filled : {!!registry->localization, !!registry->persistance, !!registry->networkService,
                        !!registry->resourceService, !!registry->resourcesService, !!registry->approvalServiice,
                        !!registry->assignmentService, ZeltorKorvo::ZeltorLib::IsUp()}) {
        ASSERT_TRUE(filled);
    }
    auto expectTheRegistrys = [&](const ResourceScreenServices& services, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(services.localization, registry->localization);
        EXPECT_EQ(services.persistance, registry->persistance);
        EXPECT_EQ(services.networkService, registry->networkService);
        EXPECT_EQ(services.resourceService, registry->resourceService);
        EXPECT_EQ(services.resourcesService, registry->resourcesService);
        EXPECT_EQ(services.approvalService, registry->approvalServiice);
        EXPECT_EQ(services.assignmentService, registry->assignmentService);
        EXPECT_EQ(services.screenHistoryManager.get(), history);
        EXPECT_EQ(services.screens.Get(), manager);
        EXPECT_EQ(services.user, &ZeltorKorvo::ZeltorLib::User());
    };
    expectTheRegistrys(screen->services(), "list");
    // Every card, the pooled ones shown included, is a copy of one made with them.
    int cards = 0;
    for (const ResourceCard* card : engine::Object::FindObjectsOfType<ResourceCard>(true)) {
        ++cards;
        expectTheRegistrys(card->services(), "card");
    }
    EXPECT_GT(cards, 1);
    ASSERT_TRUE(screen->resourceDetailScreen);
    expectTheRegistrys(screen->resourceDetailScreen->services(), "detail");
    ASSERT_TRUE(screen->resourceDetailScreen->reflectionsPopup);
    expectTheRegistrys(screen->resourceDetailScreen->reflectionsPopup->services(), "reflections");
    ASSERT_TRUE(screen->resourceDetailScreen->submitForApprovalPopup);
    expectTheRegistrys(screen->resourceDetailScreen->submitForApprovalPopup->services(), "approval");
    ASSERT_TRUE(screen->searchWidget);
    expectTheRegistrys(screen->searchWidget->services(), "search band");
    auto* panel = engine::Object::FindObjectOfType<SearchPanel>(true);
    ASSERT_NE(panel, nullptr);
    expectTheRegistrys(panel->services(), "search panel");
}

TEST_F(ResourceListScreenTest, PagesArriveByPullingUntilTheLastOne) {
    AddQuizmoreResources(10);
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->zeltorPooledScroll->data().size(), 8u);
    EXPECT_EQ(screen->filterText->text(), "All Games");
    // Only the cards in view exist.
    const int visible = ShownCards(screen);
    EXPECT_GT(visible, 0);
    EXPECT_LE(visible, 7);
    const int searches = RequestsTo("api/get_resources/");
    PullPastTheEnd(screen);
    // The seeded ones a student finds plus the ten added: a page of 8 and a short one.
    ASSERT_TRUE(WaitFor([screen] { return screen->zeltorPooledScroll->data().size() == 12u; }));
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches + 1);
    EXPECT_EQ(screen->presenter()->GetFilter()->page, 2);
    // The short page was the last: another pull asks nothing.
    Settle(10);
    PullPastTheEnd(screen);
    Settle(30);
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches + 1);
    EXPECT_EQ(screen->zeltorPooledScroll->data().size(), 12u);
}

TEST_F(ResourceListScreenTest, ACardOpensItsDetailAndAHighFiveCountsOnce) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* card = screen->zeltorPooledScroll->activeElements().front();
    const int id = card->resource.id;
    Ui().useTouch = true;
    // A tap on the card's title reaches the card.
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->resource.id, id);
    EXPECT_EQ(detail->titleText->text(), card->resource.title);
    auto kept = App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData<ResourceListData>(ResourceListData::kKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->resourceId, id);
    EXPECT_EQ(kept->filter.gameID, GameID::quizmore);
    const std::uint32_t before = detail->resource.hi5Count;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/Hi5Button"));
    ASSERT_TRUE(WaitFor([detail] { return detail->resource.userHifive; }));
    EXPECT_EQ(detail->resource.hi5Count, before + 1);
    EXPECT_EQ(detail->hi5Text->text(), std::to_string(before + 1));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/Hi5Button"));
    ASSERT_TRUE(WaitFor([detail] { return !detail->resource.userHifive; }));
    EXPECT_EQ(detail->resource.hi5Count, before);
    // Closing forgets the opened resource.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/CloseButton"));
    EXPECT_EQ(App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData(ResourceListData::kKey), nullptr);
    Settle(30);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(screen->content->gameObject()->activeSelf());
}

TEST_F(ResourceListScreenTest, PlayingFromACardKeepsTheListsOwnQuery) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* card = screen->zeltorPooledScroll->activeElements().front();
    card->PlayGame();
    auto kept = App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData<ResourceListData>(ResourceListData::kKey);
    ASSERT_TRUE(kept);
    // Not a fresh default query (no game, grade 5): the list's own.
    EXPECT_EQ(kept->filter.gameID, GameID::quizmore);
    EXPECT_EQ(kept->filter.gradeId, -1);
    EXPECT_EQ(kept->filter.searchBy(), SearchFilterBy::searchAllResources);
}

TEST_F(ResourceListScreenTest, TheSearchBarQueriesByKeywordsAndGrade) {
    AddQuizmoreResources(3);
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    auto* widget = screen->searchWidget.Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gamesDropdown->captionText->text(), "Quizmore") << "the bar shows the list's query";
    // Keywords typed and sent: only the matching resources remain.
    ASSERT_TRUE(Ui().Type("Canvas/ResourceList/SearchWidget/SearchBox", "Extra quiz 2"));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/SearchButton"));
    ASSERT_TRUE(WaitFor([screen] {
        const auto& items = screen->zeltorPooledScroll->data();
        return items.size() == 1u && items[0].resource.title == "Extra quiz 2";
    }));
    EXPECT_EQ(screen->presenter()->GetFilter()->keyword, "Extra quiz 2");
    // A grade the added ones are not for: the list empties and says so.
    int row = -1;
    for (std::size_t i = 0; i < widget->gradesList.size(); ++i) {
        if (widget->gradesList[i].old_id == 13) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0);
    const int allGrades = widget->gradesDropdown->value();
    widget->gradesDropdown->SetValue(row);
    ASSERT_TRUE(WaitFor([screen] { return screen->zeltorPooledScroll->data().empty(); }));
    EXPECT_EQ(screen->presenter()->GetFilter()->gradeId, 13);
    EXPECT_EQ(App::reference->persistance->GetSelectedGrade(), 13) << "the saved grade follows the query";
    // Said in the list's own place, in the user's language.
    ASSERT_TRUE(WaitFor([screen] { return screen->listMessage->gameObject()->activeInHierarchy(); }));
    EXPECT_EQ(screen->listMessage->text(), App::reference->localization->GetText("resource_list_empty"));
    EXPECT_NE(screen->listMessage->text(), "resource_list_empty");
    // A query with results takes the message away.
    widget->gradesDropdown->SetValue(allGrades);
    ASSERT_TRUE(WaitFor([screen] { return !screen->zeltorPooledScroll->data().empty(); }));
    EXPECT_FALSE(screen->listMessage->gameObject()->activeSelf());
}

TEST_F(ResourceListScreenTest, AReflectionIsListedWrittenAndCounted) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* quiz = nullptr;
    for (ResourceCard* card : screen->zeltorPooledScroll->activeElements()) {
        if (card->resource.title == "Play Quizmore 1") quiz = card;
    }
    ASSERT_NE(quiz, nullptr) << "the seeded resource with a reflection is in view";
    Ui().ClickAt(Ui().CenterOf(quiz->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    const std::uint32_t before = detail->resource.reflectionCount;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ReflectionsPopup* popup = detail->reflectionsPopup.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_TRUE(WaitFor([popup] { return popup->RowCount() == 1; }));
    // Nothing typed: a hint and no request.
    const int posts = RequestsTo("api/new_reflections/");
    ASSERT_TRUE(Ui().Click("Canvas/ScreenReflectionsPopup/Card/SubmitButton"));
    Settle(10);
    EXPECT_EQ(RequestsTo("api/new_reflections/"), posts);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Type("Canvas/ScreenReflectionsPopup/Card/ReflectionInput", "Good sums"));
    ASSERT_TRUE(Ui().Click("Canvas/ScreenReflectionsPopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([popup] { return !popup->gameObject()->activeSelf(); }));
    EXPECT_EQ(detail->resource.reflectionCount, before + 1);
    EXPECT_EQ(detail->reflectionsText->text(), std::to_string(before + 1));
    EXPECT_EQ(RequestsTo("api/new_reflections/"), posts + 1);
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Your message have been sent");
    ASSERT_TRUE(Ui().Click(MessageOkButton()));
    Settle(30);
    // Opened again, the new reflection is listed with the old one.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ASSERT_TRUE(WaitFor([popup] { return popup->RowCount() == 2; }));
}

TEST_F(ResourceListScreenTest, EnterSendsAReflectionAndClosesItsMessageAndEscapeKeepsTheDetail) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->zeltorPooledScroll->activeElements().empty());
    ResourceCard* card = screen->zeltorPooledScroll->activeElements().front();
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ReflectionsPopup* popup = detail->reflectionsPopup.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    Settle(10);
    // Escape closes the popup and leaves the detail where it was.
    Ui().PressKey(engine::input::KeyCode::Escape);
    ASSERT_TRUE(WaitFor([popup] { return !popup->gameObject()->activeSelf(); }, 100));
    Settle(10);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    // Enter in the reflection's field sends it.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    const int posts = RequestsTo("api/new_reflections/");
    ASSERT_TRUE(Ui().Type("Canvas/ScreenReflectionsPopup/Card/ReflectionInput", "Nice pictures", false));
    Ui().PressKey(engine::input::KeyCode::Return);
    ASSERT_TRUE(WaitFor([popup] { return !popup->gameObject()->activeSelf(); }));
    EXPECT_EQ(RequestsTo("api/new_reflections/"), posts + 1);
    ASSERT_TRUE(WaitFor([] { return SimplePopup::instance->Popup->activeSelf(); }));
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Your message have been sent");
    // And Enter presses the message's OK.
    Ui().PressKey(engine::input::KeyCode::Return);
    ASSERT_TRUE(WaitFor([] { return !SimplePopup::instance->Popup->activeSelf(); }, 100));
    EXPECT_TRUE(detail->gameObject()->activeSelf());
}

TEST_F(ResourceListScreenTest, ADownloadedResourceIsListedAndPlayedOffline) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* card = screen->zeltorPooledScroll->activeElements().front();
    const int id = card->resource.id;
    const std::string title = card->resource.title;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/DownloadButton"));
    // The list switches to the device's resources of the same game and grade.
    ASSERT_TRUE(WaitFor([screen] {
        return screen->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchOfflineResources &&
               !screen->zeltorPooledScroll->data().empty();
    }, 2000));
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Download Completed");
    ASSERT_EQ(screen->zeltorPooledScroll->data().size(), 1u);
    EXPECT_EQ(screen->zeltorPooledScroll->data()[0].resource.id, id);
    EXPECT_EQ(screen->presenter()->GetFilter()->gameID, GameID::quizmore);

    // Without the network every category but the assignments lists the device.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = true;
    auto all = *screen->presenter()->GetFilter();
    all.setSearchBy(SearchFilterBy::searchAllResources);
    const int searches = RequestsTo("api/get_resources/");
    screen->SetSearchFilter(all);
    ASSERT_TRUE(WaitFor([screen] {
        return screen->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchOfflineResources;
    }));
    Settle(10);
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches);
    ASSERT_EQ(screen->zeltorPooledScroll->data().size(), 1u);
    EXPECT_EQ(screen->zeltorPooledScroll->data()[0].resource.title, title);
    // Its play opens the game on the stored copy.
    ResourceCard* stored = screen->zeltorPooledScroll->activeElements().front();
    stored->PlayGame();
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }, 2000));
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::Store().GetLoadResourceAsOffline());
    ASSERT_TRUE(WaitFor([] {
        auto* object = engine::GameObject::Find("GameController");
        auto* game = object != nullptr ? object->GetComponent<ZeltorKorvo::Quizmore::GameController>() : nullptr;
        return game != nullptr && !game->_questionsList.empty();
    }, 2000)) << "the stored copy's questions are played";
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = false;
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
}

class TeacherResourceListTest : public ResourceListScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("teacher"));
    }

    // A draft of the teacher's own, opened from the teacher's games by a tap on its card.
    ResourceDetailScreen* OpenOwnDraft(std::int64_t* id) {
        const auto& seed = server.seeded();
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                   "status, image, sound, views, created_at, updated_at) VALUES (?, 'Draft to delete', 'Mine', 3, 1, 8, "
                   "1, '5', 1, '', '', 0, 0, 0)",
                   seed.teacherId);
            *id = db.LastInsertId();
        });
        ResourceListScreen* screen = OpenList();
        if (screen == nullptr) return nullptr;
        ZeltorKorvoGames::UI::Screens::SearchFilter mine = *screen->presenter()->GetFilter();
        mine.setSearchBy(SearchFilterBy::searchMyResources);
        screen->SetSearchFilter(mine);
        ResourceCard* card = nullptr;
        const bool shown = WaitFor([&] {
            card = nullptr;
            for (ResourceCard* c : screen->zeltorPooledScroll->activeElements()) {
                if (c->resource.title == "Draft to delete") card = c;
            }
            return card != nullptr && !LoadingPopup::instance->gameObject()->activeSelf();
        });
        if (!shown) return nullptr;
        Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
        ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
        return detail->gameObject()->activeSelf() && detail->resource.id == *id ? detail : nullptr;
    }

    std::int64_t Deleted(std::int64_t id) {
        std::int64_t deleted = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            deleted = db.QueryInt("SELECT deleted FROM resources WHERE id = ?", id).value_or(-1);
        });
        return deleted;
    }
};

// Delete asks first; "No" sends nothing, "Yes" deletes on the service and the list no
// longer holds the resource.
TEST_F(TeacherResourceListTest, DeleteAsksFirstAndDeletesOnlyAfterYes) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    std::int64_t id = 0;
    ResourceDetailScreen* detail = OpenOwnDraft(&id);
    ASSERT_NE(detail, nullptr);
    auto* question = detail->confirmationPopup.Get();
    ASSERT_NE(question, nullptr);
    const std::string card = "Canvas/" + question->gameObject()->name + "/Panel/Card/";
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/DeleteButton"));
    ASSERT_TRUE(question->Popup->activeInHierarchy());
    EXPECT_EQ(question->popupTitle->text(), "Delete Resource");
    EXPECT_EQ(question->PopupBody->text(), "Are you sure you want to delte this resource permanently?");
    EXPECT_EQ(question->yesText->text(), "Yes");
    EXPECT_EQ(question->noText->text(), "No");
    EXPECT_EQ(RequestsTo("api/delete_resource/"), 0);
    ASSERT_TRUE(Ui().Click(card + "NoButton"));
    Settle(30);
    EXPECT_EQ(RequestsTo("api/delete_resource/"), 0);
    EXPECT_EQ(Deleted(id), 0);
    EXPECT_TRUE(detail->gameObject()->activeSelf());

    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/DeleteButton"));
    ASSERT_TRUE(Ui().Click(card + "YesButton"));
    ASSERT_TRUE(WaitFor([&] { return Deleted(id) == 1; }));
    ASSERT_TRUE(WaitFor([&] { return !detail->gameObject()->activeSelf(); }));
    ResourceListScreen* screen = App::reference->Part<AppScreens>().screenManager->GetScreen<ResourceListScreen>();
    ASSERT_TRUE(WaitFor([&] {
        if (LoadingPopup::instance->gameObject()->activeSelf()) return false;
        for (const auto& item : screen->zeltorPooledScroll->data()) {
            if (item.resource.id == id) return false;
        }
        return true;
    }));
}

TEST_F(TeacherResourceListTest, ARefusedDeleteSaysSoAndTheDetailStays) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    h.ExpectLog(engine::LogLevel::Error, "500");
    std::int64_t id = 0;
    ResourceDetailScreen* detail = OpenOwnDraft(&id);
    ASSERT_NE(detail, nullptr);
    zeltor::service::FaultRule refuse;
    refuse.path = "api/delete_resource/*";
    refuse.status = 500;
    refuse.body = "{\"detail\":\"down\"}";
    server.faults().Add(refuse);
    auto* question = detail->confirmationPopup.Get();
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/DeleteButton"));
    ASSERT_TRUE(Ui().Click("Canvas/" + question->gameObject()->name + "/Panel/Card/YesButton"));
    ASSERT_TRUE(WaitFor([] {
        return SimplePopup::instance->Popup->activeInHierarchy() && SimplePopup::instance->PopupBody->text() == "Can't delete resource";
    }));
    EXPECT_EQ(SimplePopup::instance->popupTitle->text(), "Error");
    EXPECT_EQ(Deleted(id), 0);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
}

// The author's picture: the placeholder at once, the avatar once it has arrived.
TEST_F(TeacherResourceListTest, TheDetailShowsTheAuthorsPicture) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    std::int64_t id = 0;
    ResourceDetailScreen* detail = OpenOwnDraft(&id);
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->defaultSprite, nullptr);
    ASSERT_TRUE(detail->authorIcon);
    EXPECT_TRUE(detail->authorIcon->gameObject()->activeInHierarchy());
    ASSERT_TRUE(WaitFor([&] { return detail->authorIcon->sprite() != detail->defaultSprite && detail->authorIcon->sprite() != nullptr; }));
    // The seeded teacher's avatar is the service's 64x64 face.
    EXPECT_EQ(detail->authorIcon->sprite()->texture()->Width(), 64);
}

TEST_F(TeacherResourceListTest, ADraftOfMyOwnGoesToTheAdministratorsReview) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    const auto& seed = server.seeded();
    std::int64_t draft = 0;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, status, "
               "image, sound, views, created_at, updated_at) VALUES (?, 'My draft quiz', 'Not yet public', 3, 1, 8, 1, "
               "'5', 1, '', '', 0, 0, 0)",
               seed.teacherId);
        draft = db.LastInsertId();
    });
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ZeltorKorvoGames::UI::Screens::SearchFilter mine = *screen->presenter()->GetFilter();
    mine.setSearchBy(SearchFilterBy::searchMyResources);
    screen->SetSearchFilter(mine);
    ASSERT_TRUE(WaitFor([screen] {
        for (const auto& item : screen->zeltorPooledScroll->data()) {
            if (item.resource.title == "My draft quiz") return true;
        }
        return false;
    }));
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->gameObject()->activeSelf(); }));
    ResourceCard* card = nullptr;
    for (ResourceCard* shown : screen->zeltorPooledScroll->activeElements()) {
        if (shown->resource.title == "My draft quiz") card = shown;
    }
    ASSERT_NE(card, nullptr);
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->resource.id, draft);
    // A draft: the more menu with the approval control.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/MoreMenu/ApprovalButton"));
    auto* popup = detail->submitForApprovalPopup.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->submitToAdminText->gameObject()->activeSelf());
    EXPECT_FALSE(popup->dropdown->gameObject()->activeInHierarchy()) << "no approver to choose for a teacher";
    ASSERT_TRUE(WaitFor([] { return !LoadingPopup::instance->gameObject()->activeSelf(); }));
    ASSERT_TRUE(Ui().Click("Canvas/ScreenSubmitForApprovalPopup/Card/SubmitButton"));
    ASSERT_TRUE(WaitFor([this] { return RequestsTo("api/change_status_resource/") == 1; }));
    Settle(5);
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Your game was sent for approval.");
    std::optional<std::int64_t> status;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
        status = db.QueryInt("SELECT status FROM resources WHERE id = ?", draft);
    });
    EXPECT_EQ(status, 6);
    Settle(30);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TeacherResourceListTest, BackWithoutTheNetworkSaysWhyAndStays) {
    // Back forgets the list's history entry.
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = true;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/TopBar/BackButton"));
    Settle(30);
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = false;
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "This needs an internet connection.");
    EXPECT_EQ(App::reference->Part<AppScreens>().screenManager->GetCurrentScreen(), screen);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

}  // namespace
