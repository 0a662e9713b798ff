/*
 * Gathers resource views in memory and adds them to the store in batches. Count raises counts_ and
 * totals_; Run calls Flush at intervals, which moves counts_ to writing_ and commits it.
 * writeMutex_ admits one flush at a time and is taken before mutex_, which guards the maps and is
 * free during the database work.
 */
#include "service/view_count_queue.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "service/database.h"
#include "service/store_connection.h"

namespace zeltor::service {

// thread_ is declared last, so the members Run uses are built before it starts.
ViewCountQueue::ViewCountQueue(std::unique_ptr<StoreConnection> writer, std::chrono::milliseconds interval)
    : writer_(std::move(writer)), interval_(interval), thread_([this] { Run(); }) {}

ViewCountQueue::~ViewCountQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined first, so the final flush also takes counts that the thread put back after a failed
    // write.
    thread_.join();
    try {
        Flush();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zeltor-service: the last resource views could not be stored: %s\n", error.what());
    }
}

// stored runs with mutex_ held, so it must not call back into this queue. If the store holds 40,
// the first view sets the total to 40 + 1 - 1 and returns 41.
int64_t ViewCountQueue::Count(int64_t resourceId, const std::function<int64_t()>& stored) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++counts_[resourceId];
    auto total = totals_.find(resourceId);
    // Nothing of this resource was counted before, so nothing of it is being written: the
    // store's figure is whole.
    if (total == totals_.end()) total = totals_.emplace(resourceId, stored() + counts_[resourceId] - 1).first;
    return ++total->second;
}

int64_t ViewCountQueue::Unwritten(int64_t resourceId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int64_t n = 0;
    if (auto it = counts_.find(resourceId); it != counts_.end()) n += it->second;
    if (auto it = writing_.find(resourceId); it != writing_.end()) n += it->second;
    return n;
}

void ViewCountQueue::Flush() {
    std::lock_guard<std::mutex> write(writeMutex_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (counts_.empty()) return;
        // writing_ is empty here, because each earlier flush cleared it, so counts_ starts afresh.
        writing_.swap(counts_);
    }
    try {
        Transaction transaction(writer_->db);
        for (const auto& [id, views] : writing_) writer_->db.Run("UPDATE resources SET views = views + ? WHERE id = ?", views, id);
        transaction.Commit();
    } catch (...) {
        // Rolled back: the counts go back to be written next time.
        std::lock_guard<std::mutex> lock(mutex_);
        // Added, not assigned, as views may have arrived meanwhile: 3 unwritten and 2 new make 5.
        for (const auto& [id, views] : writing_) counts_[id] += views;
        writing_.clear();
        throw;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    writing_.clear();
}

void ViewCountQueue::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, interval_, [this] { return stopping_; });
        if (stopping_ || counts_.empty()) continue;
        // Flush locks mutex_ itself and would deadlock if it were still held.
        lock.unlock();
        try {
            Flush();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "zeltor-service: resource views not stored yet: %s\n", error.what());
        }
        lock.lock();
    }
}

}  // namespace zeltor::service
