#pragma once

#include <string>

namespace engine::net {
class WebRequest;
}

// The failure record of every screen-UI service adapter.
struct ErrorInfo {
    std::string error;
    std::string message;
    // The user has been told already and the screen only takes its wait down: the web layer
    // told of no reply, or of one that could not be read, and offered to try again; or the
    // service refused the session, which the app tells once as the session's end.
    bool told = false;

    // The request's error text and its response text; told when the service refused the
    // session the request was made in.
    static ErrorInfo FromWWW(const engine::net::WebRequest& www);
    // "403 Forbidden" to a request that carried the session's token (not to a sign-in).
    static bool SessionRefused(const engine::net::WebRequest& www);
};
