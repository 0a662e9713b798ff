// Confirmed assignment completions are kept until the service has them: sent at once,
// kept without a connection, sent again when the service is back, dropped when refused.

#include <gtest/gtest.h>

#include "src/web/assignment_completion_queue.h"
#include "tests/src/web/web_test_support.h"

namespace {

using engine::LogLevel;
using ZeltorKorvo::Web::AssignmentCompletionQueue;

// The proxy matches the target exactly, without a leading slash. The 7 at the end is the resource
// id that the tests pass as the second argument of Complete().
constexpr const char* kCompletion7 = "api/completed_assignment_notification/7";

class AssignmentCompletionQueueTest : public webtest::WebTest {
protected:
    void SetUp() override {
        webtest::WebTest::SetUp();
        // The base set-up has to run first, since the queue is built on the api it provides.
        queue = std::make_unique<AssignmentCompletionQueue>(*api);
        // The callback reads the member at each call, so it reports whatever user the fixture
        // holds at that moment.
        queue->currentUser = [this] { return currentUser; };
    }
    // The queue goes before the base tears down the api it was built on.
    void TearDown() override {
        queue.reset();
        webtest::WebTest::TearDown();
    }

    static std::string ClosedAddress() { return webtest::ClosedAddress(); }

    // Steps a few frames with real I/O in between, for what must not happen.
    void Settle() {
        // Twenty rounds with a wait of 5 ms give a wrong request or a wrong removal about 100 ms
        // to show itself. Pump() can't serve here, as there is no event to wait for.
        for (int i = 0; i < 20; ++i) {
            engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(5));
            harness.StepFrame();
        }
    }

    // Matches the first argument of most Complete() calls below; user 6 stands for somebody else.
    std::int32_t currentUser = 5;
    std::unique_ptr<AssignmentCompletionQueue> queue;
};

TEST_F(AssignmentCompletionQueueTest, KeptFromTheSendUntilTheServiceAnswers) {
    proxy.Reply(kCompletion7, 200, "{}");
    int sent = 0;
    int kept = 0;
    queue->Complete(5, 7, "We counted to ten", [&] { ++sent; }, [&] { ++kept; });
    // No frame has been stepped yet, so the entry must have been stored by Complete() itself and
    // not by the handling of a reply.
    ASSERT_EQ(queue->Kept().size(), 1u) << "kept before any reply";
    ASSERT_TRUE(Pump([&] { return sent > 0; }));
    EXPECT_EQ(kept, 0);
    EXPECT_TRUE(queue->Kept().empty());
    ASSERT_EQ(proxy.RequestsTo(kCompletion7).size(), 1u);
    // Looking for the first word alone keeps the check independent of how the form encodes the
    // space after it.
    EXPECT_NE(proxy.RequestsTo(kCompletion7)[0].body.find("reflection_text1=We"), std::string::npos);
}

TEST_F(AssignmentCompletionQueueTest, WithoutAConnectionItIsKeptOnDiskAndSentWhenTheServiceIsBack) {
    harness.ExpectLog(LogLevel::Error, "Cannot connect to destination host");
    const std::string online = api->url;
    // A closed address gives no answer at all, which is the case that keeps an entry; a refusal by
    // the service drops it.
    api->url = ClosedAddress();
    int sent = 0;
    int kept = 0;
    queue->Complete(5, 7, "Offline words", [&] { ++sent; }, [&] { ++kept; });
    ASSERT_TRUE(Pump([&] { return kept > 0; }));
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(api->isOffline);
    // Another user's completion, kept from before, belongs to that user's next session.
    queue->Complete(6, 8, "Not mine", {}, {});
    Settle();
    ASSERT_EQ(queue->Kept().size(), 2u);
    {
        // A separate Prefs object opened on the harness's data path shows that the words were
        // stored, not just held in the queue's memory.
        engine::Prefs stored(harness.dataPath());
        EXPECT_NE(stored.GetString(AssignmentCompletionQueue::kPrefsKey).find("Offline words"), std::string::npos);
    }

    // The service is back: the next answered request sends what this user kept.
    api->url = online;
    proxy.Reply(kCompletion7, 200, "{}");
    proxy.Reply("api/pages_read/", 200, R"({"pages_read":1})");
    // Any request would do: its answer is what sets the queue going, as the test does not call
    // SendKept() here.
    api->GetPagesRead([](const auto&) {});
    // Both conditions are needed. The proxy records a request before the queue has handled its
    // reply, so the request alone could be seen while two entries are still kept.
    ASSERT_TRUE(Pump([&] { return !proxy.RequestsTo(kCompletion7).empty() && queue->Kept().size() == 1; }));
    EXPECT_NE(proxy.RequestsTo(kCompletion7)[0].body.find("Offline"), std::string::npos);
    ASSERT_EQ(queue->Kept().size(), 1u);
    EXPECT_EQ(queue->Kept()[0].userId, 6);
    // The answer came during user 5's session, so user 6's entry must stay unsent.
    EXPECT_TRUE(proxy.RequestsTo("api/completed_assignment_notification/8").empty());

    // That user's next sign-in sends theirs.
    proxy.Reply("api/completed_assignment_notification/8", 200, "{}");
    // The user is passed in, so user 6's entry goes out although currentUser is still 5.
    queue->SendKept(6);
    ASSERT_TRUE(Pump([&] { return queue->Kept().empty(); }));
    EXPECT_EQ(proxy.RequestsTo("api/completed_assignment_notification/8").size(), 1u);
}

// The score of the game goes with its completion: kept with it offline and sent first, so
// the teacher never sees the completion with a score of 0.
TEST_F(AssignmentCompletionQueueTest, AKeptCompletionKeepsItsScoreAndSendsItFirst) {
    harness.ExpectLog(LogLevel::Error, "Cannot connect to destination host");
    const std::string online = api->url;
    api->url = ClosedAddress();
    ZeltorKorvo::Models::GeneralScore score;
    score.number_of_questions = 12;
    score.number_of_correct_answers = 11;
    score.score = 11;
    int sent = 0;
    int kept = 0;
    queue->Complete(5, 7, "Offline words", [&] { ++sent; }, [&] { ++kept; }, score);
    ASSERT_TRUE(Pump([&] { return kept > 0; }));
    EXPECT_EQ(kept, 1) << "one notice for the completion, however many of its requests went unanswered";
    {
        // A second queue on the same api has only the stored text to read from, so finding 11
        // correct of 12 here proves the score was saved with the entry.
        AssignmentCompletionQueue reread(*api);
        ASSERT_EQ(reread.Kept().size(), 1u);
        ASSERT_TRUE(reread.Kept()[0].score.has_value());
        EXPECT_EQ(reread.Kept()[0].score->score, 11);
        EXPECT_EQ(reread.Kept()[0].score->number_of_correct_answers, 11);
        EXPECT_EQ(reread.Kept()[0].score->number_of_questions, 12);
    }

    api->url = online;
    // This target ends with a slash and the completion's does not; with exact matching, either one
    // written differently would miss its canned reply.
    proxy.Reply("api/scores/7/", 200, R"({"result":"ok"})");
    proxy.Reply(kCompletion7, 200, "{}");
    queue->SendKept(5);
    // The entry stays until its sending is done, so once the list is empty both requests can be
    // counted.
    ASSERT_TRUE(Pump([&] { return queue->Kept().empty(); }));
    ASSERT_EQ(proxy.RequestsTo("api/scores/7/").size(), 1u);
    const std::string body = proxy.RequestsTo("api/scores/7/")[0].body;
    EXPECT_NE(body.find("number_of_questions=12"), std::string::npos) << body;
    EXPECT_NE(body.find("number_of_correct_answers=11"), std::string::npos) << body;
    EXPECT_NE(body.find("score=11"), std::string::npos) << body;
    ASSERT_EQ(proxy.RequestsTo(kCompletion7).size(), 1u);
    EXPECT_NE(proxy.RequestsTo(kCompletion7)[0].body.find("Offline"), std::string::npos);
    EXPECT_EQ(sent, 0) << "the game that waited for it is gone";
}

TEST_F(AssignmentCompletionQueueTest, ACompletionTheServiceRefusesIsNoLongerKept) {
    harness.ExpectLog(LogLevel::Error, "404 Not Found");
    harness.ExpectLog(LogLevel::Warning, "refused the completion of resource 7");
    // A 404 is an answer, unlike a failed connection, so sending again would not help and the
    // entry is dropped.
    proxy.Reply(kCompletion7, 404, R"({"detail":"Not found."})");
    int sent = 0;
    int kept = 0;
    queue->Complete(5, 7, "Thoughts", [&] { ++sent; }, [&] { ++kept; });
    ASSERT_TRUE(Pump([&] { return queue->Kept().empty(); }));
    // Both counters only go up, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(sent + kept, 0);
}

TEST_F(AssignmentCompletionQueueTest, ASecondCompletionOfTheSameResourceReplacesTheKeptOne) {
    harness.ExpectLog(LogLevel::Error, "Cannot connect to destination host");
    api->url = ClosedAddress();
    int kept = 0;
    queue->Complete(5, 7, "first", {}, [&] { ++kept; });
    // The first attempt must be reported as kept before the second starts, so that a stored entry
    // is there to be replaced.
    ASSERT_TRUE(Pump([&] { return kept == 1; }));
    queue->Complete(5, 7, "second", {}, [&] { ++kept; });
    ASSERT_TRUE(Pump([&] { return kept == 2; }));
    // User 5 and resource 7 are the same in both calls, so one entry remains and it holds the
    // newer words.
    ASSERT_EQ(queue->Kept().size(), 1u);
    EXPECT_EQ(queue->Kept()[0].reflection, "second");
}

}  // namespace
