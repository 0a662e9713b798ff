#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "service/http_message.h"
#include "service/router.h"
#include "service/service_config.h"

namespace zeltor::service {

class Database;
class MediaStore;
class TokenStore;

struct ServiceOptions {
    // ":memory:" keeps everything in memory (tests); a file path keeps the store there and the
    // media files in a "media" folder beside it.
    std::string dbPath = ":memory:";
    // Base of absolute media addresses, ending in "/"; empty: built from the request's Host.
    std::string baseUrl;
    int64_t accessTokenLifetime = 36000;
    int64_t refreshTokenLifetime = 30 * 24 * 3600;
};

// The web API without transport: routes a request, checks its token, runs its handler inside
// one transaction (rolled back when the reply is an error) and gives the reply.
// Handle may be called from several threads; requests are served one at a time.
class ApiService {
public:
    ApiService(ServiceConfig config, ServiceOptions options);
    ~ApiService();
    ApiService(const ApiService&) = delete;
    ApiService& operator=(const ApiService&) = delete;

    HttpResponse Handle(const HttpRequest& request);

    // Runs fn with the store while no request is served (seeding, test inspection).
    void WithStore(const std::function<void(Database&, MediaStore&)>& fn);
    // Seconds since the epoch; tests may replace the clock to let tokens expire.
    void SetClock(std::function<int64_t()> clock);
    int64_t Now() const;
    const ServiceConfig& Config() const { return config_; }
    const Router& Routes() const { return router_; }

private:
    std::string BaseUrlFor(const HttpRequest& request) const;
    HttpResponse Dispatch(const HttpRequest& request);

    ServiceConfig config_;
    ServiceOptions options_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<MediaStore> media_;
    std::unique_ptr<TokenStore> tokens_;
    Router router_;
    mutable std::mutex mutex_;
    std::function<int64_t()> clock_;
};

}  // namespace zeltor::service
