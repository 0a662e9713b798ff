#pragma once

// The web tests' recording server in front of the stand-in service: every request is
// recorded, canned replies answer the targets a test sets, and the rest goes to the
// service's API. The HTTP library stays in its source, so that a test that only reads what
// was sent does not compile it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tests/shared/seen_request.h"

namespace zeltor::service {
class TestServer;
}

namespace zktest {
class RecordingServer;
}

namespace webtest {

using zktest::SeenRequest;

class RecordingProxy {
public:
    // Without a backend every request that no canned reply answers gets 404. The backend
    // outlives the proxy.
    explicit RecordingProxy(zeltor::service::TestServer* backend);
    ~RecordingProxy();
    RecordingProxy(const RecordingProxy&) = delete;
    RecordingProxy& operator=(const RecordingProxy&) = delete;

    // Binds a loopback port and starts serving; false when no port could be bound.
    [[nodiscard]] bool Start();
    // Waits for the requests being answered; safe to call more than once.
    void Stop();

    int port() const;
    // "http://127.0.0.1:<port>/".
    std::string baseUrl() const;
    // The address of `path`, which starts with "/".
    std::string Url(const std::string& path) const;

    // Answers requests whose target (path and query, no leading "/") equals `target`.
    void Reply(const std::string& target, int status, std::string body,
               std::string contentType = "application/json");
    // Answers requests of `path` (with its leading "/"), whatever their query, with 200.
    void Serve(const std::string& path, std::string body, std::string contentType);

    std::vector<SeenRequest> Requests() const;
    std::vector<SeenRequest> RequestsTo(const std::string& target) const;
    std::size_t Count() const;
    SeenRequest Last() const;
    void Clear();

private:
    std::unique_ptr<zktest::RecordingServer> server_;
};

}  // namespace webtest
