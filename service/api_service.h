#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "service/http_message.h"
#include "service/router.h"
#include "service/service_config.h"

namespace zeltor::service {

class Database;
class MediaStore;
class StoreConnection;
class StorePool;
class TokenIssueQueue;
class ViewCountQueue;

struct ServiceOptions {
    // ":memory:" keeps the store in a temporary file that is removed with the service (tests);
    // a file path keeps the store there and the media files in a "media" folder beside it.
    std::string dbPath = ":memory:";
    // Base of absolute media addresses, ending in "/"; empty: the address the service listens on.
    std::string baseUrl;
    int64_t accessTokenLifetime = 36000;
    int64_t refreshTokenLifetime = 30 * 24 * 3600;
    // Store connections requests may use at once; 0: four times the processor count, from 4 to 64.
    size_t connections = 0;
};

// The web API without transport: routes a request, checks its token, runs its handler inside
// one transaction (rolled back when the reply is an error) and gives the reply.
// Handle is called from many threads at once: each request borrows its own store connection,
// reads never wait for each other and SQLite serialises the writes.
class ApiService {
public:
    ApiService(ServiceConfig config, ServiceOptions options);
    ~ApiService();
    ApiService(const ApiService&) = delete;
    ApiService& operator=(const ApiService&) = delete;

    HttpResponse Handle(const HttpRequest& request);
    // The largest body the route of this method and path takes.
    size_t BodyLimitFor(const std::string& method, const std::string& path) const;
    // Where the HTTP server listens ("http", "127.0.0.1", 8765): the base of media addresses
    // for requests that do not say which address they came in on.
    void SetListenAddress(const std::string& scheme, const std::string& host, int port);

    // Runs fn with one of the store's connections (seeding, test inspection), the resource
    // views counted so far written first.
    void WithStore(const std::function<void(Database&, MediaStore&)>& fn);
    // Seconds since the epoch; tests may replace the clock to let tokens expire.
    void SetClock(std::function<int64_t()> clock);
    int64_t Now() const;
    const ServiceConfig& Config() const { return config_; }
    const Router& Routes() const { return router_; }

private:
    // The base of media addresses for the request; nullopt when its Host names another server.
    std::optional<std::string> BaseUrlFor(const HttpRequest& request) const;
    HttpResponse Run(const HttpRequest& request, const Router::Match& match, StoreConnection& store,
                     const std::string& baseUrl, int64_t now, bool deferred);

    ServiceConfig config_;
    ServiceOptions options_;
    std::string tempPath_;
    std::unique_ptr<StorePool> pool_;
    std::unique_ptr<TokenIssueQueue> signIns_;
    std::unique_ptr<ViewCountQueue> views_;
    Router router_;
    mutable std::mutex settingsMutex_;
    std::function<int64_t()> clock_;
    std::string listenBase_;
};

}  // namespace zeltor::service
