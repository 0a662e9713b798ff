#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "service/crypto.h"
#include "service/database.h"
#include "service/schema.h"
#include "service/store_connection.h"
#include "service/view_count_queue.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

namespace fs = std::filesystem;

// A store file with two resources, and a queue that counts their views into it.
class ViewCountQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = fs::temp_directory_path() / ("zeltor-view-queue-" + RandomToken(12) + ".db");
        Database db(path.string());
        CreateSchema(db);
        db.Run("INSERT INTO users(username, password_hash, grp, created_at, updated_at) VALUES ('ana', 'x', 'Teacher', "
               "'', '')");
        const int64_t owner = db.QueryInt("SELECT id FROM users WHERE username = 'ana'").value_or(0);
        for (const char* title : {"Sums", "Words"}) {
            db.Run("INSERT INTO resources(owner_id, title, game, views, created_at, updated_at) VALUES (?, ?, 1, 3, '', '')",
                   owner, std::string(title));
        }
        sums = db.QueryInt("SELECT id FROM resources WHERE title = 'Sums'").value_or(0);
        words = db.QueryInt("SELECT id FROM resources WHERE title = 'Words'").value_or(0);
    }
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
    }

    // One view, the store's figure read as the service reads it.
    int64_t View(ViewCountQueue& queue, int64_t id) const {
        return queue.Count(id, [this, id] { return Stored(id); });
    }
    // A queue whose own thread writes only every `interval`.
    std::unique_ptr<ViewCountQueue> Queue(std::chrono::milliseconds interval = std::chrono::hours(1)) const {
        return std::make_unique<ViewCountQueue>(std::make_unique<StoreConnection>(path.string(), "", 3600, 7200), interval);
    }
    int64_t Stored(int64_t id) const {
        Database db(path.string());
        return db.QueryInt("SELECT views FROM resources WHERE id = ?", id).value_or(-1);
    }

    fs::path path;
    int64_t sums = 0, words = 0;
};

TEST_F(ViewCountQueueTest, ViewsAreHeldInMemoryUntilWrittenTogether) {
    auto queue = Queue();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(View(*queue, sums), 4 + i) << "each view shows itself";
    EXPECT_EQ(View(*queue, words), 4);
    EXPECT_EQ(queue->Unwritten(sums), 5);
    EXPECT_EQ(queue->Unwritten(words), 1);
    EXPECT_EQ(Stored(sums), 3) << "a view is no write";
    queue->Flush();
    EXPECT_EQ(Stored(sums), 8);
    EXPECT_EQ(Stored(words), 4);
    EXPECT_EQ(queue->Unwritten(sums), 0);
    EXPECT_EQ(View(*queue, sums), 9) << "the views shown go on from the written ones";
    queue->Flush();
    queue->Flush();
    EXPECT_EQ(Stored(sums), 9) << "nothing is written twice";
}

// Views counted on many threads at once, the queue then stopped cleanly before its own
// thread ever wrote: every view is in the store.
TEST_F(ViewCountQueueTest, NoViewIsLostWhenTheQueueStopsCleanly) {
    constexpr int kThreads = 8, kEach = 500;
    auto queue = Queue();
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) View(*queue, t % 2 == 0 ? sums : words);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Stored(sums), 3);
    queue.reset();
    EXPECT_EQ(Stored(sums), 3 + kThreads / 2 * kEach);
    EXPECT_EQ(Stored(words), 3 + kThreads / 2 * kEach);
}

// The queue's own thread writes what is counted without being asked.
TEST_F(ViewCountQueueTest, CountsReachTheStoreOnTheirOwn) {
    auto queue = Queue(std::chrono::milliseconds(5));
    View(*queue, words);
    View(*queue, words);
    // The thread's write is waited for by asking the store, with a generous ceiling.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Stored(words) != 5 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    EXPECT_EQ(Stored(words), 5);
    EXPECT_EQ(queue->Unwritten(words), 0);
}

// Through the web API: each read shows its own view at once, and the views of reads on
// many connections are all stored once the service stops.
class ResourceViewsTest : public ServiceTest {};

TEST_F(ResourceViewsTest, EveryReadIsCountedAndShownAtOnce) {
    const Headers teacher = As("teacher");
    const Reply list = client->PostForm("api/get_resources/", {{"app_name", "quizmore"}}, teacher);
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_FALSE(list.Json()["Resources"].empty());
    const std::string id = std::to_string(list.Json()["Resources"][0]["id"].get<int64_t>());
    int64_t shown = -1;
    for (int i = 0; i < 5; ++i) {
        const Reply r = client->Get("api/resources_info/" + id + "/", teacher);
        ASSERT_EQ(r.status, 200) << r.body;
        const int64_t views = r.Json()["views"].get<int64_t>();
        if (shown >= 0) {
            EXPECT_EQ(views, shown + 1) << "read " << i;
        }
        shown = views;
    }
    constexpr int kThreads = 6, kEach = 20;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            TestClient own(server->port());
            for (int i = 0; i < kEach; ++i) EXPECT_EQ(own.Get("api/resources_info/" + id + "/", teacher).status, 200);
        });
    }
    for (auto& thread : threads) thread.join();
    const Reply last = client->Get("api/resources_info/" + id + "/", teacher);
    EXPECT_EQ(last.Json()["views"].get<int64_t>(), shown + kThreads * kEach + 1);
}

}  // namespace
}  // namespace zeltor::service::testing
