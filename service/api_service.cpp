/*
 * Carries a request through the API: finds the route, checks the Host header, borrows a store
 * connection, resolves the bearer token and runs the handler. Run commits the transaction and
 * keeps new media when the status is below 400, and otherwise discards both; Handle repeats a call
 * once when the store was busy. The constructor creates the schema before the two queues open
 * connections of their own, and the destructor ends the queues before the pool. The clock and the
 * listen address may change while requests run, so both are guarded by settingsMutex_.
 */
#include "service/api_service.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "service/crypto.h"
#include "service/database.h"
#include "service/media_store.h"
#include "service/route_tables.h"
#include "service/schema.h"
#include "service/store_connection.h"
#include "service/store_pool.h"
#include "service/token_issue_queue.h"
#include "service/view_count_queue.h"
#include "service/token_store.h"

namespace zeltor::service {

namespace {

bool IsMemoryPath(const std::string& dbPath) { return dbPath == ":memory:" || dbPath.empty(); }

// A store at "data/app.db" gets the folder "data/media".
std::string MediaFolderFor(const std::string& dbPath) {
    if (IsMemoryPath(dbPath)) return "";
    std::filesystem::path parent = std::filesystem::path(dbPath).parent_path();
    return (parent / "media").string();
}

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "host", "host:port", "[v6]" or "[v6]:port" without the port, in lower case.
std::string HostName(const std::string& authority) {
    // The colons inside an IPv6 address must not be taken for the start of a port: "[::1]:80"
    // gives "[::1]".
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        return Lower(close == std::string::npos ? authority : authority.substr(0, close + 1));
    }
    size_t colon = authority.find(':');
    // More than one colon without brackets is a bare IPv6 address, which has no port to cut off.
    if (colon != std::string::npos && authority.find(':', colon + 1) != std::string::npos) return Lower(authority);
    // "Example:8080" gives "example"; without a colon the position is npos and substr takes the
    // whole text.
    return Lower(authority.substr(0, colon));
}

// The authority of "scheme://authority/path".
std::string AuthorityOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find('/', start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string AddressForUrl(const std::string& address) {
    // Only IPv6 addresses hold a colon. The brackets keep it apart from the port that callers
    // append; an address already in brackets is left as it is.
    if (address.find(':') != std::string::npos && address.front() != '[') return "[" + address + "]";
    return address;
}

// Called with the address the service listens on, not with the name the client sent.
bool IsLoopback(const std::string& hostName) {
    return hostName == "[::1]" || hostName == "::1" || hostName.rfind("127.", 0) == 0;
}

// Gives an empty string when the header is missing or names another scheme; Run passes that on to
// the token lookup like any other token.
std::string BearerToken(const HttpRequest& request) {
    std::string value = request.Header("Authorization");
    if (value.size() < 7) return "";
    if (Lower(value.substr(0, 7)) != "bearer ") return "";
    std::string token = value.substr(7);
    while (!token.empty() && token.front() == ' ') token.erase(token.begin());
    while (!token.empty() && token.back() == ' ') token.pop_back();
    return token;
}

size_t DefaultConnections() {
    // hardware_concurrency may return 0 when the count is not known, hence the floor of 1.
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // One core gives 4 connections, 8 cores give 32, and 32 cores would give 128 but are held to
    // 64.
    return std::clamp<size_t>(cores * 4, 4, 64);
}

}  // namespace

ApiService::ApiService(ServiceConfig config, ServiceOptions options)
    : config_(std::move(config)), options_(std::move(options)) {
    std::string path = options_.dbPath;
    if (IsMemoryPath(path)) {
        // Each SQLite connection to ":memory:" would open a separate empty database, so the pool
        // and the queues share a real file. The random part keeps services running side by side
        // apart.
        tempPath_ = (std::filesystem::temp_directory_path() / ("zeltor-service-" + RandomToken(16) + ".db")).string();
        path = tempPath_;
    }
    size_t connections = options_.connections == 0 ? DefaultConnections() : options_.connections;
    // The media folder follows the configured path and not the temporary one, here and for both
    // queues.
    pool_ = std::make_unique<StorePool>(path, MediaFolderFor(options_.dbPath), options_.accessTokenLifetime,
                                        options_.refreshTokenLifetime, connections);
    {
        // The lease ends with this block, and the tables exist before the queues start and the
        // first request comes in.
        StorePool::Lease store = pool_->Acquire();
        CreateSchema(store->db);
    }
    auto writer = std::make_unique<StoreConnection>(path, MediaFolderFor(options_.dbPath),
                                                    options_.accessTokenLifetime, options_.refreshTokenLifetime);
    signIns_ = std::make_unique<TokenIssueQueue>(std::move(writer));
    // Resource views are stored a few times a second, all counted by then in one write.
    views_ = std::make_unique<ViewCountQueue>(
        std::make_unique<StoreConnection>(path, MediaFolderFor(options_.dbPath), options_.accessTokenLifetime,
                                          options_.refreshTokenLifetime),
        std::chrono::milliseconds(200));
    // Registered last because the handlers hold references to config_ and to the queues made
    // above.
    RegisterAccountRoutes(router_, config_, *signIns_);
    RegisterResourceRoutes(router_, *views_);
    RegisterClassroomRoutes(router_);
    RegisterAssignmentRoutes(router_);
    RegisterAuthoringRoutes(router_);
}

ApiService::~ApiService() {
    // The views counted last are written before the store goes.
    views_.reset();
    // The queues own connections to the same file, so they too have to be gone before a temporary
    // store is removed.
    signIns_.reset();
    pool_.reset();
    if (!tempPath_.empty()) {
        std::error_code ec;
        // SQLite may leave these companion files beside the database. The error_code form of
        // remove does not throw when one is absent, which matters in a destructor.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(tempPath_ + suffix, ec);
    }
}

void ApiService::SetClock(std::function<int64_t()> clock) {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    clock_ = std::move(clock);
}

int64_t ApiService::Now() const {
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        // The replacement clock runs with the mutex held, so it must not call Now or SetClock
        // itself.
        if (clock_) return clock_();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ApiService::SetListenAddress(const std::string& scheme, const std::string& host, int port) {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    // Ends in a slash because media paths are appended directly: host "::1" and port 8765 end in
    // "[::1]:8765/".
    listenBase_ = scheme + "://" + AddressForUrl(host) + ":" + std::to_string(port) + "/";
}

void ApiService::WithStore(const std::function<void(Database&, MediaStore&)>& fn) {
    // What is looked at holds every view counted so far.
    views_->Flush();
    // No transaction is opened for fn. If fn throws, KeepPending is not reached.
    StorePool::Lease store = pool_->Acquire();
    fn(store->db, store->media);
    store->media.KeepPending();
}

size_t ApiService::BodyLimitFor(const std::string& method, const std::string& path) const {
    Router::Match match = router_.Find(method, path);
    return match.route != nullptr ? match.route->options.maxBodyBytes : kDefaultBodyLimit;
}

// The configured base comes first, then the address the request arrived on, then the listen
// address, and at last plain loopback.
std::optional<std::string> ApiService::BaseUrlFor(const HttpRequest& request) const {
    std::string base = options_.baseUrl;
    if (base.empty() && !request.localAddress.empty()) {
        base = request.scheme + "://" + AddressForUrl(request.localAddress) + ":" + std::to_string(request.localPort) +
               "/";
    }
    if (base.empty()) {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        base = listenBase_;
    }
    if (base.empty()) base = "http://127.0.0.1/";
    // The Host header is never echoed; it only has to name this service.
    if (!request.HasHeader("Host")) return base;
    std::string asked = HostName(request.Header("Host"));
    std::string configured = options_.baseUrl.empty() ? std::string() : HostName(AuthorityOf(options_.baseUrl));
    std::string listening = HostName(AuthorityOf(base));
    // The arrival address replaces the name taken from the base, so with a configured base both
    // that name and the address itself are accepted as Host.
    if (!request.localAddress.empty()) listening = HostName(AddressForUrl(request.localAddress));
    if (asked == configured || asked == listening) return base;
    // "localhost" is the usual name of the loopback address, so it counts only when the service is
    // reached there.
    if (asked == "localhost" && IsLoopback(listening)) return base;
    return std::nullopt;
}

HttpResponse ApiService::Handle(const HttpRequest& request) {
    Router::Match match = router_.Find(request.method, request.path);
    if (match.route == nullptr) {
        // The path exists under another method, which HTTP reports as 405 and not as 404.
        if (match.pathKnown) return HttpResponse::Error(405, "method_not_allowed", "Method not allowed");
        return HttpResponse::Error(404, "not_found", "Not found");
    }
    std::optional<std::string> base = BaseUrlFor(request);
    if (!base) return HttpResponse::Error(400, "invalid_host", "The Host header names another server");
    // Taken only after the route and Host checks, so a request refused by them does not use up a
    // connection.
    StorePool::Lease store = pool_->Acquire();
    // Read once, so that both attempts work with the same time.
    int64_t now = Now();
    // Reads share a snapshot without any lock; a request that also writes and finds the store
    // changed under its snapshot is run once more holding the write lock from the start.
    for (int attempt = 0;; ++attempt) {
        try {
            return Run(request, match, *store, *base, now, attempt == 0);
        } catch (const DatabaseError& error) {
            // Media stored by the failed attempt has to go before the handler runs again and
            // stores it anew.
            store->media.DiscardPending();
            // Only the first busy failure is repeated; a second one, like any other database
            // error, ends in the 500 reply.
            if (error.IsBusy() && attempt == 0) continue;
            std::fprintf(stderr, "zeltor-service: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                         error.what());
            return HttpResponse::Error(500, "server_error", "The service could not complete the request");
        }
    }
}

HttpResponse ApiService::Run(const HttpRequest& request, const Router::Match& match, StoreConnection& store,
                             const std::string& baseUrl, int64_t now, bool deferred) {
    CallContext ctx(request, store, baseUrl, now);
    ctx.pathParams = match.params;
    try {
        if (match.route->access == Access::Bearer) {
            // Token and user are read before the transaction below opens, so a request without a
            // valid token never starts one.
            auto userId = store.tokens.UserOfAccessToken(BearerToken(request), ctx.now);
            if (!userId) {
                nlohmann::ordered_json body;
                body["detail"] = "Authentication credentials were not provided or have expired.";
                return HttpResponse::Json(403, body);
            }
            // The statement ends with this block, so its read is not still open when the
            // transaction starts.
            Statement st = store.db.Prepare("SELECT username, grp FROM users WHERE id = ?");
            st.BindAll(*userId);
            if (!st.Step()) return HttpResponse::Error(403, "forbidden", "Unknown user");
            ctx.user.id = *userId;
            ctx.user.username = st.Text(0);
            ctx.user.group = st.Text(1);
        }
        // Stays empty for routes that manage their own transaction, which is why the commit below
        // tests it.
        std::optional<Transaction> transaction;
        if (!match.route->options.ownTransaction) {
            transaction.emplace(store.db, deferred ? TransactionKind::Deferred : TransactionKind::Immediate);
        }
        HttpResponse response = match.route->handler(ctx);
        if (response.status < 400) {
            // The commit comes before the media is kept: if it throws, the files are still pending
            // and Handle discards them.
            if (transaction) transaction->Commit();
            store.media.KeepPending();
        } else {
            store.media.DiscardPending();
        }
        return response;
    } catch (const RequestError& error) {
        store.media.DiscardPending();
        return HttpResponse::Json(error.status, error.body);
    } catch (const DatabaseError&) {
        // Has to stand before the std::exception handler, which would turn a busy store into a 500
        // and take the second attempt from Handle.
        throw;
    } catch (const std::exception& error) {
        store.media.DiscardPending();
        std::fprintf(stderr, "zeltor-service: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                     error.what());
        return HttpResponse::Error(500, "server_error", "The service could not complete the request");
    }
}

}  // namespace zeltor::service
