#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace zeltor::service {

class StoreConnection;

// Counts the views of resources without a write per read. A read only adds to a count in
// memory; the counts are written in one transaction at a time on a thread of the queue's
// own, every `interval` (as sign-ins' token pairs are, see TokenIssueQueue), through a
// connection of its own. The queue keeps each resource's total from its first view on
// (what the store held then, and every view since), so a reader sees its own view at once
// and no write in between changes what is shown. Destroying the queue (the service
// stopping cleanly) writes what is left.
class ViewCountQueue {
public:
    ViewCountQueue(std::unique_ptr<StoreConnection> writer, std::chrono::milliseconds interval);
    // Writes the counts still held (a write that fails then is reported on stderr).
    ~ViewCountQueue();
    ViewCountQueue(const ViewCountQueue&) = delete;
    ViewCountQueue& operator=(const ViewCountQueue&) = delete;

    // One view of the resource; its views with this one. `stored` reads the views the store
    // holds, asked once, at the resource's first view.
    int64_t Count(int64_t resourceId, const std::function<int64_t()>& stored);
    // Views of the resource counted and not yet in the store.
    int64_t Unwritten(int64_t resourceId) const;
    // Writes every count held now, in one transaction; returns when they are in the store.
    // Throws what the store threw (the counts are then kept for the next write).
    void Flush();

private:
    void Run();

    std::unique_ptr<StoreConnection> writer_;
    const std::chrono::milliseconds interval_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Counted, not yet written; and being written by the write under way.
    std::map<int64_t, int64_t> counts_;
    std::map<int64_t, int64_t> writing_;
    // Every view of each resource seen, stored or not.
    std::map<int64_t, int64_t> totals_;
    // One write at a time (the thread's and Flush's).
    std::mutex writeMutex_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zeltor::service
