#pragma once

// The whole app booted against the in-process stand-in service on loopback, with a test
// harness, a fake platform and a UI driver: the one fixture every end-to-end test builds on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/net/request_pump.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "tests/src/core/served_app_support.h"

namespace zeltor_test {

class ServedApp {
public:
    explicit ServedApp(engine::testing::HarnessOptions harness = {},
                       zeltor::service::TestServer::Options service = {})
        : server(std::move(service)), h(std::move(harness)) {}
    virtual ~ServedApp() {
        h.Shutdown();
        ui_.reset();
    }
    ServedApp(const ServedApp&) = delete;
    ServedApp& operator=(const ServedApp&) = delete;

    // Starts the service and loads "Boot" (see BootServed); the caller waits for what it needs.
    [[nodiscard]] bool Start() { return BootServed(h, server); }

    // Boots and waits for the start window.
    [[nodiscard]] bool Boot() {
        if (!Start()) return false;
        return WaitFor([] {
            auto* ui = ZeltorKorvo::ZeltorLib::UIDatabase();
            return ui != nullptr && ui->Start && ui->Start->activeSelf();
        }, 2000);
    }

    // Steps frames until pred holds, waiting between frames for the service's replies.
    bool WaitFor(const std::function<bool()>& pred, int maxFrames = 1000) {
        return WaitForServed(h, pred, maxFrames, waitFrame);
    }

    // Steps frames until no request has been running for `quietFrames` frames in a row:
    // the replies of what the last steps started are in, and nothing new was asked for.
    bool WaitForQuiet(int quietFrames = 3) {
        int quiet = 0;
        return WaitFor([&quiet, quietFrames] {
            quiet = engine::net::RequestPump::Current().RunningCount() == 0 ? quiet + 1 : 0;
            return quiet > quietFrames;
        });
    }

    // Frames for replies that are not expected to change anything.
    void Settle(int frames = 30) {
        WaitForServed(h, [] { return false; }, frames, waitFrame, 2, std::chrono::milliseconds(0));
    }

    // Signs in with a seeded account ("student", "teacher", ...) through the session
    // service, as the login window does, and waits for the game picker.
    [[nodiscard]] bool SignIn(const std::string& account);

    [[nodiscard]] bool SignInAsGuest();

    // Requests the service received whose log line names the path.
    int RequestsTo(const std::string& path) const {
        int n = 0;
        for (const std::string& line : server.logLines()) n += line.find(path) != std::string::npos ? 1 : 0;
        return n;
    }

    // The player's input stays installed until the player shuts down, so the driver is
    // made once and outlives that shutdown.
    engine::testing::UiDriver& Ui() {
        if (!ui_) ui_ = std::make_unique<engine::testing::UiDriver>(h);
        return *ui_;
    }

    static ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }

    // First, so that it starts before the player and stops after it: the player closes
    // its connections first, and the service then has no kept-alive connection to wait for.
    zeltor::service::TestServer server;
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;
    // The real time of each waiting frame; 0 keeps the harness's own frame.
    float waitFrame = 0.0f;

private:
    std::unique_ptr<engine::testing::UiDriver> ui_;
};

}  // namespace zeltor_test
