// The screen UI's resource list in the menu scene against the stand-in service: the
// first page of cards, the pull for the next page until the last, a card's detail with
// its high five, and the play control's history record.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "src/ui/simple_popup.h"
#include "tests/src/resources/resource_list_screen_fixture.h"

namespace {

// The path of the OK button of the screen UI's message box, whichever menu built it.
std::string MessageOkButton() {
    engine::Transform* box = SimplePopup::instance ? SimplePopup::instance->transform() : nullptr;
    engine::Transform* ok = box != nullptr ? box->Find("Panel/Card/OkButton") : nullptr;
    // Covers both a missing popup and a popup without that child. The text ends up as the path of
    // an asserted click, so the cause shows in the failure.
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
using resourcelistscreentest::ResourceListScreenTest;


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
    // Checked before the comparisons: if a service were null in the registry and in a screen
    // alike, the two would be equal and the test would pass with nothing filled.
    for (bool filled : {!!registry->localization, !!registry->persistance, !!registry->networkService,
                        !!registry->resourceService, !!registry->resourcesService, !!registry->approvalServiice,
                        !!registry->assignmentService, ZeltorKorvo::ZeltorLib::IsUp()}) {
        ASSERT_TRUE(filled);
    }
    // Compares identity, so a second service of the same kind would fail too. The trace names the
    // screen, since the same checks run for all of them.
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
    // Searched by type over the scene, so cards waiting in the pool are checked along with those
    // the list shows.
    for (const ResourceCard* card : engine::Object::FindObjectsOfType<ResourceCard>(true)) {
        ++cards;
        expectTheRegistrys(card->services(), "card");
    }
    // A loop over no cards would pass without checking anything, and a single one could be just
    // the card that the others are copied from.
    EXPECT_GT(cards, 1);
    // Fatal checks stand before each step down, because the popups are reached through the detail
    // and a missing one would be dereferenced.
    ASSERT_TRUE(screen->resourceDetailScreen);
    expectTheRegistrys(screen->resourceDetailScreen->services(), "detail");
    ASSERT_TRUE(screen->resourceDetailScreen->reflectionsPopup);
    expectTheRegistrys(screen->resourceDetailScreen->reflectionsPopup->services(), "reflections");
    ASSERT_TRUE(screen->resourceDetailScreen->submitForApprovalPopup);
    expectTheRegistrys(screen->resourceDetailScreen->submitForApprovalPopup->services(), "approval");
    ASSERT_TRUE(screen->searchWidget);
    expectTheRegistrys(screen->searchWidget->services(), "search band");
    // The panel is looked up by type because it is not reached through the list screen here.
    auto* panel = engine::Object::FindObjectOfType<SearchPanel>(true);
    ASSERT_NE(panel, nullptr);
    expectTheRegistrys(panel->services(), "search panel");
}

// With ten added the student finds 12: the first page brings 8 and the pull brings 4. As 4 is less
// than a full page, the list knows the end without asking for a third.
TEST_F(ResourceListScreenTest, PagesArriveByPullingUntilTheLastOne) {
    // Added before the list opens, so the first page is already full and a next page can be asked
    // for.
    AddQuizmoreResources(10);
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->zeltorPooledScroll->data().size(), 8u);
    EXPECT_EQ(screen->filterText->text(), "All Games");
    // Only the cards in view exist.
    const int visible = ShownCards(screen);
    EXPECT_GT(visible, 0);
    EXPECT_LE(visible, 7);
    // Taken after the first page has arrived, so the difference later is the pulls' requests
    // alone.
    const int searches = RequestsTo("api/get_resources/");
    PullPastTheEnd(screen);
    // The seeded ones a student finds plus the ten added: a page of 8 and a short one.
    ASSERT_TRUE(WaitFor([screen] { return screen->zeltorPooledScroll->data().size() == 12u; }));
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches + 1);
    EXPECT_EQ(screen->presenter()->GetFilter()->page, 2);
    // The short page was the last: another pull asks nothing.
    Settle(10);
    PullPastTheEnd(screen);
    // Nothing marks a request that is not made, so the test gives one time to appear and then
    // compares the counts.
    Settle(30);
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches + 1);
    EXPECT_EQ(screen->zeltorPooledScroll->data().size(), 12u);
}

// The high five is a toggle: with a count of 3, the first click gives 4 and the second gives 3
// again. Both the record and the label must follow.
TEST_F(ResourceListScreenTest, ACardOpensItsDetailAndAHighFiveCountsOnce) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* card = screen->zeltorPooledScroll->activeElements().front();
    // Copied now, because a pooled card can be given another resource later.
    const int id = card->resource.id;
    Ui().useTouch = true;
    // A tap on the card's title reaches the card.
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->resource.id, id);
    EXPECT_EQ(detail->titleText->text(), card->resource.title);
    // The entry is written when the detail opens, so leaving for a game from there can bring the
    // user back to this resource and this query.
    auto kept = App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData<ResourceListData>(ResourceListData::kKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->resourceId, id);
    EXPECT_EQ(kept->filter.gameID, GameID::quizmore);
    const std::uint32_t before = detail->resource.hi5Count;
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/Hi5Button"));
    // The flag changes when the service has replied, so the count is read after this wait and not
    // right after the click.
    ASSERT_TRUE(WaitFor([detail] { return detail->resource.userHifive; }));
    EXPECT_EQ(detail->resource.hi5Count, before + 1);
    EXPECT_EQ(detail->hi5Text->text(), std::to_string(before + 1));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/Hi5Button"));
    ASSERT_TRUE(WaitFor([detail] { return !detail->resource.userHifive; }));
    EXPECT_EQ(detail->resource.hi5Count, before);
    // Closing forgets the opened resource.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/CloseButton"));
    // Checked straight after the click, before any settling: the entry goes at once, while the
    // detail may take some frames to disappear.
    EXPECT_EQ(App::reference->Part<AppScreens>().screenHistoryManager->GetScreenData(ResourceListData::kKey), nullptr);
    Settle(30);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // The list's content has to be visible again, or closing the detail would leave an empty
    // screen.
    EXPECT_TRUE(screen->content->gameObject()->activeSelf());
}

// Play is started on the card itself, with no detail opened first, so the card has to write the
// history entry from the list's filter.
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
    // The -1 was saved by OpenList and went through the list's query into the entry.
    EXPECT_EQ(kept->filter.gradeId, -1);
    EXPECT_EQ(kept->filter.searchBy(), SearchFilterBy::searchAllResources);
}

// The bar is wired both ways: it shows the list's query when opened, and its keyword and grade
// change that query and the saved grade.
TEST_F(ResourceListScreenTest, TheSearchBarQueriesByKeywordsAndGrade) {
    // Three similar titles, so that a keyword which matched loosely or was ignored would leave
    // more than one result.
    AddQuizmoreResources(3);
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    auto* widget = screen->searchWidget.Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gamesDropdown->captionText->text(), "Quizmore") << "the bar shows the list's query";
    // Keywords typed and sent: only the matching resources remain.
    ASSERT_TRUE(Ui().Type("Canvas/ResourceList/SearchWidget/SearchBox", "Extra quiz 2"));
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/SearchWidget/SearchButton"));
    // Waits for the size and the title together, since the old list is still shown until the reply
    // comes.
    ASSERT_TRUE(WaitFor([screen] {
        const auto& items = screen->zeltorPooledScroll->data();
        return items.size() == 1u && items[0].resource.title == "Extra quiz 2";
    }));
    EXPECT_EQ(screen->presenter()->GetFilter()->keyword, "Extra quiz 2");
    // A grade the added ones are not for: the list empties and says so.
    int row = -1;
    // A dropdown takes a row number and not a grade id, so the row whose old_id is 13 is looked
    // up. The value of -1 left by a failed search is caught below, before it reaches the dropdown.
    for (std::size_t i = 0; i < widget->gradesList.size(); ++i) {
        if (widget->gradesList[i].old_id == 13) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0);
    // Kept before the change, so that the test can return to the first choice without knowing its
    // row.
    const int allGrades = widget->gradesDropdown->value();
    widget->gradesDropdown->SetValue(row);
    // The choice queries by itself, with no click on the search button.
    ASSERT_TRUE(WaitFor([screen] { return screen->zeltorPooledScroll->data().empty(); }));
    EXPECT_EQ(screen->presenter()->GetFilter()->gradeId, 13);
    EXPECT_EQ(App::reference->persistance->GetSelectedGrade(), 13) << "the saved grade follows the query";
    // Said in the list's own place, in the user's language.
    ASSERT_TRUE(WaitFor([screen] { return screen->listMessage->gameObject()->activeInHierarchy(); }));
    EXPECT_EQ(screen->listMessage->text(), App::reference->localization->GetText("resource_list_empty"));
    // If the key had no translation and came back as it is, the check above would compare the key
    // with itself and pass. This one rules that out.
    EXPECT_NE(screen->listMessage->text(), "resource_list_empty");
    // A query with results takes the message away.
    widget->gradesDropdown->SetValue(allGrades);
    ASSERT_TRUE(WaitFor([screen] { return !screen->zeltorPooledScroll->data().empty(); }));
    // The message and the cards share one place, so a message left on would cover or contradict
    // the new results.
    EXPECT_FALSE(screen->listMessage->gameObject()->activeSelf());
}

// Follows one reflection from the empty form to the reopened popup. The rows go from 1 to 2, and
// exactly one post is made although the submit button is pressed twice.
TEST_F(ResourceListScreenTest, AReflectionIsListedWrittenAndCounted) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* quiz = nullptr;
    // Looks through the cards in view, not through the data, because a real card is needed to tap
    // on.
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
    // The rows come from the service after the popup has opened. Waiting for the seeded one also
    // makes the later count of 2 meaningful.
    ASSERT_TRUE(WaitFor([popup] { return popup->RowCount() == 1; }));
    // Nothing typed: a hint and no request.
    const int posts = RequestsTo("api/new_reflections/");
    ASSERT_TRUE(Ui().Click("Canvas/ScreenReflectionsPopup/Card/SubmitButton"));
    Settle(10);
    EXPECT_EQ(RequestsTo("api/new_reflections/"), posts);
    // The popup stays open after an empty submit, so the user can type the missing text without
    // opening it again.
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Type("Canvas/ScreenReflectionsPopup/Card/ReflectionInput", "Good sums"));
    ASSERT_TRUE(Ui().Click("Canvas/ScreenReflectionsPopup/Card/SubmitButton"));
    // The popup closes itself once the reflection is sent, which makes its closing the sign that
    // the counts can be read.
    ASSERT_TRUE(WaitFor([popup] { return !popup->gameObject()->activeSelf(); }));
    // The detail raises its own count, so the user sees the new number without the list being
    // loaded again.
    EXPECT_EQ(detail->resource.reflectionCount, before + 1);
    EXPECT_EQ(detail->reflectionsText->text(), std::to_string(before + 1));
    EXPECT_EQ(RequestsTo("api/new_reflections/"), posts + 1);
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Your message have been sent");
    // The message box has to go first, since it lies over the detail whose button is clicked next.
    ASSERT_TRUE(Ui().Click(MessageOkButton()));
    Settle(30);
    // Opened again, the new reflection is listed with the old one.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ASSERT_TRUE(WaitFor([popup] { return popup->RowCount() == 2; }));
}

// Keys go to what is on top. Escape closes the popup but not the detail under it, and Enter first
// sends the form and then confirms the message, again leaving the detail open.
TEST_F(ResourceListScreenTest, EnterSendsAReflectionAndClosesItsMessageAndEscapeKeepsTheDetail) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    // front() on an empty list is undefined, so this has to be a fatal check.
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
    // Gives a second reaction to the same key press time to show, so a detail that closed a few
    // frames later would be noticed.
    Settle(10);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    // Enter in the reflection's field sends it.
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/ReflectButton"));
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // No button is clicked from here to the post, so the one extra request can be put down to the
    // Enter key.
    const int posts = RequestsTo("api/new_reflections/");
    ASSERT_TRUE(Ui().Type("Canvas/ScreenReflectionsPopup/Card/ReflectionInput", "Nice pictures", false));
    Ui().PressKey(engine::input::KeyCode::Return);
    ASSERT_TRUE(WaitFor([popup] { return !popup->gameObject()->activeSelf(); }));
    EXPECT_EQ(RequestsTo("api/new_reflections/"), posts + 1);
    // Waits until the message is up before Enter is pressed again; pressed too early, the key
    // would not find an OK to confirm.
    ASSERT_TRUE(WaitFor([] { return SimplePopup::instance->Popup->activeSelf(); }));
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Your message have been sent");
    // And Enter presses the message's OK.
    Ui().PressKey(engine::input::KeyCode::Return);
    ASSERT_TRUE(WaitFor([] { return !SimplePopup::instance->Popup->activeSelf(); }, 100));
    EXPECT_TRUE(detail->gameObject()->activeSelf());
}

// Goes from the download, through the offline list, to the game playing the stored copy. The
// network is cut after the download, so what is listed and played from there on must come from the
// device.
TEST_F(ResourceListScreenTest, ADownloadedResourceIsListedAndPlayedOffline) {
    h.ExpectLog(engine::LogLevel::Info, "Saved Screen");
    ResourceListScreen* screen = OpenList();
    ASSERT_NE(screen, nullptr);
    ResourceCard* card = screen->zeltorPooledScroll->activeElements().front();
    // The id and title are copied, because the list is replaced after the download and the card
    // may then show something else or nothing.
    const int id = card->resource.id;
    const std::string title = card->resource.title;
    Ui().ClickAt(Ui().CenterOf(card->resourceTitle->gameObject()));
    ResourceDetailScreen* detail = screen->resourceDetailScreen.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    ASSERT_TRUE(Ui().Click("Canvas/ResourceList/ResourceDetail/DownloadButton"));
    // The list switches to the device's resources of the same game and grade.
    ASSERT_TRUE(WaitFor([screen] {
        // Both parts are needed: the filter can change before the device's list has arrived, and
        // the checks below read its first entry.
        return screen->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchOfflineResources &&
               !screen->zeltorPooledScroll->data().empty();
    }, 2000));
    EXPECT_EQ(SimplePopup::instance->PopupBody->text(), "Download Completed");
    // One resource was downloaded, so one is listed; more would mean that the service's list is
    // still shown.
    ASSERT_EQ(screen->zeltorPooledScroll->data().size(), 1u);
    EXPECT_EQ(screen->zeltorPooledScroll->data()[0].resource.id, id);
    EXPECT_EQ(screen->presenter()->GetFilter()->gameID, GameID::quizmore);

    // Without the network every category but the assignments lists the device.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    // The app has its own offline switch beside the engine's reachability, and both are set so
    // that neither path reaches the service.
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = true;
    // A copy of the current filter, so the presenter's own is not changed behind its back. Game
    // and grade stay, and the category is the one thing asked to change.
    auto all = *screen->presenter()->GetFilter();
    all.setSearchBy(SearchFilterBy::searchAllResources);
    const int searches = RequestsTo("api/get_resources/");
    screen->SetSearchFilter(all);
    ASSERT_TRUE(WaitFor([screen] {
        // The request was for all resources, and the presenter turns it into the device's category
        // because there is no network.
        return screen->presenter()->GetFilter()->searchBy() == SearchFilterBy::searchOfflineResources;
    }));
    Settle(10);
    // An unchanged count shows that the list was filled without asking the service.
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches);
    ASSERT_EQ(screen->zeltorPooledScroll->data().size(), 1u);
    EXPECT_EQ(screen->zeltorPooledScroll->data()[0].resource.title, title);
    // Its play opens the game on the stored copy.
    ResourceCard* stored = screen->zeltorPooledScroll->activeElements().front();
    // Playing loads another scene, so the card and the list screen are not used after this.
    stored->PlayGame();
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }, 2000));
    // This flag tells the game to read the stored resource in place of asking the service for it.
    EXPECT_TRUE(ZeltorKorvo::ZeltorLib::Store().GetLoadResourceAsOffline());
    ASSERT_TRUE(WaitFor([] {
        // Looked up anew on each try, because the controller may not be there yet when the scene
        // becomes active.
        auto* object = engine::GameObject::Find("GameController");
        auto* game = object != nullptr ? object->GetComponent<ZeltorKorvo::Quizmore::GameController>() : nullptr;
        // Reaching the scene is not enough: questions in the list show that the stored copy could
        // be read and held playable content.
        return game != nullptr && !game->_questionsList.empty();
    }, 2000)) << "the stored copy's questions are played";
    // Both switches are reached through static calls and belong to no screen, so they are set back
    // for the code that runs after this test.
    ZeltorKorvo::ZeltorLib::WebAPI().forceOffline = false;
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
}

}  // namespace
