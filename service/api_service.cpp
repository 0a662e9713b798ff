#include "service/api_service.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "service/database.h"
#include "service/media_store.h"
#include "service/route_tables.h"
#include "service/schema.h"
#include "service/token_store.h"

namespace zeltor::service {

namespace {

std::string MediaFolderFor(const std::string& dbPath) {
    if (dbPath == ":memory:" || dbPath.empty()) return "";
    std::filesystem::path parent = std::filesystem::path(dbPath).parent_path();
    return (parent / "media").string();
}

bool IsSafeHost(const std::string& host) {
    if (host.empty() || host.size() > 255) return false;
    for (char c : host) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

std::string BearerToken(const HttpRequest& request) {
    std::string value = request.Header("Authorization");
    if (value.size() < 7) return "";
    std::string scheme = value.substr(0, 7);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "bearer ") return "";
    std::string token = value.substr(7);
    while (!token.empty() && token.front() == ' ') token.erase(token.begin());
    while (!token.empty() && token.back() == ' ') token.pop_back();
    return token;
}

}  // namespace

ApiService::ApiService(ServiceConfig config, ServiceOptions options)
    : config_(std::move(config)), options_(std::move(options)) {
    db_ = std::make_unique<Database>(options_.dbPath);
    CreateSchema(*db_);
    media_ = std::make_unique<MediaStore>(*db_, MediaFolderFor(options_.dbPath));
    tokens_ = std::make_unique<TokenStore>(*db_, options_.accessTokenLifetime, options_.refreshTokenLifetime);
    RegisterAccountRoutes(router_, config_, *tokens_);
    RegisterResourceRoutes(router_);
    RegisterClassroomRoutes(router_);
    RegisterAssignmentRoutes(router_);
    RegisterAuthoringRoutes(router_);
}

ApiService::~ApiService() = default;

void ApiService::SetClock(std::function<int64_t()> clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = std::move(clock);
}

int64_t ApiService::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ApiService::WithStore(const std::function<void(Database&, MediaStore&)>& fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    fn(*db_, *media_);
    media_->KeepPending();
}

std::string ApiService::BaseUrlFor(const HttpRequest& request) const {
    if (!options_.baseUrl.empty()) return options_.baseUrl;
    std::string host = request.Header("Host");
    if (!IsSafeHost(host)) host = "127.0.0.1";
    return request.scheme + "://" + host + "/";
}

HttpResponse ApiService::Handle(const HttpRequest& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    return Dispatch(request);
}

HttpResponse ApiService::Dispatch(const HttpRequest& request) {
    Router::Match match = router_.Find(request.method, request.path);
    if (match.route == nullptr) {
        if (match.pathKnown) return HttpResponse::Error(405, "method_not_allowed", "Method not allowed");
        return HttpResponse::Error(404, "not_found", "Not found");
    }
    CallContext ctx(request, *db_, *media_, BaseUrlFor(request), Now());
    ctx.pathParams = match.params;
    try {
        if (match.route->access == Access::Bearer) {
            auto userId = tokens_->UserOfAccessToken(BearerToken(request), ctx.now);
            if (!userId) {
                nlohmann::ordered_json body;
                body["detail"] = "Authentication credentials were not provided or have expired.";
                return HttpResponse::Json(403, body);
            }
            Statement st = db_->Prepare("SELECT username, grp FROM users WHERE id = ?");
            st.BindAll(*userId);
            if (!st.Step()) return HttpResponse::Error(403, "forbidden", "Unknown user");
            ctx.user.id = *userId;
            ctx.user.username = st.Text(0);
            ctx.user.group = st.Text(1);
        }
        Transaction transaction(*db_);
        HttpResponse response = match.route->handler(ctx);
        if (response.status < 400) {
            transaction.Commit();
            media_->KeepPending();
        } else {
            media_->DiscardPending();
        }
        return response;
    } catch (const RequestError& error) {
        media_->DiscardPending();
        return HttpResponse::Json(error.status, error.body);
    } catch (const std::exception& error) {
        media_->DiscardPending();
        std::fprintf(stderr, "zeltor-service: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                     error.what());
        return HttpResponse::Error(500, "server_error", "The service could not complete the request");
    }
}

}  // namespace zeltor::service
