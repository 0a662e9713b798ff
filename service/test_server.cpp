/*
 * Runs the API service and its HTTP server inside the calling process. Start loads the settings,
 * builds the service, seeds its store if asked and then opens the server, stopping early when the
 * settings fail. Log lines are gathered in log_ under logMutex_.
 */
#include "service/test_server.h"

#include "service/api_service.h"
#include "service/database.h"

namespace zeltor::service {

TestServer::TestServer() : TestServer(Options{}) {}

TestServer::TestServer(Options options) : options_(std::move(options)) {}

TestServer::~TestServer() { Stop(); }

bool TestServer::Start() {
    std::string path = options_.configPath.empty() ? ServiceConfig::DefaultPath() : options_.configPath;
    auto config = ServiceConfig::Load(path, &error_);
    if (!config) return false;
    config_ = *config;
    api_ = std::make_unique<ApiService>(config_, ServiceOptions{});
    if (options_.seed) {
        // Seeding comes before the server exists, so no request can meet a half-filled store.
        api_->WithStore([&](Database& db, MediaStore& media) { Seed(db, media, config_, api_->Now(), &seed_); });
    }
    ServerOptions serverOptions;
    serverOptions.tlsCert = options_.tlsCert;
    serverOptions.tlsKey = options_.tlsKey;
    serverOptions.requestTimeoutMs = options_.requestTimeoutMs;
    serverOptions.keepAliveMs = options_.keepAliveMs;
    if (!options_.reuseConnections) serverOptions.keepAliveMaxCount = 1;
    server_ = std::make_unique<HttpServer>(*api_, faults_, serverOptions);
    // Set before the server starts, so its first lines are kept too. The lock lets logLines copy
    // the list while requests are served.
    server_->SetLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.push_back(line);
    });
    return server_->Start(&error_);
}

void TestServer::Stop() {
    if (server_) server_->Stop();
}

// Gives 0 until Start has created the server.
int TestServer::port() const { return server_ ? server_->Port() : 0; }

std::string TestServer::baseUrl() const {
    bool tls = server_ && server_->IsTls();
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port()) + "/";
}

std::vector<std::string> TestServer::logLines() const {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
}

}  // namespace zeltor::service
