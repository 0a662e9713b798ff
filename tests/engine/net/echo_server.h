#pragma once

// The net tests' loopback server: records every request and answers by path.
//   /status/<code>  that status with the body "Duplicate Assignment"
//   /hold           waits (at most 10 s) until Release
//   /redirect       redirects to /echo?from=redirect
//   a served path   its body (see Serve)
//   anything else   echoes the body (or the query's "i") with the header X-Echo-Marker.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "tests/shared/recording_server.h"

namespace nettest {

class EchoServer : public zktest::RecordingServer {
public:
    // Without certificate paths a plain HTTP server; with them a TLS one with https addresses.
    explicit EchoServer(const std::string& certFile = {}, const std::string& keyFile = {})
        : RecordingServer([this](const zktest::SeenRequest& seen, httplib::Response& res) { Respond(seen, res); },
                          Options{certFile, keyFile, 260}) {
        if (!Start()) ADD_FAILURE() << "the echo server could not bind a loopback port";
    }
    ~EchoServer() override {
        Release();
        Stop();
    }

    // Lets "/hold" replies go.
    void Release() {
        {
            std::lock_guard lock(holdMutex_);
            released_ = true;
        }
        releasedSignal_.notify_all();
    }

private:
    void Respond(const zktest::SeenRequest& seen, httplib::Response& res) {
        if (seen.path.rfind("/status/", 0) == 0) {
            res.status = std::stoi(seen.path.substr(8));
            res.set_content("Duplicate Assignment", "text/plain");
            return;
        }
        if (seen.path == "/hold") {
            std::unique_lock lock(holdMutex_);
            releasedSignal_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content("held", "text/plain");
            return;
        }
        if (seen.path == "/redirect") {
            res.set_redirect("/echo?from=redirect");
            return;
        }
        res.set_header("X-Echo-Marker", "yes");
        const auto i = seen.query.find("i");
        res.set_content(i != seen.query.end() ? i->second : seen.body, "text/plain");
    }

    std::mutex holdMutex_;
    std::condition_variable releasedSignal_;
    bool released_ = false;
};

}  // namespace nettest
