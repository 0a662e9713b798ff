/*
 * Turns requests, replies and failures into lines of the engine's log, masking them on the way.
 * Reply text passes through Mask, which tells the redactor whether the URL is the token endpoint,
 * judged by its path alone. Request headers and bodies have their own redactors in RequestDetails.
 * No state is kept between calls. Info, Warning and Error pass their message on unmasked, so
 * callers must keep private content out of it.
 */
#include "src/web/web_log.h"

#include "engine/core/log.h"
#include "engine/net/redact.h"

namespace ZeltorKorvo::Web {

namespace {

std::string_view WithoutQuery(std::string_view url) {
    // Cuts at whichever mark comes first: "api/classestypes/?lang=en" becomes "api/classestypes/".
    // The result is a view into url and must not outlive it.
    const auto cut = url.find_first_of("?#");
    return cut == std::string_view::npos ? url : url.substr(0, cut);
}

}  // namespace

bool WebLog::IsTokenEndpoint(std::string_view url) {
    const std::string_view path = WithoutQuery(url);
    // The length test must come first: for a shorter path the subtraction would wrap round and
    // substr would throw.
    return path.size() >= kTokenPath.size() && path.substr(path.size() - kTokenPath.size()) == kTokenPath;
}

std::string WebLog::Mask(std::string_view text, std::string_view contentType, std::string_view url) {
    if (text.empty()) return {};
    return engine::net::RedactReply(text, contentType, IsTokenEndpoint(url));
}

void WebLog::RequestDetails(std::string_view method, std::string_view url, const engine::net::HeaderList& headers,
                            std::string_view body, std::string_view contentType) {
    std::string text = "<color=white>Request Details:</color>\n";
    text += method;
    text += ' ';
    text += url;
    for (const auto& [name, value] : engine::net::RedactHeaders(headers)) {
        text += '\n';
        text += name;
        text += ": ";
        text += value;
    }
    if (!body.empty()) {
        text += '\n';
        // A request body is never a token reply, but a token request's form holds the
        // password: forms are masked field by field either way.
        text += engine::net::RedactBody(body, contentType);
    }
    engine::Log::Info(text);
}

void WebLog::Response(std::string_view url, std::string_view text) {
    std::string line = "<color=white>Request response: </color>";
    line += url;
    line += '\n';
    line += Mask(text, {}, url);
    engine::Log::Info(line);
}

void WebLog::Failure(std::string_view error, std::string_view url, std::string_view text) {
    // The error names what failed where; the query (search words) and the reply (user
    // content) go only to the full log.
    std::string line(error.empty() ? std::string_view("No reply") : error);
    line += '\n';
    line += WithoutQuery(url);
    engine::Log::Error(line);
    // With no reply text and nothing cut from the URL, the second entry would add nothing to the
    // first.
    if (text.empty() && WithoutQuery(url).size() == url.size()) return;
    std::string detail = "Failed request: ";
    detail += url;
    detail += '\n';
    detail += Mask(text, {}, url);
    engine::Log::Info(detail);
}

void WebLog::Labeled(std::string_view label, std::string_view url, std::string_view text) {
    std::string line(label);
    // The URL is not printed; it is needed so that Mask can recognise a token reply.
    line += Mask(text, {}, url);
    engine::Log::Info(line);
}

void WebLog::Info(std::string_view message) { engine::Log::Info(message); }
void WebLog::Warning(std::string_view message) { engine::Log::Warning(message); }
void WebLog::Error(std::string_view message) { engine::Log::Error(message); }

}  // namespace ZeltorKorvo::Web
