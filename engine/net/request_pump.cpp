/*
 * Runs HTTP transfers on a libcurl multi handle and reads file addresses from disk. Start only
 * queues a request, so even an immediate failure is reported by a later Poll. Poll settles file
 * reads, then transfers that never started, then those libcurl reports done, and runs the
 * callbacks last. While a transfer runs, it and its WebRequest point at each other; the code that
 * ends it frees the curl parts and clears both of the request's links.
 */
#include "engine/net/request_pump.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/file_reader.h"
#include "engine/core/log.h"
#include "engine/core/run_hooks.h"
#include "engine/net/file_url.h"
#include "engine/net/http_status.h"
#include "engine/net/transport_error.h"
#include "engine/net/web_request.h"

namespace engine::net {

// Held by unique_ptr in transfers_, so its address stays the same when the vector grows. libcurl's
// callbacks and the request's transfer_ keep that raw address.
struct RequestPump::Transfer {
    // Null until Start makes it, and null again after a failed add or a cleanup; test it before
    // any curl call.
    CURL* easy = nullptr;
    // libcurl does not copy the list, so it is freed only after the easy handle is gone.
    curl_slist* headers = nullptr;
    // Keeps the request, and the body libcurl sends from, alive even if the sender lets go of it.
    std::shared_ptr<WebRequest> request;
    std::string url;
    // Set when the transfer could not be started; it then fails at the next Poll.
    std::string startError;
    // The largest body taken; past it (or on a longer Content-Length) the transfer stops.
    std::size_t bodyLimit = 0;
    // Stopping a transfer from a callback reaches FinishTransfer as a general curl error; this
    // flag tells it the real cause.
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

std::unique_ptr<RequestPump>& CurrentSlot() {
    static std::unique_ptr<RequestPump> pump;
    return pump;
}

void InitCurlOnce() {
    // The static runs the global init once and keeps its result, so after a failure each new pump
    // logs the error again.
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        Log::Error(std::string("RequestPump: libcurl failed to initialise: ") + curl_easy_strerror(code));
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal would otherwise read past the
    // end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // Header lines from libcurl still carry their CR LF, so the end is stripped of those as well.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// Blanks, control bytes, non-ASCII bytes and the few characters never allowed raw in an
// address are %-escaped, so an address holding a search text with spaces still works.
std::string EscapeUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    std::string out;
    out.reserve(url.size());
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // '%' is not in the set, so an address already escaped is left as it is. A space (0x20)
        // becomes "%20", and the UTF-8 bytes C3 A9 become "%C3%A9".
        if (c <= 0x20 || c >= 0x7F || kUnsafe.find(ch) != std::string_view::npos) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

bool IsToken(std::string_view method) {
    static constexpr std::string_view kExtra = "!#$%&'*+-.^_`|~";
    // The characters HTTP allows in a method. Blanks and line breaks are refused, so a method
    // cannot spill into the rest of the request.
    return !method.empty() && std::all_of(method.begin(), method.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kExtra.find(c) != std::string_view::npos;
    });
}

// True when `path`, with links and ".." resolved, lies inside `folder`.
bool IsInsideFolder(const std::string& path, const std::string& folder) {
    std::error_code ec;
    // The weak form accepts a path whose last parts do not exist, so a missing file is reported by
    // the read and not here.
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) {
        return false;
    }
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        return false;
    }
    // With root /data/pics, /data/pics/a.png gives "a.png" and passes, while /data/picsold/a.png
    // gives "../picsold/a.png" and is refused, which a comparison of string prefixes would miss.
    // The folder itself gives "." and is refused too.
    const std::filesystem::path relative = target.lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

RequestPump::RequestPump() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        Log::Error("RequestPump: libcurl could not make a multi handle; every request will fail");
    }
}

RequestPump::~RequestPump() {
    // Must come before the cleanup below, as it still takes easy handles out of multi_.
    AbortAll();
    if (multi_ != nullptr) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    }
}

RequestPump& RequestPump::Current() {
    std::unique_ptr<RequestPump>& slot = CurrentSlot();
    if (!slot) {
        slot = std::make_unique<RequestPump>();
    }
    return *slot;
}

void RequestPump::Reset() {
    std::unique_ptr<RequestPump>& slot = CurrentSlot();
    if (!slot) {
        return;
    }
    // A callback is running inside this pump's Poll, and destroying the pump now would pull it
    // from under that call. Poll does the reset as its last step.
    if (slot->polling_) {
        slot->resetRequested_ = true;
        return;
    }
    slot.reset();
}

std::size_t RequestPump::RunningCount() const { return transfers_.size() + fileReads_.size(); }

void RequestPump::Start(std::shared_ptr<WebRequest> request) {
    // Requests started during a run end with it, whether or not the run polls them: one it
    // leaves unfinished must not be read or answered in the next.
    RunHooks::Once(&CurrentSlot(), [](RunHooks& hooks) { hooks.AddShutdownHook([] { RequestPump::Reset(); }); });
    request->pump_ = this;
    if (request->IsFileUrl()) {
        // Nothing is checked yet; method, address and folder are judged in FinishFileRead at the
        // next Poll.
        fileReads_.push_back(std::move(request));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.request = std::move(request);
    WebRequest& r = *t.request;
    r.transfer_ = &t;
    t.bodyLimit = r.BodyLimit();
    // Stored before the checks below, so a request that fails one still has an entry for Poll to
    // finish. The reference t stays valid, as only the pointer was moved.
    transfers_.push_back(std::move(transfer));

    if (!IsToken(r.method_)) {
        t.startError = "Invalid request method";
        return;
    }
    if (multi_ == nullptr || (t.easy = curl_easy_init()) == nullptr) {
        t.startError = "Out of memory";
        return;
    }
    t.url = EscapeUrl(r.url_);
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    // Lets Poll get from libcurl's finished message back to this Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a reply cannot lead to a file address past the
    // folder check in FinishFileRead.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, settings.maxConnectionIdleSeconds);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl require that the certificate names the host asked for.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &RequestPump::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &RequestPump::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);

    const bool isPost = r.method_ == "POST";
    // POST, PUT and PATCH always carry a body, if only an empty one (Content-Length: 0).
    const bool hasBody = isPost || r.method_ == "PUT" || r.method_ == "PATCH" || !r.body_.empty();
    // POST needs no branch, because CURLOPT_POSTFIELDS below selects it. A GET with a body takes
    // the last branch: POSTFIELDS turns the transfer into a POST, and the custom name puts GET
    // back on the wire.
    if (r.method_ == "GET" && !hasBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (r.method_ == "HEAD") {
        // HEAD set as a custom name would leave libcurl waiting for a body that never comes.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (!isPost) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method_.c_str());
    }
    if (hasBody) {
        // With an explicit size the body may hold zero bytes, and an empty one is sent as length
        // 0.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
        // libcurl keeps this pointer without copying, so body_ must not change until the transfer
        // ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body_.data());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : r.requestHeaders_) {
        hasContentType = hasContentType || EqualsIgnoreCase(name, "Content-Type");
        // "Name;" is libcurl's form of a header with an empty value.
        const std::string line = Trim(value).empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    if (hasBody && !hasContentType) {
        // Without a type of our own libcurl would claim a form.
        const std::string line = r.contentType_.empty() ? "Content-Type:" : "Content-Type: " + r.contentType_;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    // Removes the "Expect: 100-continue" that libcurl may add to larger bodies, and with it the
    // wait for an interim reply.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);

    const CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (added != CURLM_OK) {
        // The handle never joined multi_, so it is cleaned up directly. Nulling it keeps later
        // code from removing or freeing it again; the header list is left for that code to free.
        curl_easy_cleanup(easy);
        t.easy = nullptr;
        t.startError = std::string("Transport failure: ") + curl_multi_strerror(added);
    }
}

// Takes a request out without a result or a callback from here. A request that is in neither list
// only has its pump_ cleared.
void RequestPump::Cancel(WebRequest& request) {
    if (request.transfer_ != nullptr) {
        auto* t = static_cast<Transfer*>(request.transfer_);
        if (t->easy != nullptr) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
            curl_easy_cleanup(t->easy);
        }
        curl_slist_free_all(t->headers);
        request.transfer_ = nullptr;
        request.pump_ = nullptr;
        // Comes last because it drops the pump's reference to the request, which may be the last
        // one; `request` must not be used after it.
        std::erase_if(transfers_, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
        return;
    }
    request.pump_ = nullptr;
    std::erase_if(fileReads_, [&request](const std::shared_ptr<WebRequest>& p) { return p.get() == &request; });
}

void RequestPump::AbortAll() {
    // The lists are emptied into locals first, so nothing Abort sets off can change a vector while
    // it is walked.
    std::vector<std::unique_ptr<Transfer>> transfers = std::move(transfers_);
    std::vector<std::shared_ptr<WebRequest>> fileReads = std::move(fileReads_);
    transfers_.clear();
    fileReads_.clear();
    for (auto& t : transfers) {
        if (t->easy != nullptr) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
            curl_easy_cleanup(t->easy);
            t->easy = nullptr;
        }
        curl_slist_free_all(t->headers);
        t->headers = nullptr;
        t->request->transfer_ = nullptr;
        fileReads.push_back(std::move(t->request));
    }
    for (auto& request : fileReads) {
        // Cleared before Abort, so by then the request has no link back to this pump.
        request->pump_ = nullptr;
        request->Abort();
    }
}

void RequestPump::RefuseBody(Transfer& t) {
    t.tooLarge = true;
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::string().swap(t.request->responseBody_);
}

std::size_t RequestPump::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string& body = t->request->responseBody_;
    // The room left is computed so that it cannot wrap below zero. With a limit of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 is refused. A refused chunk is never empty, so
    // returning 0 always differs from its size, which is what stops libcurl.
    if (size * count > t->bodyLimit - std::min(t->bodyLimit, body.size())) {
        RefuseBody(*t);
        return 0;  // libcurl stops the transfer
    }
    body.append(data, size * count);
    return size * count;
}

// libcurl passes one whole line per call, without a terminating zero. Returning anything but the
// line's size ends the transfer.
std::size_t RequestPump::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    WebRequest& r = *t->request;
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.size() >= 5 && line.substr(0, 5) == "HTTP/") {
        // A new reply (after a redirect or an interim 1xx) replaces the last one's.
        r.responseHeaders_.clear();
        r.responseBody_.clear();
        // -1 stands for a length not known, so a redirect's Content-Length does not carry over to
        // the reply that follows.
        r.expectedLength_ = -1;
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        const std::string_view name = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        r.responseHeaders_.emplace_back(std::string(name), std::string(value));
        if (EqualsIgnoreCase(name, "Content-Length")) {
            std::int64_t length = -1;
            // A number too large for 64 bits fails here and goes on to the digits test below;
            // other text that is not a number is ignored. With a limit of 1000, "1000" passes and
            // "1001" is refused.
            if (std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc()) {
                r.expectedLength_ = length;
                if (length > 0 && static_cast<std::uint64_t>(length) > t->bodyLimit) {
                    RefuseBody(*t);
                    return 0;  // refused before any of the body is read
                }
            } else if (value.find_first_not_of("0123456789") == std::string_view::npos && !value.empty()) {
                RefuseBody(*t);  // digits too many for a 64-bit length
                return 0;
            }
        }
    }
    return size * count;
}

// Frees the curl parts, settles the request's result and erases t from transfers_, so the caller
// must not touch t afterwards. The request moves to `finished`, which keeps it alive until its
// callback has run.
void RequestPump::FinishTransfer(Transfer& t, int curlCode, std::vector<std::shared_ptr<WebRequest>>& finished) {
    std::shared_ptr<WebRequest> request = std::move(t.request);
    WebRequest& r = *request;
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    // A peer that answers with bytes that are not HTTP leaves libcurl's "unsupported
    // protocol" (an HTTP/0.9 reply) on a connection that was made: that is a reply that
    // could not be read, not an address of the wrong kind.
    bool connected = false;
    if (t.easy != nullptr) {
        // Status and peer address belong to the easy handle and must be read before it is cleaned
        // up.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        char* peer = nullptr;
        connected = curl_easy_getinfo(t.easy, CURLINFO_PRIMARY_IP, &peer) == CURLE_OK && peer != nullptr &&
                    peer[0] != '\0';
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    r.transfer_ = nullptr;
    r.pump_ = nullptr;
    r.responseCode_ = status;

    // The order of these tests matters. A refused body also comes with a curl error, and a
    // transfer that never started arrives with CURLE_OK and status 0, which would pass for success
    // if startError were tested later.
    if (t.tooLarge) {
        r.errorDetail_ = "the reply is longer than " + std::to_string(t.bodyLimit) + " bytes";
        Log::Warning("RequestPump: refused the reply of " + r.url_ + ": " + r.errorDetail_);
        r.Finish(WebRequestResult::ConnectionError, std::string(kReplyTooLarge));
    } else if (!t.startError.empty()) {
        r.errorDetail_ = t.startError;
        r.Finish(WebRequestResult::ConnectionError, t.startError);
    } else if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error; an empty one falls back to the general
        // text for the code.
        r.errorDetail_ = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        const bool notHttp = code == CURLE_UNSUPPORTED_PROTOCOL && status == 0 && connected;
        r.Finish(WebRequestResult::ConnectionError,
                 TransportErrorText(static_cast<int>(notHttp ? CURLE_WEIRD_SERVER_REPLY : code)));
    } else if (status >= 400) {
        // The reply's headers and body stay on the request, but the download handler is not run on
        // them.
        r.Finish(WebRequestResult::ProtocolError, HttpErrorText(status));
    } else if (r.handler_) {
        // An empty string from the handler means success; any text becomes the error of a
        // DataProcessingError.
        std::string error = r.handler_->Complete(r.Data());
        const WebRequestResult result = error.empty() ? WebRequestResult::Success : WebRequestResult::DataProcessingError;
        r.Finish(result, std::move(error));
    } else {
        r.Finish(WebRequestResult::Success, {});
    }
    // The address is taken for the comparison because the erase destroys the object t refers to.
    Transfer* const done = &t;
    std::erase_if(transfers_, [done](const std::unique_ptr<Transfer>& p) { return p.get() == done; });
    finished.push_back(std::move(request));
}

void RequestPump::FinishFileRead(WebRequest& r) {
    r.pump_ = nullptr;
    if (r.method_ != "GET") {
        r.errorDetail_ = "only GET reads a file address";
        r.Finish(WebRequestResult::ConnectionError, "Unsupported protocol");
        return;
    }
    const std::optional<std::string> path = LocalPathFromFileUrl(r.url_);
    if (!path) {
        r.errorDetail_ = "a file address needs an absolute path: file:///path";
        r.Finish(WebRequestResult::ConnectionError, "Malformed URL");
        return;
    }
    // An empty localFileRoot turns the folder check off. With a root set, the check precedes the
    // read, so a refused file is not opened.
    if (!settings.localFileRoot.empty() && !IsInsideFolder(*path, settings.localFileRoot)) {
        r.errorDetail_ = *path + ": outside the folder local files are read from";
        Log::Warning("RequestPump: refused to read " + *path + ": it is outside " + settings.localFileRoot);
        // The same error text as for a failed read; only errorDetail_ and the log tell the two
        // apart.
        r.Finish(WebRequestResult::ConnectionError, "Cannot read file");
        return;
    }
    std::string readError;
    std::optional<std::string> content = FileReader::Read(*path, r.BodyLimit(), &readError);
    if (!content) {
        r.errorDetail_ = readError;
        Log::Info("RequestPump: cannot read " + readError);
        r.Finish(WebRequestResult::ConnectionError, "Cannot read file");
        return;
    }
    r.responseBody_ = std::move(*content);
    if (r.handler_) {
        std::string error = r.handler_->Complete(r.Data());
        const WebRequestResult result = error.empty() ? WebRequestResult::Success : WebRequestResult::DataProcessingError;
        r.Finish(result, std::move(error));
        return;
    }
    r.Finish(WebRequestResult::Success, {});
}

void RequestPump::Poll() {
    if (polling_) {
        return;  // a callback polled again; the outer Poll goes on
    }
    polling_ = true;
    std::vector<std::shared_ptr<WebRequest>> finished;

    // Taking the list first means a file request sent from a callback lands in the emptied member
    // and waits for the next Poll.
    std::vector<std::shared_ptr<WebRequest>> fileReads = std::move(fileReads_);
    fileReads_.clear();
    for (auto& request : fileReads) {
        FinishFileRead(*request);
        finished.push_back(std::move(request));
    }
    // Transfers that never started fail now, not inside Send.
    std::vector<Transfer*> unstarted;
    // Collected first, because FinishTransfer erases from transfers_ and would invalidate this
    // loop.
    for (const auto& t : transfers_) {
        if (!t->startError.empty()) {
            unstarted.push_back(t.get());
        }
    }
    for (Transfer* t : unstarted) {
        // CURLE_OK only fills the parameter; startError decides the result.
        FinishTransfer(*t, CURLE_OK, finished);
    }

    if (multi_ != nullptr && !transfers_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (t != nullptr) {
                // FinishTransfer removes the easy handle, after which libcurl's message is no
                // longer valid. The result is passed by value, and `message` must not be read
                // after this call.
                FinishTransfer(*t, message->data.result, finished);
            }
        }
    }

    // Runs once every finished request is settled, so a callback sees the others' results too. The
    // list cannot grow meanwhile, as a nested Poll returns at once.
    for (auto& request : finished) {
        request->RunCallback();
    }
    polling_ = false;
    if (resetRequested_) {
        resetRequested_ = false;
        // Lets go of the finished requests while the pump still exists.
        finished.clear();
        CurrentSlot().reset();  // destroys this pump; nothing below may touch it
    }
}

void RequestPump::Wait(std::chrono::milliseconds timeout) {
    // A waiting file read needs no socket, so the next Poll can serve it at once.
    if (!fileReads_.empty() || multi_ == nullptr || transfers_.empty()) {
        return;
    }
    int events = 0;
    // Only waits; the data moves at the next Poll. Unlike curl_multi_wait, this call also waits
    // when there is no socket to watch yet, so a loop around it does not spin.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(timeout.count()), &events);
}

}  // namespace engine::net
