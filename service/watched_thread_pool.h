#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace zeltor::service {

// The HTTP server's worker threads, each serving one connection at a time, with a watch on
// every connection: a request whose headers or body do not arrive within the time-out has its
// connection shut down, so that clients that drip their requests cannot hold the workers.
// Handlers tell the watch where their connection stands through the static calls below.
// A few workers wait from the start; more are started as connections need them, up to the
// pool's size, and then kept.
class WatchedThreadPool : public httplib::TaskQueue {
public:
    using Clock = std::chrono::steady_clock;

    // threads: the most workers there will be; serverPort: the port the server listens on (to
    // tell its connections from others).
    // requestTimeout: how long headers, and then a body, may take to arrive; idleTimeout: how
    // long a kept-alive connection may wait for its next request.
    WatchedThreadPool(size_t threads, int serverPort, std::chrono::milliseconds requestTimeout,
                      std::chrono::milliseconds idleTimeout);
    ~WatchedThreadPool() override;
    WatchedThreadPool(const WatchedThreadPool&) = delete;
    WatchedThreadPool& operator=(const WatchedThreadPool&) = delete;

    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

    // The request's headers are in and its handler runs: no deadline while it works.
    static void HandlerStarted();
    // The handler is about to read a body: it must arrive within the time-out.
    static void BodyExpected();
    // The reply is made: the connection may wait for its next request, then send it.
    static void HandlerDone();
    // Connections shut down for being too slow so far.
    size_t TimedOut() const;

private:
    // Workers started with the pool (fewer when the pool is smaller).
    static constexpr size_t kStartedWorkers = 16;
    // Nanoseconds of Clock; kNoDeadline while a handler works.
    static constexpr int64_t kNoDeadline = INT64_MAX;
    struct Slot {
        int watchFd = -1;  // a duplicate of the connection's socket, or -1; under mutex_
        std::atomic<int64_t> deadline{kNoDeadline};
    };
    struct Job {
        std::function<void()> fn;
        int watchFd;
    };

    int FindNewConnection();
    void Work(size_t index);
    void Watch();
    void SetDeadline(int64_t deadline);
    static int64_t Ticks(Clock::time_point time);

    int serverPort_;
    std::chrono::milliseconds requestTimeout_;
    std::chrono::milliseconds idleTimeout_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable watchWake_;
    std::deque<Job> jobs_;
    size_t slotCount_;
    std::unique_ptr<Slot[]> slots_;
    std::set<unsigned long> knownSockets_;
    bool stopping_ = false;
    // Workers waiting for a job; under mutex_.
    size_t idle_ = 0;
    size_t timedOut_ = 0;
    std::vector<std::thread> workers_;
    std::thread watcher_;
};

}  // namespace zeltor::service
