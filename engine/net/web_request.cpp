/*
 * Carries one HTTP or file request from its making to a final result. A factory makes it, the
 * setters fill it in, and Send gives the pump a shared reference and starts it. From then on
 * result_ steers everything: any value but InProgress means done, which closes the setters and
 * makes a late Abort do nothing. Finish records the outcome, RunCallback chooses the callback from
 * it, and Stop ends a request early and discards both callbacks.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/net/download_limits.h"
#include "engine/net/file_url.h"
#include "engine/net/request_pump.h"

namespace engine::net {

namespace {

// The length test comes first because std::equal reads as many characters from b as a has. The
// casts are needed since std::tolower is undefined for negative char values, which bytes above 127
// can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The explicit length 3 keeps the NUL in the search set; built from the literal alone, the view
// would end before it.
bool HoldsLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::string ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::ProtocolError:
            return "ProtocolError";
        case WebRequestResult::DataProcessingError:
            return "DataProcessingError";
        case WebRequestResult::Aborted:
            return "Aborted";
    }
    // Reached only by a value outside the enum: a cast 9 gives "WebRequestResult(9)".
    return "WebRequestResult(" + std::to_string(static_cast<int>(result)) + ")";
}

void PrintTo(WebRequestResult result, std::ostream* os) { *os << ToString(result); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Create("GET", std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields) {
    return Create("POST", std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return Create("POST", std::move(url), std::move(body), std::move(contentType));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    return Create("PUT", std::move(url), std::move(body), std::move(contentType));
}

std::shared_ptr<WebRequest> WebRequest::Patch(std::string url, std::string body, std::string contentType) {
    return Create("PATCH", std::move(url), std::move(body), std::move(contentType));
}

// Every factory ends here, and make_shared is what lets Send obtain a shared reference to the
// request later.
std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url, std::string body,
                                               std::string contentType) {
    return std::make_shared<WebRequest>(std::move(method), std::move(url), std::move(body), std::move(contentType));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body, std::string contentType)
    : method_(std::move(method)), url_(std::move(url)), body_(std::move(body)), contentType_(std::move(contentType)) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    // Both tests are needed: a request aborted before Send is done although sent_ is still false.
    if (sent_ || IsDone()) {
        Log::Error("WebRequest::SetRequestHeader: \"" + std::string(name) +
                   "\" set after Send; set headers before sending the request");
        return;
    }
    // A line break would end the header line early, and a colon would end the name early. A colon
    // in the value is fine.
    if (name.empty() || HoldsLineBreakOrNul(name) || HoldsLineBreakOrNul(value) ||
        name.find(':') != std::string_view::npos) {
        Log::Error("WebRequest::SetRequestHeader: refused a header name or value holding a line break, NUL or "
                   "(in the name) a colon; remove them before setting the header");
        return;
    }
    // Replacing keeps the header's place and first spelling: "accept" set after "Accept" changes
    // only the value.
    for (auto& [existing, existingValue] : requestHeaders_) {
        if (EqualsIgnoreCase(existing, name)) {
            existingValue = std::string(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (sent_ || IsDone()) {
        Log::Error("WebRequest::SetDownloadHandler: called after Send; set the handler before sending");
        return;
    }
    // A null handler is accepted; BodyLimit then falls back to the JSON cap.
    handler_ = std::move(handler);
}

void WebRequest::Send(Callback onSuccess, Callback onFailure) {
    if (sent_) {
        Log::Error("WebRequest::Send: " + url_ + " was already sent; make a new request to send again");
        return;
    }
    if (IsDone()) {
        return;  // aborted before it was sent
    }
    // lock() gives null for a request on the stack or in a unique_ptr, where shared_from_this
    // would throw. Checked before sent_ is set, so a refused request still counts as unsent.
    std::shared_ptr<WebRequest> self = weak_from_this().lock();
    if (!self) {
        Log::Error("WebRequest::Send: the request is not owned by a std::shared_ptr; make it with "
                   "WebRequest::Get, PostForm, Post, Put, Patch or Create");
        return;
    }
    // The flag and callbacks are in place before Start, so the pump receives a complete request.
    sent_ = true;
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    RequestPump::Current().Start(std::move(self));
}

void WebRequest::Abort() { Stop("Request aborted"); }

void WebRequest::Abandon() { Stop({}); }

void WebRequest::RefuseReply(std::string detail) {
    // Only a success passes, so a second call keeps the first detail, and a transport error is not
    // overwritten.
    if (!Succeeded()) return;
    errorDetail_ = std::move(detail);
    Finish(WebRequestResult::DataProcessingError, std::string(kUnreadableReply));
}

void WebRequest::Stop(std::string error) {
    if (IsDone()) {
        return;
    }
    // Leaving the pump may drop the pump's reference; stay alive until the end.
    std::shared_ptr<WebRequest> keepAlive = weak_from_this().lock();
    // Null for a request that was never sent, which is then just marked as aborted.
    if (pump_ != nullptr) {
        pump_->Cancel(*this);
    }
    Finish(WebRequestResult::Aborted, std::move(error));
    // Moved into locals so that whatever the callbacks captured is released on return, when the
    // members are already empty. Locals die in reverse order, so keepAlive goes last, even if a
    // capture held another reference to this request.
    Callback success = std::move(onSuccess_);
    Callback failure = std::move(onFailure_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
}

void WebRequest::SetBodyLimit(std::size_t bytes) {
    if (sent_ || IsDone()) {
        Log::Error("WebRequest::SetBodyLimit: called after Send; set the limit before sending");
        return;
    }
    bodyLimit_ = bytes;
}

std::size_t WebRequest::BodyLimit() const {
    const std::size_t cap = handler_ ? handler_->MaxBytes() : DownloadLimits::kJsonReplyBytes;
    // With a cap of 500, a limit of 200 gives 200, while 1000 or 0 gives 500.
    return bodyLimit_ == 0 ? cap : std::min(bodyLimit_, cap);
}

float WebRequest::Progress() const {
    if (IsDone()) {
        return 1.0f;
    }
    // Covers both an unknown length (-1) and an announced length of 0, which would divide by zero.
    if (expectedLength_ <= 0) {
        return 0.0f;
    }
    const double share = static_cast<double>(responseBody_.size()) / static_cast<double>(expectedLength_);
    // 50 of 200 bytes give 0.25. The ceiling of 0.99 leaves 1 to finished requests, even when all
    // bytes are in or more came than announced.
    return static_cast<float>(std::clamp(share, 0.0, 0.99));
}

// A view into the stored body, not a copy: it must not outlive the request.
std::span<const std::uint8_t> WebRequest::Data() const {
    return {reinterpret_cast<const std::uint8_t*>(responseBody_.data()), responseBody_.size()};
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // The first match wins, so a repeated header such as Set-Cookie must be read through
    // ResponseHeaders().
    for (const auto& [headerName, value] : responseHeaders_) {
        if (EqualsIgnoreCase(headerName, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// The qualifier is needed: a plain IsFileUrl would find this member instead of the free function.
bool WebRequest::IsFileUrl() const { return net::IsFileUrl(url_); }

// Leaves the callbacks in place, so the caller decides whether they run or are dropped.
void WebRequest::Finish(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::RunCallback() {
    // Emptying the members first means a second call finds nothing to run, and the running
    // callable lives in a local that releases its captures on return.
    Callback success = std::move(onSuccess_);
    Callback failure = std::move(onFailure_);
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
    // The result is read once, before the callback: a RefuseReply made inside the success callback
    // does not then run the failure one.
    switch (result_) {
        case WebRequestResult::Success:
            if (success) {
                success(*this);
            }
            break;
        case WebRequestResult::ConnectionError:
        case WebRequestResult::ProtocolError:
        case WebRequestResult::DataProcessingError:
            if (failure) {
                failure(*this);
            }
            break;
        case WebRequestResult::InProgress:
        case WebRequestResult::Aborted:
            break;
    }
}

}  // namespace engine::net
