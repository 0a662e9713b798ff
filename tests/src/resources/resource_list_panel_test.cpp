#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/json/record.h"
#include "service/database.h"
#include "src/classroom/assing_spark_card.h"
#include "src/storage/local_storage.h"
#include "src/ui/notification_popup.h"
#include "tests/src/resources/game_list_test_support.h"
#include "engine/json/record_io.h"

namespace {

using gamelisttest::GameListTest;
using ZeltorKorvo::AssingSparkCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using zeltor::service::Database;
using zeltor::service::MediaStore;

constexpr int kQuizmore = 3;

class ResourceListPanelTest : public GameListTest {
protected:
    std::string TitleOf(int64_t id) {
        std::string title;
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            title = db.QueryText("SELECT title FROM resources WHERE id = ?", id).value_or("");
        });
        return title;
    }

    // Public English resources of a game, newest first, as the search lists them.
    std::vector<std::string> PublicTitles(int game) {
        std::vector<std::string> out;
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            auto st = db.Prepare(
                "SELECT title FROM resources WHERE game = ? AND status = 4 AND language = 1 AND deleted = 0 ORDER BY "
                "id DESC");
            st.BindAll(game);
            while (st.Step()) out.push_back(st.Text(0));
        });
        return out;
    }

    void AddPublicResources(int game, int count) {
        zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
            for (int i = 0; i < count; ++i) {
                db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, "
                       "type, status, image, sound, views, created_at, updated_at) VALUES (?, ?, 'More', ?, 1, 7, 1, "
                       "'5', 4, '', '', 0, '2030-01-01', '2030-01-01')",
                       server.seeded().teacherId, "Extra " + std::to_string(i + 1), game);
            }
        });
    }

    ZeltorKorvo::Web::WebAPI& Api() { return *ZeltorLib::WebAPI; }

    void GoOffline() {
        Api().forceOffline = true;
        Api().isOffline = true;
    }
};

TEST_F(ResourceListPanelTest, EachFilterFlagListsItsSource) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const auto& quiz = server.seeded().resourcesByGame.at(kQuizmore);
    const int64_t favourite = quiz[0];  // high-fived and assigned by the seed
    const int64_t own = quiz[1];
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        db.Run("UPDATE resources SET owner_id = ?, status = 1 WHERE id = ?", server.seeded().studentId, own);
    });
    ZeltorKorvo::Models::Resource stored;
    stored.id = 990001;
    stored.game = kQuizmore;
    stored.title = "Stored on the device";
    stored.resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::downloaded;
    ASSERT_TRUE(ZeltorLib::localStorage->SaveResource(stored));
    ActivePanel();

    struct Case {
        const char* name;
        void (SearchFilter::*select)();
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {"all games", &SearchFilter::SearchByAllGames, PublicTitles(kQuizmore)},
        {"my games", &SearchFilter::SearchByMyGames, {TitleOf(own)}},
        {"favourites", &SearchFilter::SearchByFavorites, {TitleOf(favourite)}},
        {"assignments", &SearchFilter::SearchByMyAssignments, {TitleOf(favourite)}},
        {"review", &SearchFilter::SearchByReview, {TitleOf(own)}},
        {"stored", &SearchFilter::GetOfflineResources, {"Stored on the device"}},
    };
    ASSERT_EQ(cases[0].titles, std::vector<std::string>{TitleOf(favourite)});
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
    ASSERT_EQ(all.size(), 5u);
    auto* panel = ActivePanel();
    panel->numResourcesToLoad = 2;
    SearchFilter filter;
    filter.resourcesPerPage = 2;
    ASSERT_TRUE(Fetch(filter));
    EXPECT_EQ(Titles(), std::vector<std::string>(all.begin(), all.begin() + 2));
    EXPECT_EQ(panel->totalPageNumber, 3);

    panel->NextPage();
    ASSERT_TRUE(WaitFor([&] { return Cards().size() == 4u && !LoadingShown(); }));
    EXPECT_EQ(filter.pageNumber, 2);
    panel->NextPage();
    ASSERT_TRUE(WaitFor([&] { return Cards().size() == 5u && !LoadingShown(); }));
    EXPECT_EQ(Titles(), all);
    EXPECT_EQ(panel->currentPageNumber, 3);

    // On the last page nothing more is asked for.
    const int requests = RequestsTo("api/get_resources/");
    panel->NextPage();
    Settle();
    EXPECT_EQ(panel->currentPageNumber, 3);
    EXPECT_EQ(filter.pageNumber, 3);
    EXPECT_EQ(RequestsTo("api/get_resources/"), requests);
    EXPECT_EQ(Titles(), all);

    // A new search starts again from page 1.
    ASSERT_TRUE(Fetch(filter));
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
    const engine::Vector2 centre = ui.CenterOf(panel->gameObject());
    // A drag that ends inside the list moves no page.
    ui.Drag(centre, centre + engine::Vector2(-120.0f, 0.0f), 6);
    Settle(10);
    EXPECT_EQ(panel->currentPageNumber, 1);
    // A drag far past the right end, released there, brings page 2.
    ui.Drag(centre, centre + engine::Vector2(-1400.0f, 0.0f), 12);
    ASSERT_TRUE(WaitFor([&] { return Cards().size() == 4u && !LoadingShown(); }));
    EXPECT_EQ(panel->currentPageNumber, 2);
}

TEST_F(ResourceListPanelTest, AnAssignmentListIsNeverPaged) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    auto* panel = ActivePanel();
    SearchFilter filter;
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    panel->totalPageNumber = 3;
    const int requests = RequestsTo("assignment_list");
    panel->NextPage();
    Settle();
    EXPECT_EQ(panel->currentPageNumber, 2);
    EXPECT_EQ(RequestsTo("assignment_list"), requests);
    EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(ResourceListPanelTest, TheAssignmentsCacheIsKeptUnderTheGameOfItsList) {
    SignIn("student.mika", "reading2020");
    // The stored choice says Noosle while the list is Quizmore's (a choice restored
    // without being written back): the file must carry the list's game.
    SelectGame(2);
    ZeltorLib::AppSettings()->Set(kQuizmore, "quizmore");
    ASSERT_EQ(ZeltorLib::Persistence->LoadSelectedGameID(), 2);
    const int user = ZeltorLib::User->ID();
    const std::string quizFile = ZeltorKorvo::ResourceListPanel::SparksCachePath(user, kQuizmore);
    EXPECT_EQ(quizFile, DataPath("Json/" + std::to_string(user) + "_3_Sparks.json"));
    EXPECT_EQ(ZeltorKorvo::ResourceListPanel::CurrentSparksCachePath(), quizFile);
    ActivePanel();
    SearchFilter filter;
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    ASSERT_EQ(Cards().size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(quizFile));
    EXPECT_FALSE(std::filesystem::exists(ZeltorKorvo::ResourceListPanel::SparksCachePath(user, 2)));
    auto stored = engine::json::FromJson<ZeltorKorvo::Models::AssignmentListV2>(ReadFile(quizFile));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->results.size(), 1u);
    EXPECT_EQ(stored->results[0].resource.id, server.seeded().resourcesByGame.at(kQuizmore)[0]);

    // Offline the list comes from that file: a spark task and a count of 17 in it show
    // through the page count, a plain assignment is not listed offline.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReadFile(quizFile));
    json["count"] = 17;
    nlohmann::ordered_json spark = json["results"][0];
    spark["id"] = 777;
    spark["is_spark_assignment"] = true;
    json["results"].push_back(spark);
    { std::ofstream(quizFile, std::ios::binary) << json.dump(); }
    GoOffline();
    const int requests = RequestsTo("assignment_list");
    ASSERT_TRUE(Fetch(filter));
    EXPECT_EQ(RequestsTo("assignment_list"), requests);
    EXPECT_EQ(Panel()->totalPageNumber, 3);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Panel()->noGamesMessage->activeSelf());
    // The spark task is listed as a spark card.
    std::vector<int> sparkCards;
    for (auto* sparkCard : Panel()->listContainer->gameObject()->GetComponentsInChildren<AssingSparkCard>()) {
        sparkCards.push_back(sparkCard->resource.id);
    }
    EXPECT_EQ(sparkCards, std::vector<int>{777});
    // The list read is written back as it was read.
    auto rewritten = engine::json::FromJson<ZeltorKorvo::Models::AssignmentListV2>(ReadFile(quizFile));
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->count, 17);
    EXPECT_EQ(rewritten->results.size(), 2u);
}

TEST_F(ResourceListPanelTest, AnotherUsersOrGamesCacheIsNeverRead) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const int user = ZeltorLib::User->ID();
    const std::string list = R"({"count":9,"next":"","results":[{"id":5,"is_spark_assignment":true}]})";
    WriteFile(DataPath("Json/" + std::to_string(user + 1) + "_3_Sparks.json"), list);
    WriteFile(DataPath("Json/" + std::to_string(user) + "_2_Sparks.json"), list);
    auto* panel = ActivePanel();
    panel->totalPageNumber = 42;
    GoOffline();
    SearchFilter filter;
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(panel->totalPageNumber, 42);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(h.LogContains(engine::LogLevel::Info, "CARD ID: 5"));
    EXPECT_TRUE(panel->listContainer->gameObject()->GetComponentsInChildren<AssingSparkCard>(true).empty());
    EXPECT_FALSE(std::filesystem::exists(ZeltorKorvo::ResourceListPanel::SparksCachePath(user, kQuizmore)));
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
    h.ExpectLog(engine::LogLevel::Error, "500");
    SearchFilter filter;
    ASSERT_TRUE(Fetch(filter));
    engine::GameObject* popup = db().NotificationPopup.Get();
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text(),
              "Sorry, an error occurred.");
    EXPECT_TRUE(Cards().empty());
}

TEST_F(ResourceListPanelTest, TheReplyOfAnOlderQueryIsDropped) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const int64_t own = server.seeded().resourcesByGame.at(kQuizmore)[1];
    zeltor_test::WithServiceStore(server, [&](Database& db, MediaStore&) {
        db.Run("UPDATE resources SET owner_id = ?, status = 1 WHERE id = ?", server.seeded().studentId, own);
    });
    ActivePanel();
    zeltor::service::FaultRule hold;
    hold.path = "api/get_resources/";
    hold.hold = true;
    server.faults().Add(hold);
    SearchFilter filter;
    filter.appName = "quizmore";
    Panel()->FilterBy(filter);
    ASSERT_TRUE(WaitFor([&] { return server.faults().HeldCount("api/get_resources/") == 1; }));
    filter.SearchByReview();
    ASSERT_TRUE(Fetch(filter));
    ASSERT_EQ(Titles(), std::vector<std::string>{TitleOf(own)});
    server.faults().Release("api/get_resources/");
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
    filter.pageNumber = 3;
    panel->currentPageNumber = 3;
    ASSERT_FALSE(panel->ListIsEmpty());
    panel->RemoveLastFilter();
    EXPECT_TRUE(panel->ListIsEmpty());
    EXPECT_FALSE(filter.searchMyFavorites);
    EXPECT_EQ(filter.pageNumber, 1);
    EXPECT_EQ(panel->currentPageNumber, 1);
}

}  // namespace
