#pragma once

#include <string>

namespace engine::net {
class WebRequest;
}

// The failure record of every screen-UI service adapter.
struct ErrorInfo {
    std::string error;
    std::string message;
    // The web layer has told the user already (no reply, or one that could not be read) and
    // offered to try again: the screen only takes its wait down.
    bool told = false;

    // The request's error text and its response text.
    static ErrorInfo FromWWW(const engine::net::WebRequest& www);
};
