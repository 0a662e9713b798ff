#include "service/watched_thread_pool.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace zeltor::service {

namespace {

struct CurrentSlot {
    WatchedThreadPool* pool = nullptr;
    size_t index = 0;
};

thread_local CurrentSlot tCurrent;

int LocalPortOf(int fd) {
    sockaddr_storage addr{};
    socklen_t length = sizeof(addr);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return -1;
    if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(addr).sin_port);
    if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(addr).sin6_port);
    return -1;
}

bool IsConnected(int fd) {
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    return getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
}

}  // namespace

WatchedThreadPool::WatchedThreadPool(size_t threads, int serverPort, std::chrono::milliseconds requestTimeout,
                                     std::chrono::milliseconds idleTimeout)
    : serverPort_(serverPort), requestTimeout_(requestTimeout), idleTimeout_(idleTimeout) {
    if (threads == 0) threads = 1;
    slotCount_ = threads;
    slots_ = std::make_unique<Slot[]>(threads);
    workers_.reserve(threads);
    // A few wait from the start, so that the first requests need not wait for a thread.
    for (size_t i = 0; i < std::min(threads, kStartedWorkers); ++i) workers_.emplace_back([this, i] { Work(i); });
    watcher_ = std::thread([this] { Watch(); });
}

WatchedThreadPool::~WatchedThreadPool() { shutdown(); }

// The library hands over the accepted connection inside an opaque task; it is the one socket
// on the server's port that is not watched yet. Called on the listening thread right after the
// accept, before any other connection can be accepted.
int WatchedThreadPool::FindNewConnection() {
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    int found = -1;
    int dirFd = dirfd(dir);
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirFd || fd < 0) continue;
        struct stat st {};
        if (fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        if (knownSockets_.count(static_cast<unsigned long>(st.st_ino)) != 0) continue;
        if (LocalPortOf(static_cast<int>(fd)) != serverPort_ || !IsConnected(static_cast<int>(fd))) continue;
        if (found < 0 || fd < found) found = static_cast<int>(fd);
    }
    closedir(dir);
    if (found < 0) return -1;
    return dup(found);
}

void WatchedThreadPool::enqueue(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    int watchFd = FindNewConnection();
    if (watchFd >= 0) {
        struct stat st {};
        if (fstat(watchFd, &st) == 0) knownSockets_.insert(static_cast<unsigned long>(st.st_ino));
    }
    jobs_.push_back(Job{std::move(fn), watchFd});
    // A job no waiting worker will take starts a worker of its own while there is room.
    if (jobs_.size() > idle_ && workers_.size() < slotCount_ && !stopping_) {
        const size_t index = workers_.size();
        workers_.emplace_back([this, index] { Work(index); });
        return;
    }
    ready_.notify_one();
}

void WatchedThreadPool::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ && workers_.empty() && !watcher_.joinable()) return;
        stopping_ = true;
        workers.swap(workers_);
    }
    ready_.notify_all();
    watchWake_.notify_all();
    for (auto& worker : workers) {
        if (worker.joinable()) worker.join();
    }
    if (watcher_.joinable()) watcher_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    for (Job& job : jobs_) {
        if (job.watchFd >= 0) close(job.watchFd);
    }
    jobs_.clear();
}

void WatchedThreadPool::Work(size_t index) {
    tCurrent.pool = this;
    tCurrent.index = index;
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            ++idle_;
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            // Queued connections are still served on the way out, as the library's own pool does.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            Slot& slot = slots_[index];
            slot.watchFd = job.watchFd;
            slot.deadline = Ticks(Clock::now() + requestTimeout_);
        }
        job.fn();
        std::lock_guard<std::mutex> lock(mutex_);
        Slot& slot = slots_[index];
        if (slot.watchFd >= 0) {
            struct stat st {};
            if (fstat(slot.watchFd, &st) == 0) knownSockets_.erase(static_cast<unsigned long>(st.st_ino));
            close(slot.watchFd);
        }
        slot.watchFd = -1;
        slot.deadline = kNoDeadline;
    }
}

int64_t WatchedThreadPool::Ticks(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Deadlines are set without a lock on every request; the watch looks at them at least ten
// times a second, and again when the nearest one it saw falls due.
void WatchedThreadPool::Watch() {
    constexpr int64_t kLongestNap = 100'000'000;  // nanoseconds
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        int64_t now = Ticks(Clock::now());
        int64_t wake = now + kLongestNap;
        for (size_t i = 0; i < slotCount_; ++i) {
            Slot& slot = slots_[i];
            if (slot.watchFd < 0) continue;
            int64_t deadline = slot.deadline.load(std::memory_order_relaxed);
            if (deadline > now) {
                wake = std::min(wake, deadline);
                continue;
            }
            // The worker's read ends at once; the library then closes the connection.
            ::shutdown(slot.watchFd, SHUT_RDWR);
            slot.deadline = kNoDeadline;
            ++timedOut_;
        }
        watchWake_.wait_for(lock, std::chrono::nanoseconds(wake - now));
    }
}

void WatchedThreadPool::SetDeadline(int64_t deadline) {
    slots_[tCurrent.index].deadline.store(deadline, std::memory_order_relaxed);
}

void WatchedThreadPool::HandlerStarted() {
    if (tCurrent.pool != nullptr) tCurrent.pool->SetDeadline(kNoDeadline);
}

void WatchedThreadPool::BodyExpected() {
    WatchedThreadPool* pool = tCurrent.pool;
    if (pool != nullptr) pool->SetDeadline(Ticks(Clock::now() + pool->requestTimeout_));
}

void WatchedThreadPool::HandlerDone() {
    WatchedThreadPool* pool = tCurrent.pool;
    if (pool != nullptr) pool->SetDeadline(Ticks(Clock::now() + pool->idleTimeout_ + pool->requestTimeout_));
}

size_t WatchedThreadPool::TimedOut() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return timedOut_;
}

}  // namespace zeltor::service
