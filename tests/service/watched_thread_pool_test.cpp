#include "service/watched_thread_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zeltor::service::testing {
namespace {

using namespace std::chrono_literals;

// A port no connection of the test uses: the jobs below are plain functions.
constexpr int kNoPort = 1;

// Jobs that wait for each other, so that they finish only when enough run at once.
struct Meeting {
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0;
    int done = 0;

    // Arrives and waits (at most a generous while) until `count` have arrived.
    bool Meet(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        ++arrived;
        changed.notify_all();
        const bool met = changed.wait_for(lock, 30s, [&] { return arrived >= count; });
        ++done;
        changed.notify_all();
        return met;
    }
    bool WaitDone(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 30s, [&] { return done >= count; });
    }
};

// More jobs than the workers the pool starts with: the rest are started as the jobs come.
TEST(WatchedThreadPoolTest, JobsHeldAtOnceEachGetAWorkerUpToThePoolsSize) {
    constexpr int kJobs = 40;
    WatchedThreadPool pool(kJobs, kNoPort, 30s, 30s);
    Meeting meeting;
    int met = 0;
    std::mutex metMutex;
    for (int i = 0; i < kJobs; ++i) {
        pool.enqueue([&] {
            const bool all = meeting.Meet(kJobs);
            std::lock_guard<std::mutex> lock(metMutex);
            met += all ? 1 : 0;
        });
    }
    ASSERT_TRUE(meeting.WaitDone(kJobs));
    pool.shutdown();
    EXPECT_EQ(met, kJobs) << "the jobs did not all run at once";
}

TEST(WatchedThreadPoolTest, AJobQueuedWhileEveryWorkerIsBusyRunsOnceOneIsFree) {
    WatchedThreadPool pool(1, kNoPort, 30s, 30s);
    std::mutex mutex;
    std::condition_variable changed;
    bool release = false;
    int started = 0;
    bool secondRanAfterFirst = false;
    pool.enqueue([&] {
        std::unique_lock<std::mutex> lock(mutex);
        ++started;
        changed.notify_all();
        changed.wait_for(lock, 30s, [&] { return release; });
    });
    pool.enqueue([&] {
        std::lock_guard<std::mutex> lock(mutex);
        secondRanAfterFirst = release;
        ++started;
        changed.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 30s, [&] { return started >= 1; }));
        EXPECT_EQ(started, 1) << "a pool of one ran two jobs at once";
        release = true;
        changed.notify_all();
        ASSERT_TRUE(changed.wait_for(lock, 30s, [&] { return started >= 2; }));
    }
    pool.shutdown();
    EXPECT_TRUE(secondRanAfterFirst);
}

}  // namespace
}  // namespace zeltor::service::testing
