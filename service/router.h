#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "service/call_context.h"
#include "service/http_message.h"

namespace zeltor::service {

using Handler = std::function<HttpResponse(CallContext&)>;

// Open routes answer without a bearer token; every other route needs a live one.
enum class Access { Open, Bearer };

// The largest request body a route takes unless it says otherwise, and the largest of any
// route (bodies that carry pictures and sounds as Base64 text).
constexpr size_t kDefaultBodyLimit = 1024u * 1024u;
constexpr size_t kMediaBodyLimit = 32u * 1024u * 1024u;

struct RouteOptions {
    size_t maxBodyBytes = kDefaultBodyLimit;
    // The handler opens its own transactions (so that slow work such as password hashing runs
    // outside any); otherwise the service runs it inside one.
    bool ownTransaction = false;
};

// Routes whose forms carry pictures or sounds.
inline constexpr RouteOptions kMediaRoute{kMediaBodyLimit, false};

// Routes by method and path template, matched segment by segment and exactly: "api/x/{id}/"
// does not match "api/x/5" and no redirect is ever made.
class Router {
public:
    void Add(const std::string& method, const std::string& pattern, Access access, Handler handler,
             RouteOptions options = {});

    struct Route {
        std::string method;
        std::string pattern;
        std::vector<std::string> segments;
        Access access;
        Handler handler;
        RouteOptions options;
    };
    struct Match {
        const Route* route = nullptr;  // null: no route for this method and path
        bool pathKnown = false;        // some route has this path with another method
        std::vector<std::string> params;
    };
    Match Find(const std::string& method, const std::string& path) const;
    const std::vector<Route>& Routes() const { return routes_; }

private:
    std::vector<Route> routes_;
};

}  // namespace zeltor::service
