/*
 * Checks that the service copes with overlapping work on one store. One test holds a write
 * transaction open through server->api() while HTTP reads must still be answered; the other lets
 * many clients write, read and sign in at once and then counts in the database what arrived.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "service/api_service.h"
#include "service/database.h"
#include "tests/service/service_fixture.h"

namespace zeltor::service::testing {
namespace {

using StoreConcurrencyTest = ServiceTest;

Fields ListForm() {
    return {{"lang", "en"},          {"app_name", "quizmore"}, {"lid", "1"},
            {"my_games", "False"},   {"keywords", ""},         {"page_number", "1"},
            {"number_per_page", "8"}};
}

// A request that only reads is answered while another connection holds the write lock.
TEST_F(StoreConcurrencyTest, ReadsAreAnsweredWhileAWriteIsUnderWay) {
    // Signed in before the writer starts, so that only the two reads run beside the open
    // transaction.
    Headers teacher = As("teacher");
    std::mutex mutex;
    std::condition_variable changed;
    // All three flags are guarded by mutex. locked means the update has run, readDone that both
    // reads were answered, released that the writer has stopped waiting.
    bool locked = false, readDone = false, released = false;
    std::thread writer([&] {
        server->api().WithStore([&](Database& db, MediaStore&) {
            Transaction transaction(db);
            db.Run("UPDATE resources SET views = views + 1");
            std::unique_lock<std::mutex> lock(mutex);
            locked = true;
            changed.notify_all();
            // Gives up the mutex while waiting. The limit of five seconds turns reads that wait
            // for the writer into a failed check instead of a test that hangs.
            changed.wait_for(lock, std::chrono::seconds(5), [&] { return readDone; });
            // Set while the transaction is still open: lock is destroyed before transaction, as it
            // was declared later. Reads that had to wait for the transaction to end would
            // therefore find released already true.
            released = true;
        });
    });
    {
        // The block gives the mutex back before the requests start. If it were kept, the writer
        // could not return from its wait, not even after the time limit.
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return locked; });
    }
    Reply list = client->PostForm("api/get_resources/", ListForm(), teacher);
    Reply info = client->Get("api/users_info/", teacher);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An EXPECT, because an ASSERT would return with the writer thread not joined, and that
        // ends the whole program.
        EXPECT_FALSE(released) << "the reads waited for the writer";
        readDone = true;
    }
    changed.notify_all();
    writer.join();
    EXPECT_EQ(list.status, 200) << list.body;
    EXPECT_FALSE(list.Json()["Resources"].empty());
    EXPECT_EQ(info.status, 200) << info.body;
}

// Writes from many clients at once all land: none fails because another held the store.
TEST_F(StoreConcurrencyTest, ConcurrentWritesAndSignInsAllSucceed) {
    const std::string id = std::to_string(server->seeded().resourcesByGame.at(3)[0]);
    // The four sign-ins are done before any thread starts; each header is then shared by three of
    // the twelve threads.
    std::vector<Headers> who = {As("student"), As("student2"), As("teacher"), As("parent")};
    const int threads = 12, each = 8;
    // The workers only count what went wrong, and the main thread does the checking after the
    // joins.
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is copied because the loop changes it while the threads run.
        workers.emplace_back([&, t] {
            TestClient own(server->port());
            for (int i = 0; i < each; ++i) {
                Reply reply = own.PostForm("api/new_reflections/" + id + "/",
                                           {{"reflection", "r" + std::to_string(t) + "-" + std::to_string(i)}},
                                           who[static_cast<size_t>(t) % who.size()]);
                Reply viewed = own.Get("api/resources_info/" + id + "/", who[static_cast<size_t>(t) % who.size()]);
                if (reply.status != 200 || viewed.status != 200) ++failures;
                // In its first round each thread also signs in, even ones as the student and odd
                // ones as the teacher, so that tokens are issued among the other writes.
                if (i == 0) {
                    const Account& a = server->config().seedAccounts.at(t % 2 == 0 ? "student" : "teacher");
                    Reply token = own.PostForm(
                        "o/token/", {{"grant_type", "password"}, {"username", a.username}, {"password", a.password}},
                        Basic());
                    if (token.status != 200) ++failures;
                }
            }
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_EQ(failures.load(), 0);
    int64_t reflections = 0, views = 0;
    server->api().WithStore([&](Database& db, MediaStore&) {
        // The pattern fits the texts made above, from r0-0 to r11-7.
        reflections = db.QueryInt("SELECT count(*) FROM reflections WHERE resource_id = ? AND comment LIKE 'r%-%'",
                                  std::stoll(id))
                          .value_or(0);
        views = db.QueryInt("SELECT views FROM resources WHERE id = ?", std::stoll(id)).value_or(0);
    });
    // 12 threads with 8 rounds each must leave exactly 96 reflections. Views may be higher, as the
    // resource can have had some before.
    EXPECT_EQ(reflections, threads * each);
    EXPECT_GE(views, threads * each);
}

}  // namespace
}  // namespace zeltor::service::testing
