#pragma once

// A cpp-httplib server on an ephemeral loopback port, run on its own threads for one test,
// recording what each request carried. Canned replies answer the paths a test sets; every
// other request goes to the responder the test gives (404 without one).

#include <httplib.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/shared/seen_request.h"

namespace zktest {

struct RecordingServerOptions {
    // Both set: a TLS server (and https addresses); both empty: plain HTTP.
    std::string certFile;
    std::string keyFile;
    // Worker threads: one per connection a test keeps open at once.
    std::size_t workers = 16;
};

class RecordingServer {
public:
    // Answers a request that no canned reply matched. Runs on a server thread.
    using Responder = std::function<void(const SeenRequest&, httplib::Response&)>;

    using Options = RecordingServerOptions;

    explicit RecordingServer(Responder responder = {}, Options options = {})
        : responder_(std::move(responder)), tls_(!options.certFile.empty()) {
        if (tls_) {
            server_ = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        const std::size_t workers = options.workers;
        server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
        server_->set_keep_alive_max_count(1);
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        const char* const pattern = ".*";
        server_->Get(pattern, handler);
        server_->Post(pattern, handler);
        server_->Put(pattern, handler);
        server_->Patch(pattern, handler);
        server_->Delete(pattern, handler);
        server_->Options(pattern, handler);
        server_->set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            listenSocket_ = sock;
        });
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;
    // A subclass whose responder uses its own members stops the server in its destructor.
    virtual ~RecordingServer() { Stop(); }

    // Binds a loopback port and starts serving; false when no port could be bound.
    [[nodiscard]] bool Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        // The library listens with a backlog of 5; tests open hundreds of connections at
        // once, so the queue is widened (listen again on the same socket).
        ::listen(listenSocket_, 1024);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Stop() only reaches a server whose loop runs: wait (bounded) until it does.
        for (int i = 0; i < 2000 && !server_->is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits for the requests being answered; safe to call more than once.
    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/" ("https" for a TLS server).
    std::string baseUrl() const { return Url("/"); }
    // The address of `path`, which starts with "/".
    std::string Url(const std::string& path) const {
        return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
    }

    // Answers requests whose target (path and query, no leading "/") equals `target`.
    void Reply(const std::string& target, int status, std::string body,
               std::string contentType = "application/json") {
        std::lock_guard<std::mutex> lock(mutex_);
        canned_[target] = Canned{status, std::move(body), std::move(contentType)};
    }
    // Answers requests of `path` (with its leading "/"), whatever their query, with 200.
    void Serve(const std::string& path, std::string body, std::string contentType) {
        std::lock_guard<std::mutex> lock(mutex_);
        served_[path] = Canned{200, std::move(body), std::move(contentType)};
    }

    std::vector<SeenRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    std::vector<SeenRequest> RequestsTo(const std::string& target) const {
        std::vector<SeenRequest> out;
        for (const SeenRequest& r : Requests()) {
            if (r.target == target) out.push_back(r);
        }
        return out;
    }
    std::size_t Count() const { return Requests().size(); }
    SeenRequest Last() const {
        std::vector<SeenRequest> all = Requests();
        return all.empty() ? SeenRequest{} : all.back();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.clear();
    }

private:
    struct Canned {
        int status;
        std::string body;
        std::string contentType;
    };

    // What a test may read of the library's request, copied out of it.
    static SeenRequest Seen(const httplib::Request& req) {
        SeenRequest seen;
        seen.method = req.method;
        seen.target = req.target.empty() || req.target.front() != '/' ? req.target : req.target.substr(1);
        seen.path = req.path;
        for (const auto& [name, value] : req.params) seen.query[name] = value;
        for (const auto& [name, value] : req.headers) seen.headers.emplace(name, value);
        seen.body = req.body;
        return seen;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        const SeenRequest seen = Seen(req);
        std::optional<Canned> canned;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back(seen);
            if (auto it = canned_.find(seen.target); it != canned_.end()) {
                canned = it->second;
            } else if (auto served = served_.find(seen.path); served != served_.end()) {
                canned = served->second;
            }
        }
        if (canned) {
            res.status = canned->status;
            res.set_content(canned->body, canned->contentType.c_str());
        } else if (responder_) {
            responder_(seen, res);
        } else {
            res.status = 404;
            res.set_content("{}", "application/json");
        }
    }

    Responder responder_;
    bool tls_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    socket_t listenSocket_ = -1;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::map<std::string, Canned> canned_;
    std::map<std::string, Canned> served_;
};

}  // namespace zktest
