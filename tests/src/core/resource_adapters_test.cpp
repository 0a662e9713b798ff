// The screen UI's resource lists and resource actions through the registry's adapters,
// against the stand-in service and a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/reachability.h"
#include "service/database.h"
#include "src/core/app.h"
#include "src/core/app_settings.h"
#include "src/core/resource_service_adapter.h"
#include "src/core/resources_service_adapter.h"
#include "src/data/error_info.h"
#include "src/data/persistence.h"
#include "src/data/screen_reflection.h"
#include "src/data/screen_user.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvoGames::Core::Resource;
using ZeltorKorvoGames::Core::ResourceList;
using ZeltorKorvoGames::UI::Screens::GameID;
using ZeltorKorvoGames::UI::Screens::SearchFilter;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

// The category is set before the page because setSearchBy returns to page 1 when the category
// changes. With the order reversed, a query asked for page 4 could go out as page 1.
SearchFilter Query(SearchFilterBy by, GameID game, int page = 1) {
    SearchFilter query;
    query.setSearchBy(by);
    query.gameID = game;
    query.page = page;
    query.gradeId = -1;
    return query;
}

// The form a query sends, as field=value lines.
std::string Body(const SearchFilter& query) {
    // Comparing the whole form as text shows a difference in any field, not only in those a test
    // thinks to name. The form is kept in a local so that it outlives the loop over its fields.
    std::string out;
    const ZeltorKorvo::Web::PostData form = ResourcesServiceAdapter::ToOldFilter(query).GetPostData("en");
    for (const auto& [name, value] : form.fields()) {
        out += name + "=" + value + "\n";
    }
    return out;
}

class ResourceAdaptersTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // A fatal failure here keeps the test body from running, so Lists and Actions may dereference
    // the adapters without checking them again.
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_NE(App::reference, nullptr);
        ASSERT_TRUE(App::reference->resourcesService);
        ASSERT_TRUE(App::reference->resourceService);
    }
    // Reachability is static state shared by the tests in this process. Resetting it here also
    // covers a test that a failed assertion ended while the network was switched off.
    void TearDown() override { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    ZeltorKorvoGames::Core::Models::IResourcesService& Lists() { return *App::reference->resourcesService; }
    IResourceService& Actions() { return *App::reference->resourceService; }

    // Runs one query and waits for its answer.
    bool Ask(const SearchFilter& query) {
        // Emptied first, so that one entry afterwards means one answer to this query and none left
        // from the last.
        lists.clear();
        failures.clear();
        Lists().QueryServer(query, [this](const ResourceList& l) { lists.push_back(l); },
                            [this](const ErrorInfo& e) { failures.push_back(e); });
        // A failure ends the wait as well as a list does, so true means only that an answer came;
        // the caller checks which of the two holds it.
        return WaitFor([this] { return !lists.empty() || !failures.empty(); });
    }

    // Writes a spark straight into the service's database, from the seeded teacher to the seeded
    // student through the first seeded class. The app learns of it only when it next asks for
    // assignments.
    void AddSparkFor(int game) {
        const auto& seed = server.seeded();
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& db, zeltor::service::MediaStore&) {
            db.Run("INSERT INTO assignments(assigner_id, class_id, is_spark, assignment_type, game, title, message, "
                   "due_date, created_at) VALUES (?, ?, 1, 15, ?, 'Make a sums game', 'Ten sums', '2030/07/15', 0)",
                   seed.teacherId, seed.classIds.at(0), game);
            // LastInsertId is read after the assignment is inserted and before any other insert,
            // so it names that assignment. This row is what ties the spark to the student.
            db.Run("INSERT INTO assignment_students(assignment_id, student_id) VALUES (?, ?)", db.LastInsertId(),
                   seed.studentId);
        });
    }

    // Makes the service refuse one matching request with the given status; times is 1, so a later
    // request to the same path is not affected by the rule. The text in the body lets a test
    // recognise the refusal in the error it receives.
    void Fault(const char* path, int status) {
        zeltor::service::FaultRule rule;
        rule.path = path;
        rule.status = status;
        rule.body = "{\"detail\":\"refused by test\"}";
        rule.times = 1;
        server.faults().Add(rule);
    }

    // Both hold the answers to the latest Ask only. They are members, so the callbacks that
    // capture this can still write to them after Ask has returned.
    std::vector<ResourceList> lists;
    std::vector<ErrorInfo> failures;
};

TEST_F(ResourceAdaptersTest, EachCategoryMapsOntoTheWindowUIsSearch) {
    struct Case {
        SearchFilterBy by;
        bool offline, assignments, mine, favorites, reviews;
    };
    // At most one flag is set in any row. Reviews and sparks set none, and neither does 42, which
    // stands for a value with no category of its own, so all three look like a search of
    // everything.
    for (const Case& c : {Case{SearchFilterBy::searchOfflineResources, true, false, false, false, false},
                          Case{SearchFilterBy::searchAllResources, false, false, false, false, false},
                          Case{SearchFilterBy::searchMyAssignments, false, true, false, false, false},
                          Case{SearchFilterBy::searchMyResources, false, false, true, false, false},
                          Case{SearchFilterBy::searchMyReviews, false, false, false, false, false},
                          Case{SearchFilterBy::searchMyFavorites, false, false, false, true, false},
                          Case{SearchFilterBy::searchMySpark, false, false, false, false, false},
                          Case{static_cast<SearchFilterBy>(42), false, false, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.by));
        // Page, keyword and grade are given distinct values so that a mix-up between fields in the
        // conversion would show.
        SearchFilter query = Query(c.by, GameID::noosle, 3);
        query.keyword = "cat";
        query.gradeId = 9;
        const ZeltorKorvo::SearchFilter old = ResourcesServiceAdapter::ToOldFilter(query);
        EXPECT_EQ(old.getOfflineResources, c.offline);
        EXPECT_EQ(old.searchMyAssignments, c.assignments);
        EXPECT_EQ(old.searchMyresources, c.mine);
        EXPECT_EQ(old.searchMyFavorites, c.favorites);
        EXPECT_EQ(old.searchMyReviews, c.reviews);
        EXPECT_EQ(old.appName, "noosle");
        EXPECT_EQ(old.pageNumber, 3);
        EXPECT_EQ(old.keyword, "cat");
        EXPECT_EQ(old.gradeId, 9);
        EXPECT_EQ(old.resourcesPerPage, 8);
    }
    // Reviews search as everything does; no game is "printable".
    EXPECT_EQ(Body(Query(SearchFilterBy::searchMyReviews, GameID::quizmore)),
              Body(Query(SearchFilterBy::searchAllResources, GameID::quizmore)));
    EXPECT_EQ(ResourcesServiceAdapter::ToOldFilter(Query(SearchFilterBy::searchAllResources, GameID::noGame)).appName,
              "printable");
    // A new category starts again on page 1; the same one keeps the page.
    SearchFilter paged = Query(SearchFilterBy::searchAllResources, GameID::quizmore, 4);
    // Setting the category that is already set must leave page 4 alone; only the change to
    // favorites below resets it.
    paged.setSearchBy(SearchFilterBy::searchAllResources);
    EXPECT_EQ(paged.page, 4);
    paged.setSearchBy(SearchFilterBy::searchMyFavorites);
    EXPECT_EQ(paged.page, 1);
}

TEST_F(ResourceAdaptersTest, TheServicesSearchComesBackAsScreenRecordsOfTheQueriedGame) {
    ASSERT_TRUE(SignIn("teacher"));
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchAllResources, GameID::quizmore)));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_FALSE(lists[0].resources.empty());
    for (const Resource& r : lists[0].resources) {
        EXPECT_EQ(r.gameID, GameID::quizmore);
        EXPECT_GT(r.id, 0);
    }
    // Offline, a search gives an empty list at once and sends nothing.
    const int searches = RequestsTo("api/get_resources/");
    // Set after the request count is taken, so the comparison below covers just the offline query.
    ZeltorLib::WebAPI().isOffline = true;
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchAllResources, GameID::quizmore)));
    EXPECT_TRUE(lists[0].resources.empty());
    EXPECT_EQ(RequestsTo("api/get_resources/"), searches);
}

TEST_F(ResourceAdaptersTest, AReplyToAnOlderQueryIsDropped) {
    ASSERT_TRUE(SignIn("teacher"));
    // Counts answers to the first query, which must stay at zero even though the service is asked.
    int older = 0;
    // Sent without waiting, so it is still unanswered when the query for the other game follows
    // it.
    Lists().QueryServer(Query(SearchFilterBy::searchAllResources, GameID::quizmore), [&](const ResourceList&) { ++older; },
                        {});
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchAllResources, GameID::noosle)));
    // Gives a late reply to the first query time to arrive; without these frames a count of zero
    // would prove little.
    Settle(60);
    EXPECT_EQ(older, 0);
    ASSERT_EQ(lists.size(), 1u);
    for (const Resource& r : lists[0].resources) EXPECT_EQ(r.gameID, GameID::noosle);
    // Both were asked of the service; only the newer one was shown.
    EXPECT_EQ(RequestsTo("api/get_resources/"), 2);
}

TEST_F(ResourceAdaptersTest, AFailedSearchReportsTheRequestsTexts) {
    ASSERT_TRUE(SignIn("teacher"));
    Fault("api/get_resources/", 500);
    // Registered before the search, because the error is logged while the request fails.
    h.ExpectLog(engine::LogLevel::Error, "500");
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchAllResources, GameID::quizmore)));
    ASSERT_EQ(failures.size(), 1u);
    // The status ends up in error and the service's own text in message, so the two are checked
    // apart.
    EXPECT_NE(failures[0].error.find("500"), std::string::npos);
    EXPECT_NE(failures[0].message.find("refused by test"), std::string::npos);
}

TEST_F(ResourceAdaptersTest, AssignmentsAreKeptForOfflineUseSparksOnly) {
    ASSERT_TRUE(SignIn("student"));
    // The picker's own assignment counts are in before this test counts requests.
    ASSERT_TRUE(WaitForQuiet());
    // Game 3 is the number behind GameID::quizmore, so the spark belongs to the game queried
    // below.
    AddSparkFor(3);
    App::reference->persistance->SaveGame(GameID::quizmore);
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchMyAssignments, GameID::quizmore)));
    ASSERT_EQ(lists.size(), 1u);
    int sparks = 0;
    int assignments = 0;
    for (const Resource& r : lists[0].resources) {
        sparks += r.isSparkAssignment ? 1 : 0;
        assignments += r.isAssignment ? 1 : 0;
        // Each record carries exactly one of the two flags, so a spark is not counted as an
        // ordinary assignment too.
        EXPECT_NE(r.isSparkAssignment, r.isAssignment);
        EXPECT_EQ(r.gameID, GameID::quizmore);
        EXPECT_GT(r.sparkID, 0);
    }
    EXPECT_EQ(sparks, 1);
    EXPECT_GE(assignments, 1);
    const auto spark = std::find_if(lists[0].resources.begin(), lists[0].resources.end(),
                                    [](const Resource& r) { return r.isSparkAssignment; });
    EXPECT_EQ(spark->title, "Make a sums game");
    EXPECT_TRUE(spark->imageURL.empty());

    // The file name is built from the user and the game, so each pair has its own kept list.
    const std::string file = Storage::LocalStorage::JsonPath() + "/" +
                             ResourcesServiceAdapter::GetSparksAssignmentFileName(
                                 App::reference->persistance->GetUser().userID, static_cast<int>(GameID::quizmore));
    ASSERT_TRUE(std::filesystem::exists(file)) << file;

    // The network goes only after the online query has written the file that the next query reads.
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    const int asked = RequestsTo("api/v2/assignment_list/");
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchMyAssignments, GameID::quizmore)));
    ASSERT_EQ(lists.size(), 1u);
    // Online there were at least two records, one spark and one or more assignments. One record
    // here shows that only the spark was kept.
    ASSERT_EQ(lists[0].resources.size(), 1u);
    EXPECT_TRUE(lists[0].resources[0].isSparkAssignment);
    // An unchanged count shows that the list came from the file and not from the service.
    EXPECT_EQ(RequestsTo("api/v2/assignment_list/"), asked);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "RESOURCE_AUDIO: 1"));

    // Without a kept file the offline list is empty.
    std::filesystem::remove(file);
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchMyAssignments, GameID::quizmore)));
    EXPECT_TRUE(lists[0].resources.empty());
}

TEST_F(ResourceAdaptersTest, DownloadPlayFromTheDeviceAndDeleteLocallyRemovesEverything) {
    ASSERT_TRUE(SignIn("teacher"));
    const int id = static_cast<int>(server.seeded().resourcesByGame.at(3).front());
    int downloaded = 0;
    std::vector<ErrorInfo> failed;
    Actions().DownloadGame(id, [&] { ++downloaded; }, [&](const ErrorInfo& e) { failed.push_back(e); });
    // Either outcome ends the wait, so a failed download is reported by the next check instead of
    // running out the frames.
    ASSERT_TRUE(WaitFor([&] { return downloaded + failed.size() > 0; }));
    ASSERT_EQ(downloaded, 1);
    const auto stored = ZeltorLib::localStorage().GetLocalResource(id);
    ASSERT_TRUE(stored.has_value());
    // The media names are taken while the record is still stored, since the deletion below removes
    // the record that lists them.
    const std::vector<std::string> media = Storage::LocalStorage::MediaFiles(*stored);

    // The device's list holds it; page 2 of that list is empty.
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchOfflineResources, GameID::quizmore)));
    ASSERT_EQ(lists[0].resources.size(), 1u);
    Resource local = lists[0].resources[0];
    EXPECT_EQ(local.id, id);
    // A status other than Server marks the record as the device's own copy.
    EXPECT_NE(local.creationStatus, ZeltorKorvoGames::Core::ResourceCreationStatus::Server);
    // One record fits on the first page, so the second has nothing to show.
    ASSERT_TRUE(Ask(Query(SearchFilterBy::searchOfflineResources, GameID::quizmore, 2)));
    EXPECT_TRUE(lists[0].resources.empty());

    // Playing it: the game is chosen and the game reads the device's copy.
    Actions().OnPlay(local);
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, 3u);
    EXPECT_TRUE(ZeltorLib::Store().GetLoadResourceAsOffline());
    // The chosen game and the offline flag are set within OnPlay, but the record may take some
    // frames to load, hence the wait.
    ASSERT_TRUE(WaitFor([id] { return ZeltorLib::Store().resource.id == id; }));

    // Deleting the screen record, which carries no media names, still removes every file
    // of the stored record.
    Resource bare;
    bare.id = id;
    int deleted = 0;
    Actions().DeleteLocal(bare, [&] { ++deleted; }, {});
    // Checked with no wait in between, so DeleteLocal has to call back before it returns.
    EXPECT_EQ(deleted, 1);
    h.StepFrame();
    EXPECT_FALSE(std::filesystem::exists(Storage::LocalStorage::ResourceFile(id)));
    for (const std::string& file : media) EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

TEST_F(ResourceAdaptersTest, AFailedDownloadHighFiveOrDeleteReachesTheCaller) {
    ASSERT_TRUE(SignIn("teacher"));
    const int id = static_cast<int>(server.seeded().resourcesByGame.at(3).front());
    h.ExpectLog(engine::LogLevel::Error, "500");

    // A download asks for the resource's info, so refusing that request is enough to make it fail.
    Fault("api/resources_info/*", 500);
    std::vector<ErrorInfo> failed;
    // The success callbacks in this test record a failure, so an action that reports both done and
    // failed does not pass.
    Actions().DownloadGame(id, [] { ADD_FAILURE() << "download reported done"; },
                           [&](const ErrorInfo& e) { failed.push_back(e); });
    ASSERT_TRUE(WaitFor([&] { return !failed.empty(); }));
    EXPECT_FALSE(failed[0].error.empty());

    Fault("api/hifive/*", 500);
    int hi5Failed = 0;
    // The failure callback of Hi5 carries no error details, so a counter is all there is to check.
    Actions().Hi5(id, [] { ADD_FAILURE() << "high five reported done"; }, [&] { ++hi5Failed; });
    ASSERT_TRUE(WaitFor([&] { return hi5Failed > 0; }));

    Fault("api/delete_resource/*", 500);
    // The download's error is still in the list; left there, it would end the next wait at once
    // and be checked in place of the delete's error.
    failed.clear();
    Actions().Delete(id, [] { ADD_FAILURE() << "delete reported done"; }, [&](const ErrorInfo& e) { failed.push_back(e); });
    ASSERT_TRUE(WaitFor([&] { return !failed.empty(); }));
    EXPECT_NE(failed[0].error.find("500"), std::string::npos);
    EXPECT_NE(failed[0].message.find("refused by test"), std::string::npos);
}

TEST_F(ResourceAdaptersTest, AnUploadOfflineFailsAndClosesItsWait) {
    ASSERT_TRUE(SignIn("teacher"));
    ZeltorLib::WebAPI().forceOffline = true;
    Resource mine;
    mine.id = 9999;
    std::vector<ErrorInfo> failed;
    Actions().UploadGame(mine, [] { ADD_FAILURE() << "upload reported done"; },
                         [&](const ErrorInfo& e) { failed.push_back(e); });
    // The failure may come some frames after the call, so it is waited for and not checked at
    // once.
    ASSERT_TRUE(WaitFor([&] { return !failed.empty(); }));
    EXPECT_FALSE(failed[0].error.empty());
    // Undoes the switch made at the start of the test, once the failure has been seen.
    ZeltorLib::WebAPI().forceOffline = false;
}

TEST_F(ResourceAdaptersTest, ReflectionsDetailsAndTheReviewList) {
    ASSERT_TRUE(SignIn("teacher"));
    const int quiz = static_cast<int>(server.seeded().resourcesByGame.at(3).front());
    // The optional tells an answer with an empty list from no answer yet, which an empty vector
    // alone could not.
    std::optional<std::vector<ZeltorKorvoGames::Core::Models::Reflection>> reflections;
    Actions().GetReflections(quiz, [&](const auto& list) { reflections = list; }, {});
    ASSERT_TRUE(WaitFor([&] { return reflections.has_value(); }));
    ASSERT_FALSE(reflections->empty());
    EXPECT_EQ(reflections->front().comment, "I liked the addition questions.");

    std::optional<Resource> details;
    Actions().GetResourceInfo(quiz, [&](const Resource& r) { details = r; }, {});
    ASSERT_TRUE(WaitFor([&] { return details.has_value(); }));
    EXPECT_EQ(details->id, quiz);
    // The details have to bring the questions along, not just the id that was asked for.
    EXPECT_FALSE(details->questions.empty());

    // Added after the successful request, so the same call with the same id now takes the error
    // path.
    Fault("api/resources_info/*", 404);
    h.ExpectLog(engine::LogLevel::Error, "404");
    std::optional<ErrorInfo> missing;
    Actions().GetResourceInfo(quiz, [](const Resource&) { ADD_FAILURE(); }, [&](const ErrorInfo& e) { missing = e; });
    ASSERT_TRUE(WaitFor([&] { return missing.has_value(); }));
    EXPECT_NE(missing->error.find("404"), std::string::npos);

    std::optional<std::map<int, ZeltorKorvo::Models::Resource>> review;
    Lists().GetGamesToReview([&](const auto& byId) { review = byId; }, {});
    ASSERT_TRUE(WaitFor([&] { return review.has_value(); }));
    // The map's key must be the id of the record it holds, since a caller looks a game up by that
    // id.
    for (const auto& [id, record] : *review) EXPECT_EQ(id, record.id);
}

}  // namespace
