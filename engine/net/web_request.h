#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/net/download_handler.h"
#include "engine/net/form_encoding.h"
#include "engine/net/web_request_result.h"

namespace engine::net {

class RequestPump;

// The error texts of transport failures that callers compare.
inline constexpr std::string_view kCannotResolveHost = "Cannot resolve destination host";
inline constexpr std::string_view kCannotConnectHost = "Cannot connect to destination host";
inline constexpr std::string_view kReplyTooLarge = "Reply too large";
// A reply that came but cannot be used: bytes that are not HTTP, or a body its reader refused.
inline constexpr std::string_view kUnreadableReply = "The reply could not be read";

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One HTTP(S) request, or a read of a local file:// address. Made by a factory, given
// headers, then sent; it runs on the RequestPump's libcurl multi handle and finishes in
// a later RequestPump::Poll (never inside Send), where its callback runs. Routines wait
// for it with Wait::Op. The pump keeps a request alive while it runs.
// There is no time-out of its own (callers bound their waits and Abort). Redirects are
// followed; only http, https and (for GET) file addresses are accepted; a file address is
// read only inside NetSettings::localFileRoot when that is set. A reply body longer than
// BodyLimit() (the download handler's cap, else DownloadLimits::kJsonReplyBytes), or one
// announcing a longer Content-Length, ends the request as a ConnectionError with
// kReplyTooLarge and no body kept. Blanks, control and non-ASCII bytes in the address
// are %-escaped on the wire; Url() keeps the address as given.
// An aborted request is done with the result Aborted (and an error text): a routine
// that awaited it checks Result() before treating it as a failure.
class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Callback = std::function<void(WebRequest&)>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // Fields percent-encoded in the given order, as application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);
    // A raw body sent as it is, with the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Patch(std::string url, std::string body, std::string contentType);
    // Any method; an empty body sends none, except for POST, PUT and PATCH, which send an
    // empty one.
    static std::shared_ptr<WebRequest> Create(std::string method, std::string url, std::string body = {},
                                              std::string contentType = {});

    WebRequest(std::string method, std::string url, std::string body, std::string contentType);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Adds or replaces (by name, ignoring case) a header; before Send only. A value that
    // is empty or blank is sent as an empty header. Names or values holding CR, LF or
    // NUL are refused with an error in the log. "Content-Type" here overrides the
    // request kind's own.
    void SetRequestHeader(std::string_view name, std::string_view value);
    const HeaderList& RequestHeaders() const { return requestHeaders_; }
    // Decodes the reply's bytes when it succeeds; before Send only.
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    DownloadHandler* GetDownloadHandler() const { return handler_.get(); }
    // Lowers (never raises past the kind's cap) the largest reply body taken; before Send only.
    void SetBodyLimit(std::size_t bytes);
    std::size_t BodyLimit() const;

    // Starts the request on RequestPump::Current(); the request must be owned by a
    // std::shared_ptr (the factories make one). onSuccess runs for Success; onFailure
    // for ConnectionError, ProtocolError and DataProcessingError; neither for Aborted.
    // Both run once, inside RequestPump::Poll, and are released afterwards.
    void Send(Callback onSuccess = {}, Callback onFailure = {});
    // Cancels a request that has not finished: it becomes done with the result Aborted,
    // its callbacks never run, and no further reply data is taken. No effect once done.
    void Abort();
    // Gives up on a request that has not finished, as Abort does, but leaves the error
    // text empty: a caller that stopped waiting (a time-out) has no reply to describe.
    void Abandon();
    // Turns a finished success into a DataProcessingError with kUnreadableReply, for a reader
    // that found the body unusable; `detail` says why (ErrorDetail). The body stays readable.
    // No effect unless the request succeeded; its callbacks have already run.
    void RefuseReply(std::string detail);

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    const std::string& RequestBody() const { return body_; }
    const std::string& ContentType() const { return contentType_; }

    bool IsDone() const override { return result_ != WebRequestResult::InProgress; }
    // Share of the reply received, when the reply announced its length; else 0 until done.
    float Progress() const override;
    WebRequestResult Result() const { return result_; }
    bool Succeeded() const { return result_ == WebRequestResult::Success; }
    // The HTTP status of the last reply; 0 without one (transport failure, file read).
    long ResponseCode() const { return responseCode_; }
    // Empty while running and after a success. "403 Forbidden" for an HTTP status of 400
    // or above; kCannotResolveHost, kCannotConnectHost or another description for a
    // transport failure; "Request aborted" after Abort; empty after Abandon.
    const std::string& Error() const { return error_; }
    // Technical detail of a transport failure (libcurl's message); for logs.
    const std::string& ErrorDetail() const { return errorDetail_; }
    // The reply body as received, also for error statuses.
    const std::string& Text() const { return responseBody_; }
    std::span<const std::uint8_t> Data() const;
    // The headers of the last reply, in order; the lookup ignores case.
    const HeaderList& ResponseHeaders() const { return responseHeaders_; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    friend class RequestPump;

    bool IsFileUrl() const;
    void Stop(std::string error);
    void Finish(WebRequestResult result, std::string error);
    void RunCallback();

    std::string method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    HeaderList requestHeaders_;
    std::unique_ptr<DownloadHandler> handler_;
    std::size_t bodyLimit_ = 0;  // 0: the kind's cap
    Callback onSuccess_;
    Callback onFailure_;
    bool sent_ = false;

    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string errorDetail_;
    std::string responseBody_;
    HeaderList responseHeaders_;
    std::int64_t expectedLength_ = -1;
    // The pump running this request and its record there; null when not running.
    RequestPump* pump_ = nullptr;
    void* transfer_ = nullptr;
};

}  // namespace engine::net
