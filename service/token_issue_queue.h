#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "service/token_store.h"

namespace zeltor::service {

class StoreConnection;

// Issues the token pairs of sign-ins that run at the same time in shared transactions. The
// store takes one write at a time, and a commit costs far more than the two rows it adds, so
// sign-ins that hash on every core would otherwise queue for the write lock one by one. Here
// the first caller to find no write under way writes every pair queued by then, and the others
// wait for that commit. The writes go through one connection of the queue's own, whose page
// cache stays warm while other connections only read.
class TokenIssueQueue {
public:
    explicit TokenIssueQueue(std::unique_ptr<StoreConnection> writer);
    ~TokenIssueQueue();
    TokenIssueQueue(const TokenIssueQueue&) = delete;
    TokenIssueQueue& operator=(const TokenIssueQueue&) = delete;

    // A new pair for the user, stored when it returns. Throws what the write threw.
    TokenPair Issue(int64_t userId, int64_t now);

private:
    struct Entry {
        int64_t userId = 0;
        int64_t now = 0;
        TokenPair pair;
        bool done = false;
        std::exception_ptr error;
    };

    // Writes the batch in one transaction; when that fails, each entry alone, so that one bad
    // entry fails only its own sign-in.
    void Write(const std::vector<Entry*>& batch);
    // The entries' pairs in one transaction; throws what the store threw, rolled back.
    void Store(const std::vector<Entry*>& entries);

    std::unique_ptr<StoreConnection> writer_;
    std::mutex mutex_;
    std::condition_variable written_;
    std::vector<Entry*> queued_;
    bool writing_ = false;
};

}  // namespace zeltor::service
