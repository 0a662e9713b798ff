/*
 * Groups token pairs from concurrent callers into shared transactions. Issue queues an entry and
 * either waits or becomes the writer for all entries queued by then; Write and Store run without
 * mutex_, and writing_ keeps them to one caller at a time.
 */
#include "service/token_issue_queue.h"

#include <algorithm>

#include "service/database.h"
#include "service/store_connection.h"

namespace zeltor::service {

TokenIssueQueue::TokenIssueQueue(std::unique_ptr<StoreConnection> writer) : writer_(std::move(writer)) {}

TokenIssueQueue::~TokenIssueQueue() = default;

TokenPair TokenIssueQueue::Issue(int64_t userId, int64_t now) {
    Entry entry;
    entry.userId = userId;
    entry.now = now;
    entry.pair = writer_->tokens.NewPair();

    std::unique_lock<std::mutex> lock(mutex_);
    // The queue points at this call's stack entry, which stays valid because the call does not
    // leave the loop until done is set.
    queued_.push_back(&entry);
    while (!entry.done) {
        if (writing_) {
            written_.wait(lock);
            continue;
        }
        // This call writes: every entry queued so far, its own among them.
        writing_ = true;
        std::vector<Entry*> batch;
        // The swap leaves queued_ empty, so callers arriving during the write form the next batch.
        batch.swap(queued_);
        lock.unlock();
        Write(batch);
        lock.lock();
        for (Entry* written : batch) written->done = true;
        writing_ = false;
        written_.notify_all();
    }
    if (entry.error) std::rethrow_exception(entry.error);
    return entry.pair;
}

void TokenIssueQueue::Write(const std::vector<Entry*>& batch) {
    // A lone entry skips the shared attempt, since its retry would be the same transaction.
    if (batch.size() > 1) {
        try {
            Store(batch);
            return;
        } catch (...) {
            // Rolled back; each entry is tried on its own below.
        }
    }
    for (Entry* entry : batch) {
        try {
            Store({entry});
        } catch (...) {
            entry->error = std::current_exception();
        }
    }
}

void TokenIssueQueue::Store(const std::vector<Entry*>& entries) {
    Transaction transaction(writer_->db);
    // With times 100 and 103, only rows expired by 100 go, so none is removed early for the older
    // call.
    int64_t earliest = entries.front()->now;
    for (const Entry* entry : entries) earliest = std::min(earliest, entry->now);
    writer_->tokens.DeleteExpired(earliest);
    for (const Entry* entry : entries) writer_->tokens.Store(entry->userId, entry->pair, entry->now);
    transaction.Commit();
}

}  // namespace zeltor::service
