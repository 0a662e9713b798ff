/*
 * Sends one request built from the component's fields and logs both directions. Headers makes the
 * list for the log and for the request alike, so both come from the same rules. Replies with and
 * without an error status end in one handler, and the failure callback is left for requests that
 * got no status.
 */
#include "src/devtools/zeltor_web_request.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/web/web_log.h"

namespace ZeltorKorvo::DevTools {

namespace {

engine::net::HeaderList Headers(const std::map<std::string, std::string>& header) {
    // Authorization is the one entry taken from the map; others are dropped, and the lookup is
    // case-sensitive.
    engine::net::HeaderList list{{"Content-Type", "application/json"}};
    if (auto it = header.find("Authorization"); it != header.end()) list.emplace_back("Authorization", it->second);
    return list;
}

}  // namespace

void ZeltorWebRequest::LogJSONRequest(const std::string& address, const std::string& json,
                                      const std::map<std::string, std::string>& headers) {
    Web::WebLog::RequestDetails("", address, Headers(headers), json, "application/json");
}

void ZeltorWebRequest::Request() {
    Web::WebLog::RequestDetails(method, url, Headers(header), jsonString, "application/json");
    auto request = engine::net::WebRequest::Create(method, url, jsonString, "application/json");
    for (const auto& [name, value] : Headers(header)) request->SetRequestHeader(name, value);
    Web::WebLog::Info("Awaiting the answer of " + method + " " + url);
    // The callbacks are copied now, so changing the fields while the request is under way affects
    // later requests only.
    auto answered = [success = successCallback](engine::net::WebRequest& www) {
        Web::WebLog::Response(www.Url(), www.Text());
        if (success) success(www.Text());
    };
    request->Send(answered, [answered, failure = failureCallback](engine::net::WebRequest& www) {
        // A status of 400 or above is the server's answer; no status means no answer.
        if (www.ResponseCode() > 0) {
            answered(www);
            return;
        }
        Web::WebLog::Error(www.Error());
        if (failure) failure();
    });
}

}  // namespace ZeltorKorvo::DevTools
