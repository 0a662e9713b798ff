#include "service/watched_thread_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using zeltor::service::WatchedThreadPool;
using namespace std::chrono_literals;

// Jobs that hold their worker until `release` of them have started: they end only if that
// many run at the same time.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int finished = 0;

    void Job(int release) {
        std::unique_lock<std::mutex> lock(mutex);
        ++started;
        changed.notify_all();
        changed.wait_for(lock, 10s, [&] { return started >= release; });
        ++finished;
        changed.notify_all();
    }
    bool WaitFinished(int n) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return finished >= n; });
    }
};

TEST(WatchedThreadPool, StartsAWorkerOnlyWhenEveryWorkerIsBusyAndRunsThatManyAtOnce) {
    WatchedThreadPool pool(4, -1, 5000ms, 2000ms);
    EXPECT_EQ(pool.Workers(), 0u);

    Gate one;
    pool.enqueue([&] { one.Job(1); });
    ASSERT_TRUE(one.WaitFinished(1));
    EXPECT_EQ(pool.Workers(), 1u);

    // Four jobs that each wait for all four: they finish only if the pool runs four at once.
    Gate four;
    for (int i = 0; i < 4; ++i) pool.enqueue([&] { four.Job(4); });
    ASSERT_TRUE(four.WaitFinished(4));
    EXPECT_EQ(four.started, 4);
    EXPECT_EQ(pool.Workers(), 4u);

    // Never more than the pool's size: a fifth queued job waits for a free worker.
    Gate five;
    for (int i = 0; i < 5; ++i) pool.enqueue([&] { five.Job(1); });
    ASSERT_TRUE(five.WaitFinished(5));
    EXPECT_EQ(pool.Workers(), 4u);
    pool.shutdown();
    pool.shutdown();
}

TEST(WatchedThreadPool, AJobQueuedBeforeShutdownIsStillServed) {
    Gate gate;
    {
        WatchedThreadPool pool(2, -1, 5000ms, 2000ms);
        for (int i = 0; i < 3; ++i) pool.enqueue([&] { gate.Job(1); });
    }
    EXPECT_EQ(gate.finished, 3);
}

}  // namespace
