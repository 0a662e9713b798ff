/*
 * Finds the handler for a request by comparing its path with the registered patterns, segment by
 * segment. Add splits a pattern once and stores it; Find splits the request path the same way and
 * tries the routes in the order they were added. The first one fitting both path and method wins.
 */
#include "service/router.h"

namespace zeltor::service {

namespace {

// Empty segments are kept: "api/x/" gives "api", "x" and "", which is why a trailing slash
// matters.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            parts.push_back(path.substr(start));
            break;
        }
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

bool IsPlaceholder(const std::string& segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

bool MatchSegments(const Router::Route& route, const std::vector<std::string>& parts,
                   std::vector<std::string>* params) {
    if (parts.size() != route.segments.size()) return false;
    std::vector<std::string> values;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (IsPlaceholder(route.segments[i])) {
            if (parts[i].empty()) return false;
            values.push_back(parts[i]);
        } else if (parts[i] != route.segments[i]) {
            return false;
        }
    }
    // Values are handed over only after every segment has matched.
    if (params != nullptr) *params = std::move(values);
    return true;
}

}  // namespace

void Router::Add(const std::string& method, const std::string& pattern, Access access, Handler handler,
                 RouteOptions options) {
    routes_.push_back(Route{method, pattern, Split(pattern), access, std::move(handler), options});
}

Router::Match Router::Find(const std::string& method, const std::string& path) const {
    Match match;
    std::vector<std::string> parts = Split(path);
    for (const auto& route : routes_) {
        std::vector<std::string> params;
        if (!MatchSegments(route, parts, &params)) continue;
        // HEAD is served by GET routes.
        bool sameMethod = route.method == method || (method == "HEAD" && route.method == "GET");
        if (sameMethod) {
            // The pointer goes into routes_, so a later Add may invalidate it.
            match.route = &route;
            match.params = std::move(params);
            return match;
        }
        match.pathKnown = true;
    }
    return match;
}

}  // namespace zeltor::service
