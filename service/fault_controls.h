#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zeltor::service {

// One fault for the requests whose path matches. Paths are written as in the web API, without
// a leading "/" ("api/users_info/"); a trailing "*" matches every path with that prefix, and ""
// is the base address.
struct FaultRule {
    std::string path;
    std::string method;  // "" matches every method
    int delayMs = 0;     // wait before answering
    bool hold = false;   // wait until Release(path)
    int status = 0;      // answer with this status and body instead of the real reply (0: real)
    std::string body;
    std::string contentType = "application/json";
    bool drop = false;       // close the connection without a reply
    bool malformed = false;  // cut the reply body so that it is no longer valid JSON
    int times = -1;          // how many requests it applies to; -1 for all
};

// Faults that tests ask of the service. Safe to call from any thread: requests wait on the
// server's worker threads while tests add, release and clear rules.
class FaultControls {
public:
    void Add(FaultRule rule);
    void Clear();
    // Lets every request held by a hold rule of this path go on, and removes those rules.
    // Gives the number of requests released.
    int Release(const std::string& path);
    // Requests now waiting on a hold rule of this path.
    int HeldCount(const std::string& path) const;
    // Waits (at most timeoutMs of real time) until count requests are held on the path.
    bool WaitUntilHeld(const std::string& path, int count, int timeoutMs) const;
    // Releases every waiting request and makes later delays and holds pass at once.
    void Shutdown();
    void Reset();

    // Called by the server for each request: waits as the matching rule says, then gives the
    // rule so that the server can apply its status, body, drop or malformed reply.
    std::optional<FaultRule> Apply(const std::string& method, const std::string& path);

    static bool Matches(const FaultRule& rule, const std::string& method, const std::string& path);

private:
    struct Entry {
        uint64_t id;
        FaultRule rule;
    };
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Entry> rules_;
    std::vector<uint64_t> released_;
    struct Held {
        uint64_t ruleId;
        std::string path;
    };
    std::vector<Held> held_;
    uint64_t nextId_ = 1;
    bool shutdown_ = false;
};

}  // namespace zeltor::service
