#pragma once

// A cpp-httplib server on an ephemeral loopback port, run on its own thread for one
// test, recording what each request carried.

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/request_pump.h"

namespace nettest {

struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names as sent
    std::map<std::string, std::string> query;

    // The value of the first header of that name (ignoring case), or "<absent>".
    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (key.size() == name.size() &&
                std::equal(key.begin(), key.end(), name.begin(),
                           [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })) {
                return value;
            }
        }
        return "<absent>";
    }
};

class LoopbackServer {
public:
    // Without certificate paths a plain HTTP server; with them a TLS one.
    explicit LoopbackServer(const std::string& certFile = {}, const std::string& keyFile = {}) {
        if (certFile.empty()) {
            server_ = std::make_unique<httplib::Server>();
        } else {
            server_ = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        }
        // Enough workers for every connection a test keeps open at once.
        server_->new_task_queue = [] { return new httplib::ThreadPool(260); };
        server_->set_keep_alive_max_count(1);
        const auto record = [this](const httplib::Request& req, httplib::Response& res) {
            SeenRequest seen;
            seen.method = req.method;
            seen.path = req.path;
            seen.body = req.body;
            for (const auto& [k, v] : req.headers) {
                seen.headers.emplace(k, v);
            }
            for (const auto& [k, v] : req.params) {
                seen.query[k] = v;
            }
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(seen);
            }
            Respond(req, res);
        };
        for (const char* pattern : {R"(/.*)"}) {
            server_->Get(pattern, record);
            server_->Post(pattern, record);
            server_->Put(pattern, record);
            server_->Patch(pattern, record);
            server_->Delete(pattern, record);
            server_->Options(pattern, record);
        }
        server_->set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            listenSocket_ = sock;
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        // The library listens with a backlog of 5; tests open hundreds of connections at
        // once, so the queue is widened (listen again on the same socket).
        ::listen(listenSocket_, 1024);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Bounded wait for the listening thread to start.
        for (int i = 0; i < 2000 && !server_->is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LoopbackServer() {
        Release();
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
    }
    void UseTlsUrls() { tls_ = true; }

    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // Bodies served at a path with a content type.
    void Serve(const std::string& path, std::string body, std::string contentType) {
        std::lock_guard lock(mutex_);
        files_[path] = {std::move(body), std::move(contentType)};
    }
    // Lets "/hold" replies go.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releasedSignal_.notify_all();
    }

private:
    // /status/<code> replies that status with the body "Duplicate Assignment";
    // /hold waits (at most 10 s) until Release; /redirect sends to /echo;
    // a served path gives its body; anything else echoes the body back with a marker header.
    void Respond(const httplib::Request& req, httplib::Response& res) {
        if (req.path.rfind("/status/", 0) == 0) {
            res.status = std::stoi(req.path.substr(8));
            res.set_content("Duplicate Assignment", "text/plain");
            return;
        }
        if (req.path == "/hold") {
            std::unique_lock lock(mutex_);
            releasedSignal_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content("held", "text/plain");
            return;
        }
        if (req.path == "/redirect") {
            res.set_redirect("/echo?from=redirect");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            const auto it = files_.find(req.path);
            if (it != files_.end()) {
                res.set_content(it->second.first, it->second.second.c_str());
                return;
            }
        }
        res.set_header("X-Echo-Marker", "yes");
        const auto i = req.params.find("i");
        res.set_content(i != req.params.end() ? i->second : req.body, "text/plain");
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    socket_t listenSocket_ = -1;
    bool tls_ = false;
    mutable std::mutex mutex_;
    std::condition_variable releasedSignal_;
    bool released_ = false;
    std::vector<SeenRequest> seen_;
    std::map<std::string, std::pair<std::string, std::string>> files_;
};

// Polls the current pump until done() holds or the real-time limit passes.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::net::RequestPump::Current().Poll();
        if (done()) {
            return true;
        }
        engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(20));
    }
    return done();
}

}  // namespace nettest
