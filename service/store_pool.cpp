/*
 * Lends store connections and opens a new one only when none is idle and the limit allows. Acquire
 * hands out a Lease, whose destructor passes the connection to Return, which puts it in idle_ and
 * wakes a waiter. mutex_ guards idle_ and opened_, which counts lent and idle connections alike.
 * Leases point at their pool, so it must outlive them.
 */
#include "service/store_pool.h"

#include <utility>

namespace zeltor::service {

StorePool::Lease::Lease(StorePool& pool, std::unique_ptr<StoreConnection> connection)
    : pool_(&pool), connection_(std::move(connection)) {}

StorePool::Lease::~Lease() {
    // A moved-from lease holds null and returns nothing.
    if (connection_) pool_->Return(std::move(connection_));
}

StorePool::StorePool(std::string dbPath, std::string mediaFolder, int64_t accessLifetime, int64_t refreshLifetime,
                     size_t maxConnections)
    : dbPath_(std::move(dbPath)),
      mediaFolder_(std::move(mediaFolder)),
      accessLifetime_(accessLifetime),
      refreshLifetime_(refreshLifetime),
      maxConnections_(maxConnections == 0 ? 1 : maxConnections) {}

StorePool::Lease StorePool::Acquire() {
    std::unique_lock<std::mutex> lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || opened_ < maxConnections_; });
    if (!idle_.empty()) {
        std::unique_ptr<StoreConnection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // Counted before the lock is released, so callers arriving while this connection opens cannot
    // exceed the limit.
    ++opened_;
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<StoreConnection>(dbPath_, mediaFolder_, accessLifetime_, refreshLifetime_));
    } catch (...) {
        // The failed opening gives its place back, and a waiter may try instead.
        lock.lock();
        --opened_;
        returned_.notify_one();
        throw;
    }
}

size_t StorePool::Opened() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
}

void StorePool::Return(std::unique_ptr<StoreConnection> connection) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        idle_.push_back(std::move(connection));
    }
    returned_.notify_one();
}

}  // namespace zeltor::service
