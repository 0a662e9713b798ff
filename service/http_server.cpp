#include "service/http_server.h"

#include <httplib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <arpa/inet.h>
#include <signal.h>
#include <netinet/in.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "service/api_service.h"
#include "service/fault_controls.h"
#include "service/form_body.h"
#include "service/http_message.h"
#include "service/json_builder.h"
#include "service/router.h"
#include "service/watched_thread_pool.h"

namespace zeltor::service {

namespace {

int PortOf(const sockaddr_storage& addr) {
    if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(addr).sin_port);
    if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(addr).sin6_port);
    return -1;
}

// httplib gives handlers no socket; the connection is found by its two ports and shut down,
// so that the client sees the connection end without a reply.
void ShutdownConnection(int localPort, int remotePort) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLen = sizeof(local), peerLen = sizeof(peer);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) continue;
        if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

std::string CutBody(const std::string& body) {
    if (body.size() < 2) return "{";
    std::string cut = body.substr(0, body.size() / 2);
    // Never end inside a UTF-8 sequence.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xC0) cut.pop_back();
    return cut + "\"<<";
}

// The library listens with a backlog of 5, which drops connections when many clients connect
// at once; listen() again on the bound socket widens it.
template <class Base>
class WideBacklog : public Base {
public:
    using Base::Base;
    void WidenBacklog() { ::listen(this->svr_sock_, 512); }
};

// The library's default lets a second server bind the same port and take part of its
// connections; the service binds its port alone (address reuse only skips the wait after a
// previous run's connections).
void ExclusiveSocketOptions(int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

// Why a bind failed, from a bind of our own: "in use" or the system's text.
std::string BindFailure(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr) {
        return "cannot resolve " + host;
    }
    std::string reason = "cannot bind " + host + ":" + std::to_string(port);
    int sock = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (sock >= 0) {
        ExclusiveSocketOptions(sock);
        if (bind(sock, found->ai_addr, found->ai_addrlen) != 0) {
            int code = errno;
            if (code == EADDRINUSE) {
                reason = "port " + std::to_string(port) + " on " + host +
                         " is already in use (is another zeltor-service running?)";
            } else {
                reason += ": " + std::string(std::strerror(code));
            }
        }
        close(sock);
    }
    freeaddrinfo(found);
    return reason;
}

using PlainServer = WideBacklog<httplib::Server>;
using TlsServer = WideBacklog<httplib::SSLServer>;

}  // namespace

struct HttpServer::Impl {
    ApiService& api;
    FaultControls& faults;
    ServerOptions options;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> running{false};
    std::mutex logMutex;
    LogSink logSink;

    Impl(ApiService& a, FaultControls& f, ServerOptions o) : api(a), faults(f), options(std::move(o)) {}

    void Log(const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        if (logSink) {
            logSink(line);
        } else {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }

    HttpRequest Convert(const httplib::Request& req, std::string body) const {
        HttpRequest out;
        out.method = req.method;
        std::string target = req.target;
        size_t q = target.find('?');
        std::string rawPath = q == std::string::npos ? target : target.substr(0, q);
        out.query = q == std::string::npos ? std::string() : target.substr(q + 1);
        auto decoded = PercentDecode(rawPath, false);
        out.path = decoded ? *decoded : rawPath;
        if (!out.path.empty() && out.path.front() == '/') out.path.erase(0, 1);
        for (const auto& header : req.headers) out.headers.emplace(header.first, header.second);
        out.body = std::move(body);
        out.scheme = IsTls() ? "https" : "http";
        out.localAddress = req.local_addr;
        out.localPort = req.local_port;
        return out;
    }

    bool IsTls() const { return !options.tlsCert.empty() && !options.tlsKey.empty(); }

    HttpResponse TestControl(const HttpRequest& request) {
        nlohmann::json body = nlohmann::json::parse(request.body.empty() ? "{}" : request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            return HttpResponse::Error(400, "invalid_request", "The JSON body is malformed");
        }
        std::string path = body.value("path", "");
        nlohmann::ordered_json reply;
        if (request.path == "_test/faults" && request.method == "POST") {
            FaultRule rule;
            rule.path = path;
            rule.method = body.value("method", "");
            rule.delayMs = body.value("delay_ms", 0);
            rule.hold = body.value("hold", false);
            rule.status = body.value("status", 0);
            rule.body = body.value("body", "");
            rule.contentType = body.value("content_type", "application/json");
            rule.drop = body.value("drop", false);
            rule.malformed = body.value("malformed", false);
            rule.times = body.value("times", -1);
            faults.Add(rule);
            reply["added"] = true;
        } else if (request.path == "_test/release" && request.method == "POST") {
            reply["released"] = faults.Release(path);
        } else if (request.path == "_test/clear" && request.method == "POST") {
            faults.Reset();
            reply["cleared"] = true;
        } else if (request.path == "_test/held" && request.method == "POST") {
            reply["held"] = faults.HeldCount(path);
        } else {
            return HttpResponse::Error(404, "not_found", "Not found");
        }
        return HttpResponse::Json(200, reply);
    }

    // Bodies are read here rather than by the library, whose own reading refuses form bodies
    // above 8 KiB (media fields are far larger); the 32 MiB limit still holds.
    void ServeWithBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        if (req.get_header_value("Content-Type").rfind("multipart/form-data", 0) == 0) {
            Reply(res, HttpResponse::Error(415, "unsupported_media_type", "Multipart bodies are not accepted"));
            return;
        }
        std::string target = req.target.substr(0, req.target.find('?'));
        std::string path = PercentDecode(target, false).value_or(target);
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        size_t limit = std::min(options.maxBodyBytes, api.BodyLimitFor(req.method, path));
        // A body past the route's limit is read on and dropped (up to twice the largest any
        // route takes, within the request time-out), so that the client sees the refusal
        // instead of a connection reset halfway through its upload.
        bool tooLarge = req.get_header_value<uint64_t>("Content-Length") > limit;
        const bool json = req.get_header_value("Content-Type").rfind("application/json", 0) == 0;
        // A body found too large only while it is read (chunked, or compressed on the wire)
        // whose start already nests too deep is refused for its shape, not for its size.
        bool tooDeep = false;
        size_t dropped = 0;
        std::string body;
        WatchedThreadPool::BodyExpected();
        bool ok = reader([&](const char* data, size_t length) {
            if (!tooLarge && body.size() + length > limit) {
                tooLarge = true;
                if (json) {
                    body.append(data, std::min(length, limit - body.size()));
                    tooDeep = JsonBuilder::PrefixNestsTooDeep(body);
                }
                std::string().swap(body);
            }
            if (tooLarge) {
                dropped += length;
                return dropped <= 2 * kMediaBodyLimit;
            }
            body.append(data, length);
            return true;
        });
        if (!tooLarge && !ok && json && res.status == 413) {
            // The library stopped a compressed body past the service's limit.
            tooDeep = JsonBuilder::PrefixNestsTooDeep(body);
        }
        if (!ok || tooLarge) {
            bool large = (tooLarge || res.status == 413) && !tooDeep;
            HttpResponse refusal =
                tooDeep ? HttpResponse::Error(400, "invalid_request", "The JSON body is malformed or nested too deep")
                : large ? HttpResponse::Error(413, "payload_too_large", "The body is too large")
                        : HttpResponse::Error(400, "invalid_request", "The body could not be read");
            char line[256];
            std::snprintf(line, sizeof(line), "%s (body refused) %d", req.method.c_str(), refusal.status);
            Log(line);
            Reply(res, refusal);
            // The unread rest of the body must not be taken for the next request.
            res.set_header("Connection", "close");
            WatchedThreadPool::HandlerDone();
            return;
        }
        Serve(req, res, std::move(body));
    }

    static void Reply(httplib::Response& res, const HttpResponse& response) {
        res.status = response.status;
        for (const auto& header : response.headers) res.set_header(header.first, header.second);
        res.set_content(response.body, response.contentType.c_str());
    }

    void Serve(const httplib::Request& req, httplib::Response& res, std::string body) {
        WatchedThreadPool::HandlerStarted();
        auto started = std::chrono::steady_clock::now();
        HttpRequest request = Convert(req, std::move(body));
        HttpResponse response;
        if (options.testControls && request.path.rfind("_test/", 0) == 0) {
            response = TestControl(request);
        } else {
            std::optional<FaultRule> fault = faults.Apply(request.method, request.path);
            if (fault && fault->drop) {
                response.status = 0;
                response.dropConnection = true;
            } else if (fault && fault->status != 0 && !fault->malformed) {
                response.status = fault->status;
                response.body = fault->body;
                response.contentType = fault->contentType;
            } else {
                response = api.Handle(request);
                if (fault && fault->status != 0) response.status = fault->status;
                if (fault && fault->malformed) response.body = CutBody(response.body);
            }
        }
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        char line[512];
        std::string shownPath = request.path.size() > 200 ? request.path.substr(0, 200) + "..." : request.path;
        std::snprintf(line, sizeof(line), "%s /%s %d %.1f ms", request.method.c_str(), shownPath.c_str(),
                      response.dropConnection ? 0 : response.status, ms);
        Log(line);
        WatchedThreadPool::HandlerDone();
        if (response.dropConnection) {
            ShutdownConnection(req.local_port, req.remote_port);
            res.status = 500;
            return;
        }
        Reply(res, response);
    }
};

HttpServer::HttpServer(ApiService& api, FaultControls& faults, ServerOptions options)
    : impl_(std::make_unique<Impl>(api, faults, std::move(options))) {}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::IsTls() const { return impl_->IsTls(); }
int HttpServer::Port() const { return impl_->port; }

void HttpServer::SetLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(impl_->logMutex);
    impl_->logSink = std::move(sink);
}

bool HttpServer::Start(std::string* error) {
    Impl& d = *impl_;
    ApiService& api = d.api;
    if (d.running) return true;
    // A client that hangs up while its reply is written must not end the process.
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);
    if (d.IsTls()) {
        auto tls = std::make_unique<TlsServer>(d.options.tlsCert.c_str(), d.options.tlsKey.c_str());
        if (!tls->is_valid()) {
            if (error != nullptr) *error = "cannot load the TLS certificate or key";
            return false;
        }
        d.server = std::move(tls);
    } else {
        d.server = std::make_unique<PlainServer>();
    }
    // The pool is made when the server starts listening, once the port is known.
    d.server->new_task_queue = [&d] {
        return new WatchedThreadPool(static_cast<size_t>(std::max(1, d.options.threads)), d.port,
                                     std::chrono::milliseconds(d.options.requestTimeoutMs),
                                     std::chrono::milliseconds(d.options.keepAliveMs));
    };
    d.server->set_socket_options(ExclusiveSocketOptions);
    d.server->set_payload_max_length(d.options.maxBodyBytes);
    // The library gives a new connection's first request only its kept-alive wait; the watch
    // holds every connection to its own deadlines, so the library's wait is made the longest
    // a connection may stay quiet: a client that connects before a long frame is still served.
    // The library counts that wait in whole seconds, so it is rounded up.
    d.server->set_keep_alive_timeout((d.options.keepAliveMs + d.options.requestTimeoutMs + 999) / 1000);
    d.server->set_keep_alive_max_count(static_cast<size_t>(d.options.keepAliveMaxCount));
    d.server->set_tcp_nodelay(true);
    d.server->set_read_timeout(d.options.requestTimeoutMs / 1000, (d.options.requestTimeoutMs % 1000) * 1000);
    auto handler = [&d](const httplib::Request& req, httplib::Response& res) { d.Serve(req, res, req.body); };
    auto withBody = [&d](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        d.ServeWithBody(req, res, reader);
    };
    d.server->Get(".*", handler);
    d.server->Post(".*", withBody);
    d.server->Put(".*", withBody);
    d.server->Patch(".*", withBody);
    d.server->Delete(".*", withBody);
    d.server->Options(".*", handler);
    d.server->set_error_handler(httplib::Server::HandlerWithResponse([&d](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        HttpResponse body = HttpResponse::Error(res.status, res.status == 413 ? "payload_too_large" : "invalid_request",
                                                ReasonPhrase(res.status));
        res.set_content(body.body, "application/json");
        if (res.status == 413 || res.status == 400 || res.status == 414) {
            char line[256];
            std::snprintf(line, sizeof(line), "%s %s %d", req.method.c_str(), "(refused)", res.status);
            d.Log(line);
        }
        return httplib::Server::HandlerResponse::Handled;
    }));
    if (d.options.port == 0) {
        d.port = d.server->bind_to_any_port(d.options.host);
        if (d.port <= 0) {
            if (error != nullptr) *error = "cannot bind " + d.options.host;
            return false;
        }
    } else {
        if (!d.server->bind_to_port(d.options.host, d.options.port)) {
            if (error != nullptr) *error = BindFailure(d.options.host, d.options.port);
            return false;
        }
        d.port = d.options.port;
    }
    api.SetListenAddress(d.IsTls() ? "https" : "http", d.options.host, d.port);
    if (d.IsTls()) {
        static_cast<TlsServer&>(*d.server).WidenBacklog();
    } else {
        static_cast<PlainServer&>(*d.server).WidenBacklog();
    }
    d.running = true;
    d.thread = std::thread([&d] { d.server->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost and leave it blocked in accept.
    for (int i = 0; i < 5000 && !d.server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void HttpServer::Stop() {
    Impl& d = *impl_;
    if (!d.running.exchange(false)) return;
    d.faults.Shutdown();
    d.server->stop();
    if (d.thread.joinable()) d.thread.join();
}

}  // namespace zeltor::service
