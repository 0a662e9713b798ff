#pragma once

#include <string>

namespace engine::net {
class WebRequest;
}

// The failure record of every screen-UI service adapter.
struct ErrorInfo {
    std::string error;
    std::string message;

    // The request's error text and its response text.
    static ErrorInfo FromWWW(const engine::net::WebRequest& www);
};
