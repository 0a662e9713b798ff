#pragma once

#include <string>
#include <string_view>

#include "engine/net/web_request.h"

namespace ZeltorKorvo::Web {

// Everything the web layer writes to the log goes through here, and every text is
// masked on the way: "Authorization" values, password, token and secret fields of forms
// and JSON bodies, and the whole reply of the token endpoint.
class WebLog {
public:
    // The ending of the token endpoint's address; its replies are never written.
    static constexpr std::string_view kTokenPath = "o/token/";

    // "<color=white>Request Details:</color>", then the address, the headers and the body.
    static void RequestDetails(std::string_view method, std::string_view url, const engine::net::HeaderList& headers,
                               std::string_view body, std::string_view contentType);
    // "<color=white>Request response: </color>", then the address and the reply text.
    static void Response(std::string_view url, std::string_view text);
    // An error with the error text and the address without its query; the whole address
    // and the reply text follow as information (the terminal does not show them).
    static void Failure(std::string_view error, std::string_view url, std::string_view text);
    // A label followed by a reply text ("Got scores: ..."), as plain information.
    static void Labeled(std::string_view label, std::string_view url, std::string_view text);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // The one masking rule: a body or reply text as it may appear in the log. `url` tells
    // token-endpoint texts apart; `contentType` may be empty (then JSON is tried).
    static std::string Mask(std::string_view text, std::string_view contentType, std::string_view url);
    static bool IsTokenEndpoint(std::string_view url);
};

}  // namespace ZeltorKorvo::Web
