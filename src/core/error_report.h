#pragma once

#include <functional>

#include "engine/net/web_request.h"
#include "src/data/error_info.h"

namespace ZeltorLibAdapter {

// The web layer's failure callback that hands the caller an ErrorInfo with the request's
// error and response texts; empty without a caller's callback, so the web layer's general
// handling takes the failure.
inline std::function<void(engine::net::WebRequest&)> ReportTo(std::function<void(const ErrorInfo&)> onFail) {
    if (!onFail) return {};
    return [onFail = std::move(onFail)](engine::net::WebRequest& www) { onFail(ErrorInfo::FromWWW(www)); };
}

// A success action that skips an empty callback.
inline std::function<void()> Optional(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        if (callback) callback();
    };
}

}  // namespace ZeltorLibAdapter
