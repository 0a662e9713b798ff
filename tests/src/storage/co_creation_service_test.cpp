/*
 * Checks how a game made in the editor is saved: the header first, then the spark's assignment if
 * there is one, then the question changes. A test scripts the proxy's answers, fills the service's
 * header and question lists, starts a save and pumps frames until a callback arrives. It then
 * reads the proxy's recorded requests for what was sent and in which order. The service's own
 * fields show what is left to send: a full success empties them, while a failed question stays for
 * the next try together with the header it needs.
 */
#include "src/storage/co_creation_service.h"

#include <gtest/gtest.h>

#include "tests/src/storage/media_test_support.h"

namespace {

using ZeltorKorvo::Panels::CoCreationService;
using ZeltorKorvo::Web::QuestionData;

class CoCreationServiceTest : public storagetest::MediaTest {
protected:
    void SetUp() override {
        storagetest::MediaTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the lines below would use an api that may not have been made.
        if (HasFatalFailure()) return;
        SignIn();
        // Forgets the requests made by signing in, so that counts and positions in the tests begin
        // with the save itself.
        proxy.Clear();
        save = std::make_unique<CoCreationService>(*api);
        // Both callbacks write to one vector, which keeps the order: the front tells which loading
        // text came first, and a "hide" at the back that the indicator was closed at the end.
        save->showLoading = [this](const std::string& key) { loading.push_back(key); };
        save->hideLoading = [this] { loading.push_back("hide"); };
    }
    void TearDown() override {
        // The service was made on *api, so it has to go before the base class takes its objects
        // down.
        save.reset();
        storagetest::MediaTest::TearDown();
    }

    // An id of -1 makes a new question, sent to create_question; a positive id such as 2 goes to
    // edit_question/2/.
    static QuestionData Question(int id, const std::string& title) {
        QuestionData q;
        q.questionID = id;
        q.title = title;
        q.correctAnswers = {{{"text", "yes"}}};
        return q;
    }

    // Position of the first request whose target starts with the prefix, or the number of requests
    // if there is none. A missing request thus sorts behind all the others: without the spark's
    // request, the check that it comes before the questions would fail.
    std::size_t IndexOf(const std::string& prefix) const {
        const auto all = proxy.Requests();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].target.rfind(prefix, 0) == 0) return i;
        }
        return all.size();
    }

    std::unique_ptr<CoCreationService> save;
    std::vector<std::string> loading;
};

TEST_F(CoCreationServiceTest, WithoutAHeaderNothingIsSent) {
    int calls = 0;
    // Success and failure raise the same counter, so 0 means that neither callback ran. Without a
    // header a save ends silently.
    save->SaveGame([&](const auto&) { ++calls; }, [&](engine::net::WebRequest&) { ++calls; });
    save->SaveQuestions([&] { ++calls; });
    harness.StepFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(proxy.Count(), 0u);
    EXPECT_TRUE(loading.empty());
}

TEST_F(CoCreationServiceTest, ANewResourceWithASparkCompletesItBetweenHeaderAndQuestions) {
    proxy.Reply("api/create_resource/", 200, "{\"resource_id\": 500}");
    proxy.Reply("api/v2/complete_assignment/57/", 200, "{}");
    proxy.Reply("api/create_question/500/", 200, "{}");
    ZeltorKorvo::Web::GameData header;
    // -1 marks a resource the service does not know yet, so the header goes to create_resource.
    // The 500 in the answer is then used in the path of the questions and given to OnComplete.
    header.resourceID = -1;
    header.title = "New";
    save->gameData = header;
    save->sparkID = 57;
    save->questionsToSave = {Question(-1, "a"), Question(-1, "b"), Question(-1, "c")};
    std::vector<int> completed;
    int errors = 0;
    save->OnComplete = [&](std::int32_t id) { completed.push_back(id); };
    save->OnError = [&](const std::string&) { ++errors; };
    save->FullSaveGame();
    ASSERT_TRUE(Pump([&] { return !completed.empty(); }));
    // A few more frames after the first completion, so that a second one would show up as another
    // entry in completed.
    harness.StepFrames(3);
    EXPECT_EQ(completed, (std::vector<int>{500}));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(proxy.RequestsTo("api/create_question/500/").size(), 3u);
    EXPECT_LT(IndexOf("api/create_resource/"), IndexOf("api/v2/complete_assignment/57/"));
    EXPECT_LT(IndexOf("api/v2/complete_assignment/57/"), IndexOf("api/create_question/"));
    EXPECT_EQ(save->numberOfRequests, 0);
    EXPECT_FALSE(save->gameData);
    EXPECT_TRUE(save->questionsToSave.empty());
    EXPECT_EQ(loading.front(), "creating_game");
    EXPECT_EQ(loading.back(), "hide");
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "Complete Assignment V2 - sparkID: 57"));
}

TEST_F(CoCreationServiceTest, AFailedQuestionRequestIsReportedAndOnlyItIsSentAgain) {
    proxy.Reply("api/edit_resource/500/", 200, "{\"resource_id\": 500}");
    proxy.Reply("api/edit_question/1/", 200, "{}");
    // One of three question requests fails: the edit of 1 and the deletion of 3 succeed, and only
    // question 2 may remain afterwards.
    proxy.Reply("api/edit_question/2/", 500, "{}");
    proxy.Reply("api/delete_question/3", 200, "{}");
    ZeltorKorvo::Web::GameData header;
    header.resourceID = 500;
    save->gameData = header;
    save->questionsToSave = {Question(1, "a"), Question(2, "b")};
    save->questionsToDelete = {3};
    harness.ExpectLog(engine::LogLevel::Error, "500");
    harness.ExpectLog(engine::LogLevel::Warning, "Some question changes were not saved");
    int completed = 0;
    std::vector<std::string> errors;
    save->OnComplete = [&](std::int32_t) { ++completed; };
    save->OnError = [&](const std::string& error) { errors.push_back(error); };
    save->FullSaveGame();
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    harness.StepFrames(3);
    // Not a success: the caller hears of it once, and what did not arrive is kept.
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_TRUE(save->HasPendingQuestions());
    // The header is kept on purpose: SaveQuestions does nothing without one, so the second try
    // below depends on it.
    ASSERT_TRUE(save->gameData.has_value());
    EXPECT_EQ(save->gameData->resourceID, 500);
    ASSERT_EQ(save->questionsToSave.size(), 1u);
    EXPECT_EQ(save->questionsToSave[0].questionID, 2);
    EXPECT_TRUE(save->questionsToDelete.empty());
    EXPECT_EQ(proxy.RequestsTo("api/delete_question/3").size(), 1u);
    EXPECT_EQ(loading.front(), "saving_game_data");
    EXPECT_EQ(loading.back(), "hide");
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "CREATE QUESTIONS"));

    // The next try sends only the question that failed.
    proxy.Reply("api/edit_question/2/", 200, "{}");
    bool saved = false;
    save->SaveQuestions([&] { saved = true; }, [&](const std::string& error) { errors.push_back(error); });
    ASSERT_TRUE(Pump([&] { return saved; }));
    // Still the one error from the first try. The counts that follow show the same for the
    // requests: question 1 and the deletion stay at one, and question 2 reaches two.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(proxy.RequestsTo("api/edit_question/1/").size(), 1u);
    EXPECT_EQ(proxy.RequestsTo("api/edit_question/2/").size(), 2u);
    EXPECT_EQ(proxy.RequestsTo("api/delete_question/3").size(), 1u);
    EXPECT_FALSE(save->HasPendingQuestions());
    // With nothing pending any more, the header is released too, as after a full save.
    EXPECT_FALSE(save->gameData);
}

TEST_F(CoCreationServiceTest, EmptyListsFinishAtOnceAndAFailedHeaderSendsNoQuestion) {
    proxy.Reply("api/create_resource/", 200, "{\"resource_id\": 501}");
    ZeltorKorvo::Web::GameData header;
    header.resourceID = -1;
    save->gameData = header;
    std::vector<int> completed;
    save->OnComplete = [&](std::int32_t id) { completed.push_back(id); };
    // With both lists empty there is no question answer to wait for, so completion has to come
    // from the header's answer alone, with its id 501.
    save->FullSaveGame();
    ASSERT_TRUE(Pump([&] { return !completed.empty(); }));
    EXPECT_EQ(completed, (std::vector<int>{501}));

    // Replaces the earlier answer for the same path, so the second save fails at its header. The
    // header and a question are set again for it.
    proxy.Reply("api/create_resource/", 500, "{}");
    harness.ExpectLog(engine::LogLevel::Error, "500 Internal Server Error");
    save->gameData = header;
    save->questionsToSave = {Question(-1, "a")};
    std::vector<std::string> errors;
    save->OnError = [&](const std::string& e) { errors.push_back(e); };
    save->FullSaveGame();
    ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
    harness.StepFrames(3);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
    // IndexOf returns the number of requests when nothing matches, so equality here means that no
    // question was sent after the failed header.
    EXPECT_EQ(IndexOf("api/create_question/"), proxy.Count());
}

}  // namespace
