#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/fault_controls.h"
#include "service/http_server.h"
#include "service/seeder.h"
#include "service/service_config.h"

namespace zeltor::service {

// Callers of api() include "service/api_service.h": it brings the JSON library, which most
// tests that only start the service do not need.
class ApiService;

// The stand-in service started in-process on an ephemeral loopback port, for tests: an
// in-memory store with the seed content (unless turned off), fault controls, and the request
// log kept in memory instead of printed.
class TestServer {
public:
    struct Options {
        bool seed = true;
        // Both set: HTTPS with this certificate and key (PEM files).
        std::string tlsCert;
        std::string tlsKey;
        // Empty: config/zeltor.defaults.json of the source tree.
        std::string configPath;
        // Whether a connection carries more than one request, as the program's does. Stop
        // waits for the connections held open, so by default each reply closes its own.
        bool reuseConnections = false;
        // How long a request's headers or body may take to arrive. Generous in tests: on a
        // loaded machine under the sanitizers a connection may wait seconds for its turn;
        // the slow-client tests set their own, short one.
        int requestTimeoutMs = 30000;
        // How long a kept-alive connection may wait for its next request, as the program's.
        int keepAliveMs = ServerOptions{}.keepAliveMs;
    };

    TestServer();
    explicit TestServer(Options options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Starts serving; false (see error()) when the settings file or the port fails.
    [[nodiscard]] bool Start();
    void Stop();

    int port() const;
    // "http://127.0.0.1:PORT/" (or https), the base address the app appends paths to.
    std::string baseUrl() const;
    FaultControls& faults() { return faults_; }
    ApiService& api() { return *api_; }
    const ServiceConfig& config() const { return config_; }
    const SeedReport& seeded() const { return seed_; }
    std::vector<std::string> logLines() const;
    const std::string& error() const { return error_; }

private:
    Options options_;
    ServiceConfig config_;
    SeedReport seed_;
    FaultControls faults_;
    std::unique_ptr<ApiService> api_;
    std::unique_ptr<HttpServer> server_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::string error_;
};

}  // namespace zeltor::service
