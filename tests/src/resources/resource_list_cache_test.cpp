// The home window's cached assignment lists: kept per user and game, never read for another.

#include <gtest/gtest.h>

#include "src/classroom/assing_spark_card.h"
#include "src/resources/resource_window_services.h"
#include "src/storage/local_storage.h"
#include "tests/src/resources/assignment_list_texts.h"
#include "tests/src/resources/resource_list_panel_fixture.h"

namespace {

using ZeltorKorvo::AssingSparkCard;
using ZeltorKorvo::SearchFilter;
using ZeltorKorvo::ZeltorLib;
using resourcelisttest::kQuizmore;
using zeltor::service::Database;
using zeltor::service::MediaStore;
using resourcelisttest::ResourceListPanelTest;

TEST_F(ResourceListPanelTest, TheAssignmentsCacheIsKeptUnderTheGameOfItsList) {
    SignIn("student.mika", "reading2020");
    // The stored choice says Noosle while the list is Quizmore's (a choice restored
    // without being written back): the file must carry the list's game.
    SelectGame(2);
    ZeltorLib::AppSettings()->Set(kQuizmore, "quizmore");
    ASSERT_EQ(ZeltorLib::Store().LoadSelectedGameID(), 2);
    const int user = ZeltorLib::User().ID();
    const std::string quizFile = ZeltorKorvo::ResourceListPanel::SparksCachePath(user, kQuizmore);
    EXPECT_EQ(quizFile, DataPath("Json/" + std::to_string(user) + "_3_Sparks.json"));
    EXPECT_EQ(ZeltorKorvo::ResourceListPanel::CurrentSparksCachePath(ZeltorKorvo::ResourceWindowServices::FromHub()),
              quizFile);
    ActivePanel();
    SearchFilter filter;
    filter.SearchByMyAssignments();
    ASSERT_TRUE(Fetch(filter));
    ASSERT_EQ(Cards().size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(quizFile));
    EXPECT_FALSE(std::filesystem::exists(ZeltorKorvo::ResourceListPanel::SparksCachePath(user, 2)));
    auto stored = resourcelisttest::AssignmentListFromText(ReadFile(quizFile));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->results.size(), 1u);
    EXPECT_EQ(stored->results[0].resource.id, server.seeded().resourcesByGame.at(kQuizmore)[0]);

    // Offline the list comes from that file: a spark task and a count of 17 in it show
    // through the page count, a plain assignment is not listed offline.
    const std::string edited = resourcelisttest::WithSparkTaskCopy(ReadFile(quizFile), 17, 777);
    { std::ofstream(quizFile, std::ios::binary) << edited; }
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
    auto rewritten = resourcelisttest::AssignmentListFromText(ReadFile(quizFile));
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->count, 17);
    EXPECT_EQ(rewritten->results.size(), 2u);
}

TEST_F(ResourceListPanelTest, AnotherUsersOrGamesCacheIsNeverRead) {
    SignIn("student.mika", "reading2020");
    SelectGame(kQuizmore);
    const int user = ZeltorLib::User().ID();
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

}  // namespace
