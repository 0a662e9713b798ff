// The resource list's query logic against a scripted service and a recording view.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "src/data/error_info.h"
#include "src/data/i_network_service.h"
#include "src/data/i_resources_service.h"
#include "src/data/screen_resource.h"
#include "src/resources/screens/i_resource_list_screen_view.h"
#include "src/resources/screens/resource_list_data.h"
#include "src/resources/screens/resource_list_screen_presenter.h"
#include "src/ui/screen_history_manager.h"
#include "tests/src/fake_persistance.h"

namespace {

using ZeltorKorvoGames::Core::Resource;
using ZeltorKorvoGames::Core::ResourceList;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::ResourceListData;
using ZeltorKorvoGames::UI::Screens::ResourceListScreenPresenter;
using ZeltorKorvoGames::UI::Screens::SearchFilter;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

// Ids run on from firstId: Page(8, 9) holds 9 to 16, and Page(0) is an empty list. Other fields
// keep their defaults.
ResourceList Page(int count, int firstId = 1) {
    ResourceList list;
    for (int i = 0; i < count; ++i) {
        Resource r;
        r.id = firstId + i;
        list.resources.push_back(r);
    }
    return list;
}

// Keeps every query; the test answers them.
class ScriptedService : public ZeltorKorvoGames::Core::Models::IResourcesService {
public:
    // The filter is held by value, so a page number the presenter changes later does not alter
    // what was recorded for an earlier query.
    struct Call {
        SearchFilter filter;
        std::function<void(const ResourceList&)> done;
        std::function<void(const ErrorInfo&)> fail;
    };
    void QueryServer(const SearchFilter& query, std::function<void(const ResourceList&)> onComplete,
                     std::function<void(const ErrorInfo&)> onFail) override {
        // Nothing is answered here. The presenter stays in its loading state until the test calls
        // Answer or Fail, which lets a test look at the time between query and reply.
        calls.push_back({query, std::move(onComplete), std::move(onFail)});
    }
    void GetGamesToReview(std::function<void(const std::map<int, ZeltorKorvo::Models::Resource>&)>,
                          std::function<void(engine::net::WebRequest&)>) override {}
    // Replies to the latest query and leaves it in the list, so a second Answer would run the same
    // callback again. At least one query must have been made, since back() on an empty vector is
    // undefined.
    void Answer(const ResourceList& list) { calls.back().done(list); }
    void Fail() { calls.back().fail(ErrorInfo{"500", "refused"}); }
    std::vector<Call> calls;
};

// Both ways of asking read the same flag, so they cannot disagree within a test.
class Network : public INetworkService {
public:
    bool IsOnline() override { return online; }
    // Calls back before returning, so a query that depends on this check has already reached the
    // service when the presenter's method returns.
    void CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) override {
        (online ? onOnline : onOffline)();
    }
    bool online = true;
};

// Keeps list sizes instead of the lists, with appended and replaced apart: a next page must land
// in the first and a new query in the second.
class RecordingView : public ZeltorKorvoGames::UI::Screens::IResourceListScreenView {
public:
    void AddResourceList(const ResourceList& list) override { appended.push_back(static_cast<int>(list.resources.size())); }
    void RefreshList(const ResourceList& list) override { replaced.push_back(static_cast<int>(list.resources.size())); }
    void HideLoading() override { --loading; }
    void ShowLoading() override { ++loading; }
    void ShowError(const std::string& m) override { errors.push_back(m); }
    void ShowMessage(const std::string& m) override { messages.push_back(m); }
    void RefreshFilter(const SearchFilter& f) override { shown.push_back(f); }
    void OpenResourceDetail(const Resource& r, std::shared_ptr<engine::media::Sprite>) override { opened.push_back(r.id); }
    void RefreshResourceDetail(const Resource& r) override { refreshed.push_back(r); }
    std::vector<Resource> refreshed;
    std::vector<int> appended, replaced, opened;
    std::vector<std::string> errors, messages;
    std::vector<SearchFilter> shown;
    // Goes up on show and down on hide. Zero means the calls balance, and a negative value would
    // reveal a hide without its show.
    int loading = 0;
};

// The presenter gets pointers to these fakes. Tests keep it in a local variable, so it is gone
// before the fakes are destroyed.
class ResourceListScreenPresenterTest : public ::testing::Test {
protected:
    // Each call makes a presenter with no query of its own yet, but on the same fakes. A test that
    // loops over cases therefore has to clear what the fakes recorded.
    ResourceListScreenPresenter Make() { return ResourceListScreenPresenter(&view, &service, &persistance, &history, &network); }
    SearchFilter AllOf(GameID game) {
        SearchFilter f = SearchFilter::DefaultFilter();
        f.gameID = game;
        // Differs from the grade 11 that the first-open test saves and from the -1 of the screen
        // tests, so a check for 9 shows that the filter's own grade was carried through.
        f.gradeId = 9;
        return f;
    }
    RecordingView view;
    ScriptedService service;
    FakePersistance persistance;
    ScreenHistoryManager history;
    Network network;
};

// Opening with no history entry builds the query from what is saved. With noGame saved the query
// goes to Kartlane, and offline the category becomes the device's resources while game and grade
// stay.
TEST_F(ResourceListScreenPresenterTest, FirstOpenQueriesTheSavedGameOrTheFirstGame) {
    struct Case {
        GameID saved;
        bool online;
        GameID queried;
        SearchFilterBy by;
    };
    for (const Case& c : {Case{GameID::noGame, true, GameID::Kartlane, SearchFilterBy::searchAllResources},
                          Case{GameID::quizmore, true, GameID::quizmore, SearchFilterBy::searchAllResources},
                          Case{GameID::noosle, false, GameID::noosle, SearchFilterBy::searchOfflineResources}}) {
        SCOPED_TRACE(static_cast<int>(c.saved));
        // The service is shared by the cases, and the check for exactly one query would fail on
        // the second case without this.
        service.calls.clear();
        persistance.game = c.saved;
        persistance.grade = 11;
        network.online = c.online;
        auto presenter = Make();
        presenter.OnOpen();
        ASSERT_EQ(service.calls.size(), 1u);
        EXPECT_EQ(service.calls[0].filter.gameID, c.queried);
        EXPECT_EQ(service.calls[0].filter.searchBy(), c.by);
        EXPECT_EQ(service.calls[0].filter.gradeId, 11);
        // For the first case this means that the saved noGame has been replaced by Kartlane.
        EXPECT_EQ(persistance.game, c.queried) << "the saved game follows the query";
    }
}

// A second open is cheap as long as the saved game still matches the list's query; a different
// saved game is what makes it ask again.
TEST_F(ResourceListScreenPresenterTest, ReopeningForTheSameGameKeepsTheList) {
    persistance.game = GameID::quizmore;
    auto presenter = Make();
    presenter.OnOpen();
    // Answered before the second open, so it is a loaded list that is kept and not a query still
    // under way.
    service.Answer(Page(8));
    presenter.OnOpen();
    EXPECT_EQ(service.calls.size(), 1u);
    // Another saved game moves the query to it, page kept.
    persistance.game = GameID::noosle;
    presenter.OnOpen();
    ASSERT_EQ(service.calls.size(), 2u);
    EXPECT_EQ(service.calls[1].filter.gameID, GameID::noosle);
}

// The page number goes 1, 2, back to 1 on the failure, and 2 again on the next pull. Left at 2
// after the failure, the next request would be for page 3 and eight resources would be missing.
TEST_F(ResourceListScreenPresenterTest, AFailedNextPageIsAskedForAgain) {
    auto presenter = Make();
    presenter.DoFilter(AllOf(GameID::quizmore));
    service.Answer(Page(8));
    presenter.OnNextPage();
    ASSERT_EQ(service.calls.back().filter.page, 2);
    service.Fail();
    EXPECT_EQ(view.errors, std::vector<std::string>{"Error loading list"});
    EXPECT_EQ(presenter.GetFilter()->page, 1);
    presenter.OnNextPage();
    EXPECT_EQ(service.calls.back().filter.page, 2) << "no page is skipped";
    service.Answer(Page(8, 9));
    // Just the successful second page is appended. The first page went in as a replacement and the
    // failed one added nothing.
    EXPECT_EQ(view.appended, std::vector<int>{8});
    // Three queries ended here, one of them by failing, and each has closed the spinner it opened.
    EXPECT_EQ(view.loading, 0);
}

// A page holds 8, so fewer than 8 means the end. With 8 then 0, page 2 is asked for, comes back
// empty and the number returns to 1, after two requests in all.
TEST_F(ResourceListScreenPresenterTest, PagingStopsAtTheLastPage) {
    struct Case {
        // A secondPage of -1 stands for a second request that must not happen.
        int firstPage;
        int secondPage;
        int requests;
        int pageAfter;
    };
    // A short first page is the last; a full one is followed by a short one; a full last
    // page is known only by the empty page after it, which leaves the page number alone.
    for (const Case& c : {Case{5, -1, 1, 1}, Case{8, 3, 2, 2}, Case{8, 0, 2, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.firstPage << "/" << c.secondPage);
        service.calls.clear();
        auto presenter = Make();
        presenter.DoFilter(AllOf(GameID::quizmore));
        service.Answer(Page(c.firstPage));
        presenter.OnNextPage();
        // Without this test the -1 case would answer the first query a second time, because Answer
        // takes the latest call and there is just one.
        if (c.secondPage >= 0) service.Answer(Page(c.secondPage));
        // Two more pulls, so that a presenter which stops once but then resumes is caught as well.
        presenter.OnNextPage();
        presenter.OnNextPage();
        EXPECT_EQ(static_cast<int>(service.calls.size()), c.requests);
        EXPECT_EQ(presenter.GetFilter()->page, c.pageAfter);
        EXPECT_TRUE(presenter.lastPageReached());
        // A new query pages again.
        presenter.Refresh();
        service.Answer(Page(8));
        // The end mark belongs to one query. If it survived the refresh, the new list could not
        // get past its first page.
        EXPECT_FALSE(presenter.lastPageReached());
    }
}

// An empty reply is a success with its own message, while a failed one is an error. Both must
// close the spinner.
TEST_F(ResourceListScreenPresenterTest, EmptyAndFailedQueriesSayWhy) {
    auto presenter = Make();
    presenter.DoFilter(AllOf(GameID::quizmore));
    service.Answer(Page(0));
    // The empty list is still passed on as a replacement, so cards of an earlier query do not stay
    // beside the message.
    EXPECT_EQ(view.replaced, std::vector<int>{0});
    EXPECT_EQ(view.messages, std::vector<std::string>{"No item in this list"});
    presenter.DoFilter(AllOf(GameID::noosle));
    service.Fail();
    EXPECT_EQ(view.errors, std::vector<std::string>{"Error loading list"});
    EXPECT_EQ(view.loading, 0) << "every spinner shown is closed";
}

// The first query is never answered. If each query opened a spinner of its own, the single reply
// would leave one on screen for good.
TEST_F(ResourceListScreenPresenterTest, OverlappingQueriesShowOneSpinner) {
    auto presenter = Make();
    presenter.DoFilter(AllOf(GameID::quizmore));
    presenter.DoFilter(AllOf(GameID::noosle));
    EXPECT_EQ(view.loading, 1);
    // The service answers only the latest.
    service.Answer(Page(3));
    EXPECT_EQ(view.loading, 0);
}

// Offline, the presenter swaps the category and starts over: game and grade are kept, while page 3
// becomes 1 and the keyword "cat" is dropped. Assignments keep their category.
TEST_F(ResourceListScreenPresenterTest, OfflineEveryCategoryButAssignmentsListsTheDevice) {
    network.online = false;
    auto presenter = Make();
    SearchFilter mine = AllOf(GameID::quizmore);
    // The keyword and page are set to values that differ from the expected ones, so the checks
    // show a reset and not a default that was there already.
    mine.setSearchBy(SearchFilterBy::searchMyResources);
    mine.keyword = "cat";
    mine.page = 3;
    presenter.DoFilter(mine);
    EXPECT_EQ(service.calls.back().filter.searchBy(), SearchFilterBy::searchOfflineResources);
    EXPECT_EQ(service.calls.back().filter.gameID, GameID::quizmore);
    EXPECT_EQ(service.calls.back().filter.gradeId, 9);
    EXPECT_EQ(service.calls.back().filter.page, 1);
    EXPECT_EQ(service.calls.back().filter.keyword, "");
    SearchFilter assigned = AllOf(GameID::quizmore);
    assigned.setSearchBy(SearchFilterBy::searchMyAssignments);
    presenter.DoFilter(assigned);
    EXPECT_EQ(service.calls.back().filter.searchBy(), SearchFilterBy::searchMyAssignments);
}

// The history entry wins over the saved game and grade, and these are then set from it. Page 4
// goes back to 1 because a reopened list starts empty and would otherwise miss the first three
// pages.
TEST_F(ResourceListScreenPresenterTest, TheWayBackFromAGameQueriesPageOneAndReopensTheDetail) {
    auto data = std::make_shared<ResourceListData>();
    data->filter = AllOf(GameID::noosle);
    data->filter.page = 4;
    data->filter.keyword = "cat";
    Resource opened;
    opened.id = 77;
    data->openedResource = opened;
    history.SetScreenData(ResourceListData::kKey, data);
    auto presenter = Make();
    presenter.OnOpen();
    ASSERT_EQ(service.calls.size(), 1u);
    EXPECT_EQ(service.calls[0].filter.page, 1);
    // Unlike an offline switch, the way back keeps the keyword, so the user finds the same search
    // again.
    EXPECT_EQ(service.calls[0].filter.keyword, "cat");
    EXPECT_EQ(service.calls[0].filter.gameID, GameID::noosle);
    // No reply has been given yet: the detail opens from the kept record without waiting for the
    // service.
    EXPECT_EQ(view.opened, std::vector<int>{77});
    // If the entry stayed, a later open would bring the detail back after the user had closed it.
    EXPECT_EQ(history.GetScreenData(ResourceListData::kKey), nullptr) << "the entry is read once";
    EXPECT_EQ(persistance.game, GameID::noosle);
    EXPECT_EQ(persistance.grade, 9);
}

// After a game the detail reopens on the record kept from before it; the list's first reply
// brings the resource as the service has it now, and nothing later touches the detail.
TEST_F(ResourceListScreenPresenterTest, TheFirstReplyAfterAGameRefreshesTheReopenedDetail) {
    struct Case {
        const char* name;
        SearchFilterBy by;
        bool online;
        // Says whether the record kept from before the game was an assignment; that decides what
        // its absence from the reply means.
        bool keptIsAssignment;
        std::vector<Resource> reply;
        bool refreshed;
        // Compared when a refresh is expected. The kept record has 0 views, so 9 or 2 must come
        // from the reply and 0 from the kept record.
        std::uint32_t views;
        bool completed;
    };
    // The assignment's id goes into sparkID, separate from the resource's own id, because one
    // resource can be given as several assignments.
    auto record = [](int id, std::uint32_t views, bool assignment, int assignmentId, bool completed) {
        Resource r;
        r.id = id;
        r.views = views;
        r.isAssignment = assignment;
        r.sparkID = assignmentId;
        r.completed = completed;
        return r;
    };
    // An open assignment is matched by sparkID as well as id. In the case with 32 against the kept
    // 31, resource 77 is listed but the kept assignment is not, so the kept record is refreshed as
    // completed with its 0 views. An online reply without the assignment means done; offline, or
    // for a record that is no assignment, absence proves nothing.
    const Case cases[] = {
        {"listed anew", SearchFilterBy::searchAllResources, true, false,
         {record(5, 1, false, 0, false), record(77, 9, false, 0, false)}, true, 9, false},
        {"no longer listed", SearchFilterBy::searchAllResources, true, false, {record(5, 1, false, 0, false)}, false, 0, false},
        {"assignment still open", SearchFilterBy::searchMyAssignments, true, true, {record(77, 2, true, 31, false)}, true, 2, false},
        {"another assignment of it", SearchFilterBy::searchMyAssignments, true, true, {record(77, 2, true, 32, false)}, true, 0, true},
        {"assignment done", SearchFilterBy::searchMyAssignments, true, true, {}, true, 0, true},
        {"assignments offline", SearchFilterBy::searchMyAssignments, false, true, {}, false, 0, false},
        {"not an assignment", SearchFilterBy::searchMyAssignments, true, false, {}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.calls.clear();
        // The view is shared by the cases too, and a refresh left from the case before would count
        // in this one.
        view.refreshed.clear();
        network.online = c.online;
        auto data = std::make_shared<ResourceListData>();
        data->filter = AllOf(GameID::quizmore);
        data->filter.setSearchBy(c.by);
        // The kept record starts as not completed with 0 views, so both a newer count and a change
        // to completed can be told from it.
        data->openedResource = record(77, 0, c.keptIsAssignment, c.keptIsAssignment ? 31 : 0, false);
        history.SetScreenData(ResourceListData::kKey, data);
        auto presenter = Make();
        presenter.OnOpen();
        ASSERT_EQ(service.calls.size(), 1u);
        EXPECT_TRUE(view.refreshed.empty()) << "not before the reply";
        ResourceList list;
        list.resources = c.reply;
        service.Answer(list);
        // A fatal check, because the lines below read the first element, which does not exist if
        // no refresh came.
        ASSERT_EQ(view.refreshed.size(), c.refreshed ? 1u : 0u);
        if (c.refreshed) {
            EXPECT_EQ(view.refreshed[0].id, 77);
            EXPECT_EQ(view.refreshed[0].views, c.views);
            EXPECT_EQ(view.refreshed[0].completed, c.completed);
            EXPECT_EQ(view.refreshed[0].isAssignment, c.keptIsAssignment);
        }
        // Later replies leave the detail to the user.
        presenter.Refresh();
        service.Answer(list);
        // The same list is sent again, so it still holds what caused the first refresh; the
        // unchanged count shows that the refresh is spent after one reply.
        EXPECT_EQ(view.refreshed.size(), c.refreshed ? 1u : 0u);
    }
}

// A first reply that fails leaves the reopened detail as it was, also after a later reply.
TEST_F(ResourceListScreenPresenterTest, AFailedReplyAfterAGameLeavesTheReopenedDetail) {
    auto data = std::make_shared<ResourceListData>();
    data->filter = AllOf(GameID::quizmore);
    Resource opened;
    opened.id = 77;
    data->openedResource = opened;
    history.SetScreenData(ResourceListData::kKey, data);
    auto presenter = Make();
    presenter.OnOpen();
    service.Fail();
    EXPECT_EQ(view.errors, std::vector<std::string>{"Error loading list"});
    presenter.Refresh();
    // Changed after the record went into the history entry, so a refresh with this reply would
    // carry news and could not be mistaken for the kept state.
    opened.views = 4;
    ResourceList list;
    list.resources = {opened};
    service.Answer(list);
    EXPECT_TRUE(view.refreshed.empty());
}

// An open without a reopened detail never refreshes one.
TEST_F(ResourceListScreenPresenterTest, AListWithoutAReopenedDetailRefreshesNone) {
    auto data = std::make_shared<ResourceListData>();
    data->filter = AllOf(GameID::quizmore);
    history.SetScreenData(ResourceListData::kKey, data);
    auto presenter = Make();
    presenter.OnOpen();
    // Starting at 77 puts the id that other tests reopen into the reply.
    service.Answer(Page(3, 77));
    EXPECT_TRUE(view.opened.empty());
    EXPECT_TRUE(view.refreshed.empty());
}

}  // namespace
