/*
 * Tests a queue that stores token pairs for sign-ins arriving on many threads, using a temporary
 * database file. The fixture creates the schema and two users, then gives the queue a connection
 * of its own to that file; the tests open another one to look at what was stored. Issue times are
 * passed in as numbers, so expiry is reached without waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <latch>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "service/crypto.h"
#include "service/database.h"
#include "service/schema.h"
#include "service/store_connection.h"
#include "service/token_issue_queue.h"
#include "service/token_store.h"

namespace zeltor::service::testing {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kNow = 1'800'000'000;

// A store file with two users and a queue that writes to it; callers on many threads.
class TokenIssueQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random name gives each test a file of its own, so runs side by side do not mix their
        // rows.
        path = fs::temp_directory_path() / ("zeltor-token-queue-" + RandomToken(12) + ".db");
        Database db(path.string());
        CreateSchema(db);
        for (const char* name : {"ana", "ben"}) {
            db.Run("INSERT INTO users(username, password_hash, grp, created_at, updated_at) VALUES (?, 'x', 'Student', "
                   "'', '')",
                   std::string(name));
        }
        ana = db.QueryInt("SELECT id FROM users WHERE username = 'ana'").value_or(0);
        ben = db.QueryInt("SELECT id FROM users WHERE username = 'ben'").value_or(0);
        // The tests build their TokenStore with the same 3600 and 7200; the first comes back as a
        // pair's expiresIn.
        queue = std::make_unique<TokenIssueQueue>(std::make_unique<StoreConnection>(path.string(), "", 3600, 7200));
    }
    void TearDown() override {
        // The queue owns a connection to the file, so it goes before the file does. The -wal and
        // -shm names are SQLite's side files; removing one that does not exist is no error.
        queue.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
    }

    // Runs `callers` threads that each issue `each` pairs at the same moment, user(i) for the
    // i-th caller; gives each call's pair, or an empty pair when it threw.
    std::vector<std::vector<TokenPair>> IssueAtOnce(int callers, int each, const std::function<int64_t(int)>& user) {
        // Sized before the threads start and never resized after, so each thread can append to its
        // own inner vector without a lock.
        std::vector<std::vector<TokenPair>> pairs(static_cast<size_t>(callers));
        std::latch start(callers);
        std::vector<std::thread> threads;
        for (int c = 0; c < callers; ++c) {
            // c is copied because the loop changes it; the other captures are references, valid
            // because all threads are joined before this method returns.
            threads.emplace_back([&, c] {
                // Holds each thread until the last has started, so that the calls overlap instead
                // of running one after another.
                start.arrive_and_wait();
                for (int i = 0; i < each; ++i) {
                    try {
                        // Only DatabaseError is turned into a result; another exception type
                        // leaving the thread would end the whole test process.
                        pairs[static_cast<size_t>(c)].push_back(queue->Issue(user(c), kNow));
                    } catch (const DatabaseError&) {
                        // The empty pair keeps one entry per call, so a failure shows as an empty
                        // access token and not as a shorter list.
                        pairs[static_cast<size_t>(c)].push_back(TokenPair{});
                    }
                }
            });
        }
        for (auto& t : threads) t.join();
        return pairs;
    }

    fs::path path;
    int64_t ana = 0;
    int64_t ben = 0;
    std::unique_ptr<TokenIssueQueue> queue;
};

TEST_F(TokenIssueQueueTest, EverySignInAtOnceGetsItsOwnStoredPair) {
    const int callers = 24, each = 5;
    auto pairs = IssueAtOnce(callers, each, [&](int c) { return c % 2 == 0 ? ana : ben; });

    Database db(path.string());
    TokenStore tokens(db, 3600, 7200);
    std::set<std::string> seen;
    for (int c = 0; c < callers; ++c) {
        ASSERT_EQ(pairs[static_cast<size_t>(c)].size(), static_cast<size_t>(each));
        for (const TokenPair& pair : pairs[static_cast<size_t>(c)]) {
            ASSERT_FALSE(pair.accessToken.empty()) << "a sign-in failed";
            EXPECT_EQ(pair.expiresIn, 3600);
            EXPECT_EQ(tokens.UserOfAccessToken(pair.accessToken, kNow), c % 2 == 0 ? ana : ben);
            // Access and refresh tokens go into one set, so a repeat between the two kinds fails
            // as well as one within a kind.
            EXPECT_TRUE(seen.insert(pair.accessToken).second);
            EXPECT_TRUE(seen.insert(pair.refreshToken).second);
        }
    }
    // A pair takes two rows, one per token: 2 * 24 * 5 = 240.
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM tokens"), 2 * callers * each);
}

// A pair that cannot be stored (its user is gone) fails that sign-in alone, even when it shares
// a transaction with the others.
TEST_F(TokenIssueQueueTest, APairThatCannotBeStoredFailsOnlyItsOwnSignIn) {
    const int callers = 16, each = 6;
    const int64_t gone = 999'999;
    // Caller 3 alone uses the id without a user; the other 15 sign in as ana.
    auto pairs = IssueAtOnce(callers, each, [&](int c) { return c == 3 ? gone : ana; });

    Database db(path.string());
    TokenStore tokens(db, 3600, 7200);
    for (int c = 0; c < callers; ++c) {
        for (const TokenPair& pair : pairs[static_cast<size_t>(c)]) {
            if (c == 3) {
                EXPECT_TRUE(pair.accessToken.empty()) << "a pair for a missing user was reported stored";
            } else {
                ASSERT_FALSE(pair.accessToken.empty()) << "caller " << c << " failed with the bad one";
                EXPECT_EQ(tokens.UserOfAccessToken(pair.accessToken, kNow), ana);
            }
        }
    }
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM tokens WHERE user_id = ?", gone), 0);
    // Exactly the good pairs are stored: 2 * 15 * 6 = 180 rows.
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM tokens"), 2 * (callers - 1) * each);
}

TEST_F(TokenIssueQueueTest, ASignInRemovesTokensThatHaveExpired) {
    Database db(path.string());
    TokenStore tokens(db, 3600, 7200);
    TokenPair old = queue->Issue(ana, kNow);
    // Ben's sign-in must clear ana's tokens, so the removal is not limited to the user signing in.
    // At exactly 7200 seconds both of ana's tokens already count as expired.
    TokenPair later = queue->Issue(ben, kNow + 7200);
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM tokens WHERE user_id = ?", ana), 0) << "dead tokens were kept";
    EXPECT_EQ(tokens.UserOfAccessToken(later.accessToken, kNow + 7200), ben);
    EXPECT_FALSE(tokens.UserOfAccessToken(old.accessToken, kNow + 7200));
}

}  // namespace
}  // namespace zeltor::service::testing
