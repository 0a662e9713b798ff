/*
 * Runs searches through the panel and compares the cards it makes with what the service's store
 * holds. A test first arranges the store, then signs in, selects the game and activates the panel,
 * and passes a SearchFilter to it. The panel keeps a pointer to that filter and writes page
 * numbers into it, so filter and panel are checked together. Paging, failed or late replies and
 * the removal of a filter are covered on the same path.
 */
#include <gtest/gtest.h>

#include "src/classroom/assing_spark_card.h"
#include "src/storage/local_storage.h"
#include "src/ui/notification_popup.h"
#include "tests/src/resources/resource_list_panel_fixture.h"

namespace {

using ZeltorKorvo::AssingSparkCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using resourcelisttest::kQuizmore;
using zeltor::service::Database;
using zeltor::service::MediaStore;
using resourcelisttest::ResourceListPanelTest;

TEST_F(ResourceListPanelTest, EachFilterFlagListsItsSource) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const auto& quiz = server.seeded().resourcesByGame.at(kQuizmore);
    const int64_t favourite = quiz[0];  // high-fived and assigned by the seed
    const int64_t own = quiz[1];
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        // Status 1 takes this resource out of the public list, which wants 4, and the new owner
        // puts it under the student's own games and under review. One public quiz resource is
        // left, the favourite.
        db.Run("UPDATE resources SET owner_id = ?, status = 1 WHERE id = ?", server.seeded().studentId, own);
    });
    ZeltorKorvo::Models::Resource stored;
    // The title and id are unlike the seeded ones, so a card with this title shows that the list
    // came from the device.
    stored.id = 990001;
    stored.game = kQuizmore;
    stored.title = "Stored on the device";
    stored.resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::downloaded;
    ASSERT_TRUE(ZeltorLib::localStorage().SaveResource(stored));
    ActivePanel();

    struct Case {
        const char* name;
        // A pointer to the selecting method lets one loop run all the sources.
        void (SearchFilter::*select)();
        std::vector<std::string> titles;
    };
    // The titles are read from the store here, so this must come after the UPDATE above; earlier,
    // "all games" would still include the student's own resource.
    const std::vector<Case> cases = {
        {"all games", &SearchFilter::SearchByAllGames, PublicTitles(kQuizmore)},
        {"my games", &SearchFilter::SearchByMyGames, {TitleOf(own)}},
        {"favourites", &SearchFilter::SearchByFavorites, {TitleOf(favourite)}},
        {"assignments", &SearchFilter::SearchByMyAssignments, {TitleOf(favourite)}},
        {"review", &SearchFilter::SearchByReview, {TitleOf(own)}},
        {"stored", &SearchFilter::GetOfflineResources, {"Stored on the device"}},
    };
    ASSERT_EQ(cases[0].titles, std::vector<std::string>{TitleOf(favourite)});
    // One filter serves all the cases in turn, so each selection must also undo the one before it.
    // It is declared outside the loop because the panel holds its address between searches.
    SearchFilter filter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (filter.*c.select)();
        ASSERT_TRUE(Fetch(filter));
        EXPECT_EQ(Titles(), c.titles);
        EXPECT_FALSE(Panel()->noGamesMessage->activeSelf());
        EXPECT_EQ(Panel()->currentFilter, &filter);
        EXPECT_EQ(Panel()->lastFilter, &filter);
        for (auto* card : Cards()) EXPECT_EQ(card->filter, &filter);
    }
    // An assignment card carries who assigned it and when it is due.
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_TRUE(Cards()[0]->resource.assigned);
    EXPECT_EQ(Cards()[0]->resource.assigned_by, "teacher.rivera");
    EXPECT_TRUE(Cards()[0]->assignmentDetails->activeSelf());
    // The stored list is one page: over-scrolling never fetches.
    filter.GetOfflineResources();
    ASSERT_TRUE(Fetch(filter));
    EXPECT_EQ(Panel()->totalPageNumber, 0);
}

TEST_F(ResourceListPanelTest, PagesAreAppendedUntilTheLastOne) {
    AddPublicResources(kQuizmore, 3);
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const std::vector<std::string> all = PublicTitles(kQuizmore);
    // Three added and two seeded resources: pages of 2, 2 and 1.
    ASSERT_EQ(all.size(), 5u);
    auto* panel = ActivePanel();
    // The page size is set on the panel and on the filter alike, both to 2, so that the page count
    // and the entries per page agree: 5 entries make 3 pages.
    panel->numResourcesToLoad = 2;
    SearchFilter filter;
    filter.resourcesPerPage = 2;
    ASSERT_TRUE(Fetch(filter));
    EXPECT_EQ(Titles(), std::vector<std::string>(all.begin(), all.begin() + 2));
    EXPECT_EQ(panel->totalPageNumber, 3);

    panel->NextPage();
    // Cards of page 1 stay, so the count grows from 2 to 4 and then to 5.
    ASSERT_TRUE(WaitFor([&] { return Cards().size() == 4u && !LoadingShown(); }));
    EXPECT_EQ(filter.pageNumber, 2);
    panel->NextPage();
    ASSERT_TRUE(WaitFor([&] { return Cards().size() == 5u && !LoadingShown(); }));
    EXPECT_EQ(Titles(), all);
    EXPECT_EQ(panel->currentPageNumber, 3);

    // On the last page nothing more is asked for.
    const int requests = RequestsTo("api/get_resources/");
    // Page 3 of 3 is showing, so neither page number may move. Settle leaves time for a stray
    // request to reach the count.
    panel->NextPage();
    Settle();
    EXPECT_EQ(panel->currentPageNumber, 3);
    EXPECT_EQ(filter.pageNumber, 3);
    EXPECT_EQ(RequestsTo("api/get_resources/"), requests);
    EXPECT_EQ(Titles(), all);

    // A new search starts again from page 1.
    ASSERT_TRUE(Fetch(filter));
    // The filter still held page 3 from the scrolling; the new search resets it and replaces the 5
    // cards with the first 2 instead of appending.
    EXPECT_EQ(filter.pageNumber, 1);
    EXPECT_EQ(panel->currentPageNumber, 1);
    EXPECT_EQ(Titles(), std::vector<std::string>(all.begin(), all.begin() + 2));
}

TEST_F(ResourceListPanelTest, DraggingPastTheRightEndFetchesTheNextPage) {
    AddPublicResources(kQuizmore, 3);
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    auto* panel = ActivePanel();
    panel->numResourcesToLoad = 2;
    SearchFilter filter;
    filter.resourcesPerPage = 2;
    ASSERT_TRUE(Fetch(filter));
    ASSERT_EQ(Cards().size(), 2u);
    Settle(5);

    engine::testing::UiDriver& ui = Ui();
    // Both drags start from the same centre and go left; only their length differs, 120 against
    // 1400, so the distance past the end is what decides.
    const engine::Vector2 centre = ui.CenterOf(panel->gameObject());
    // A drag that ends inside the list moves no page.
    ui.Drag(centre, centre + engine::Vector2(-120.0f, 0.0f), 6);
    Settle(10);
    EXPECT_EQ(panel->currentPageNumber, 1);
    // A drag far past the right end, released there, brings page 2.
    ui.Drag(centre, centre + engine::Vector2(-1400.0f, 0.0f), 12);
    ASSERT_TRUE(WaitFor([&] { return Cards().size() == 4u && !LoadingShown(); }));
    // One release moves one page, even after a drag this long.
    EXPECT_EQ(panel->currentPageNumber, 2);
}

TEST_F(ResourceListPanelTest, AnAssignmentListIsNeverPaged) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    auto* panel = ActivePanel();
    SearchFilter filter;
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    // Raised by hand so that NextPage has room to move. The page number does go up to 2, but no
    // request follows and the single card stays.
    panel->totalPageNumber = 3;
    const int requests = RequestsTo("assignment_list");
    panel->NextPage();
    Settle();
    EXPECT_EQ(panel->currentPageNumber, 2);
    EXPECT_EQ(RequestsTo("assignment_list"), requests);
    EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(ResourceListPanelTest, CardsAreMadeWithOrWithoutTheNoGamesMessage) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    auto* panel = ActivePanel();
    engine::GameObject* message = panel->noGamesMessage.Get();
    SearchFilter filter;
    // An empty page shows the message; the next page with entries hides it again.
    filter.SearchByMyGames();
    ASSERT_TRUE(Fetch(filter));
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(message->activeSelf());
    filter.SearchByAllGames();
    ASSERT_TRUE(Fetch(filter));
    EXPECT_FALSE(message->activeSelf());
    const std::vector<std::string> withMessage = Titles();
    ASSERT_FALSE(withMessage.empty());

    // Without the message object the panel must still build its cards; the titles seen with it
    // serve as the comparison. The assignment list is tried as well.
    panel->noGamesMessage = nullptr;
    ASSERT_TRUE(Fetch(filter));
    EXPECT_EQ(Titles(), withMessage);
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(ResourceListPanelTest, AFailedSearchHidesTheOverlayAndSaysSo) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    ActivePanel();
    zeltor::service::FaultRule rule;
    rule.path = "api/get_resources/";
    rule.status = 500;
    rule.body = R"({"detail":"broken"})";
    server.faults().Add(rule);
    // The error line is part of this scenario, so it is announced before the search that causes
    // it.
    h.ExpectLog(engine::LogLevel::Error, "500");
    SearchFilter filter;
    ASSERT_TRUE(Fetch(filter));
    engine::GameObject* popup = db().NotificationPopup.Get();
    ASSERT_TRUE(popup->activeSelf());
    // The user gets a general text, not the "broken" detail from the reply.
    EXPECT_EQ(popup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text(),
              "Sorry, an error occurred.");
    EXPECT_TRUE(Cards().empty());
}

TEST_F(ResourceListPanelTest, TheReplyOfAnOlderQueryIsDropped) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const int64_t own = server.seeded().resourcesByGame.at(kQuizmore)[1];
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        // This makes the two answers differ: the review search finds this resource, while the held
        // search for all games would bring the public one.
        db.Run("UPDATE resources SET owner_id = ?, status = 1 WHERE id = ?", server.seeded().studentId, own);
    });
    ActivePanel();
    zeltor::service::FaultRule hold;
    hold.path = "api/get_resources/";
    hold.hold = true;
    server.faults().Add(hold);
    SearchFilter filter;
    filter.appName = "quizmore";
    // FilterBy is called directly because the reply is held back and the test must go on
    // meanwhile.
    Panel()->FilterBy(filter);
    // The first request must have reached the service before the second search starts, or the
    // order of the two would be open.
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("api/get_resources/") == 1; }));
    // The same filter object is changed for the second search, so its address cannot tell the old
    // reply from the new one.
    filter.SearchByReview();
    ASSERT_TRUE(Fetch(filter));
    ASSERT_EQ(Titles(), std::vector<std::string>{TitleOf(own)});
    server.faults().Release("api/get_resources/");
    // Gives the released reply time to arrive; checked at once, the titles would prove nothing.
    Settle(60);
    EXPECT_EQ(Titles(), std::vector<std::string>{TitleOf(own)});
    EXPECT_TRUE(Cards()[0]->approvalActionsGroup->activeSelf());
}

TEST_F(ResourceListPanelTest, RemovingTheLastFilterEmptiesTheListAndReturnsToAllGames) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    auto* panel = ActivePanel();
    SearchFilter filter;
    filter.SearchByFavorites();
    ASSERT_TRUE(Fetch(filter));
    // Both page numbers are moved off 1 by hand, so that the reset below can be seen.
    filter.pageNumber = 3;
    panel->currentPageNumber = 3;
    ASSERT_FALSE(panel->ListIsEmpty());
    // Works on the filter of the last search, so the flag is cleared in the test's own object. The
    // list is empty as soon as the call returns, with no wait.
    panel->RemoveLastFilter();
    EXPECT_TRUE(panel->ListIsEmpty());
    EXPECT_FALSE(filter.searchMyFavorites);
    EXPECT_EQ(filter.pageNumber, 1);
    EXPECT_EQ(panel->currentPageNumber, 1);
}

}  // namespace
