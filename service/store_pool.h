#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/store_connection.h"

namespace zeltor::service {

// Connections to one store file, opened as requests need them, up to a fixed number. A
// connection is lent to one caller at a time; the pool's lock is held only to lend and take
// back, never while a request runs, and SQLite serialises the writes itself.
class StorePool {
public:
    StorePool(std::string dbPath, std::string mediaFolder, int64_t accessLifetime, int64_t refreshLifetime,
              size_t maxConnections);
    StorePool(const StorePool&) = delete;
    StorePool& operator=(const StorePool&) = delete;

    // Gives the connection back to the pool when it goes out of scope.
    class Lease {
    public:
        Lease(StorePool& pool, std::unique_ptr<StoreConnection> connection);
        Lease(Lease&& other) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        StoreConnection& operator*() const { return *connection_; }
        StoreConnection* operator->() const { return connection_.get(); }

    private:
        StorePool* pool_;
        std::unique_ptr<StoreConnection> connection_;
    };

    // Waits while every connection is lent out and none may be opened.
    Lease Acquire();
    size_t Opened() const;

private:
    void Return(std::unique_ptr<StoreConnection> connection);

    std::string dbPath_;
    std::string mediaFolder_;
    int64_t accessLifetime_;
    int64_t refreshLifetime_;
    size_t maxConnections_;
    mutable std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<StoreConnection>> idle_;
    size_t opened_ = 0;
};

}  // namespace zeltor::service
