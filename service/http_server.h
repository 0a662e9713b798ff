#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zeltor::service {

class ApiService;
class FaultControls;

struct ServerOptions {
    std::string host = "127.0.0.1";
    // 0: an ephemeral port, reported by Port() once started.
    int port = 0;
    // Both set: HTTPS with this PEM certificate and key.
    std::string tlsCert;
    std::string tlsKey;
    // Answers the "_test/..." fault-control paths over HTTP (off unless asked for).
    bool testControls = false;
    // Each worker serves one connection at a time.
    int threads = 256;
    // How long a request's headers, and then its body, may take to arrive before the
    // connection is shut down; a kept-alive connection may first wait keepAliveMs.
    int requestTimeoutMs = 5000;
    int keepAliveMs = 2000;
    // Requests one connection may carry; 1 answers each with "Connection: close". Stop
    // waits for the connections it holds open, so in-process tests use 1.
    int keepAliveMaxCount = 1000;
    // No route takes more; most take far less (ApiService::BodyLimitFor).
    size_t maxBodyBytes = 32u * 1024u * 1024u;
};

// Serves an ApiService over HTTP or HTTPS on its own threads, applies the fault controls and
// logs one line per request: method, path, status and duration, never headers or bodies.
class HttpServer {
public:
    using LogSink = std::function<void(const std::string&)>;

    HttpServer(ApiService& api, FaultControls& faults, ServerOptions options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts serving; false with an error text when the address or TLS files fail
    // (a port in use is never shared with another server).
    [[nodiscard]] bool Start(std::string* error);
    // Stops accepting, lets running requests end and joins the threads. Idempotent.
    void Stop();
    int Port() const;
    bool IsTls() const;
    // Standard error by default.
    void SetLogSink(LogSink sink);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zeltor::service
