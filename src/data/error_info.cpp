#include "src/data/error_info.h"

#include <string_view>

#include "engine/net/web_request.h"

namespace {

// A request made within a session carries the session's token; the sign-in requests carry
// the app's own client key ("Basic ...") or nothing.
bool CarriedSessionToken(const engine::net::WebRequest& www) {
    for (const auto& [name, value] : www.RequestHeaders()) {
        if (name == "Authorization") return !value.empty() && std::string_view(value).substr(0, 6) != "Basic ";
    }
    return false;
}

}  // namespace

ErrorInfo ErrorInfo::FromWWW(const engine::net::WebRequest& www) {
    ErrorInfo info{www.Error(), www.Text()};
    info.told = SessionRefused(www);
    return info;
}

bool ErrorInfo::SessionRefused(const engine::net::WebRequest& www) {
    return www.Error() == "403 Forbidden" && CarriedSessionToken(www);
}
