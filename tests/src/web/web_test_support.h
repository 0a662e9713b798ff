#pragma once

// Shared pieces of the web client's tests: a recording loopback server that forwards to
// the stand-in service, and a fixture that boots a player with the web client on it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "service/test_server.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/data/web_settings.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "tests/src/web/recording_proxy.h"
#include "tests/src/web/web_test_tools.h"

namespace webtest {

// A player with the web client on the hub object, preferences in the harness's data
// folder, the seeded stand-in service and the recording server in front of it.
class WebTest : public ::testing::Test {
protected:
    void SetUp() override;

    void TearDown() override {
        service.reset();
        engine::Prefs::SetCurrent(nullptr);
    }

    // Loads the "Boot" scene with the hub object and builds the session services over it.
    void BootHub();

    // Moves the running transfers on, without running a frame, until the service holds
    // `count` requests of the path.
    bool WaitHeld(const std::string& path, int count = 1) {
        for (int i = 0; i < 500; ++i) {
            if (server.faults().HeldCount(path) >= count) return true;
            engine::net::RequestPump::Current().Poll();
            engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Steps frames, letting real loopback I/O complete between them, until pred holds.
    bool Pump(const std::function<bool()>& pred, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(20));
            harness.StepFrame();
        }
        return pred();
    }

    const zeltor::service::Account& Seed(const std::string& role) const {
        return server.config().seedAccounts.at(role);
    }

    // First, so that the service stops after the player has closed its connections.
    zeltor::service::TestServer server;
    engine::testing::Harness harness;
    std::unique_ptr<engine::Prefs> prefs;
    RecordingProxy proxy{&server};
    ZeltorKorvo::WebSettings settings;
    engine::Ref<ZeltorKorvo::Web::WebAPI> api;
    ZeltorKorvo::User user;
    std::unique_ptr<ZeltorKorvo::Persistence> persistence;
    std::unique_ptr<ZeltorKorvo::Web::WebService> service;
};

}  // namespace webtest
