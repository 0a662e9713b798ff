#pragma once

// Booting the whole app against the in-process stand-in service on loopback: the pieces
// every end-to-end fixture shares. Frames are stepped by the test; between frames the
// loopback service gets a moment to answer.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/data/web_settings.h"
#include "src/core/ui_database.h"

namespace zeltor::service {
class Database;
class MediaStore;
}  // namespace zeltor::service

namespace zeltor_test {

// Runs fn on the running service's store and media files, between its requests. Compiled
// once in the support library, so that a fixture that reads the store needs nothing of the
// service's request handling (and its JSON library).
void WithServiceStore(zeltor::service::TestServer& server,
                      const std::function<void(zeltor::service::Database&, zeltor::service::MediaStore&)>& fn);

// The helpers take the test harness, or any test player with the same StepFrame,
// player() and ExpectLog (the screenshot tests' player).

// Gives the loopback service time to answer: blocks until a running request's socket has
// activity, at most `ms`; returns at once when no request is running.
void WaitForReplies(int ms = 2);

// How long a wait for the service goes on past its frames, in real time, before it gives
// up: frames pass at once while no request is in flight, so on a loaded machine a reply
// that the app asks for a few frames later could otherwise outrun the frame budget. It is
// only a ceiling against a wait that can never end: a wait that holds returns as soon as
// it does, so the ceiling is set for a machine many times busier than its cores.
inline constexpr std::chrono::seconds kServedGrace{60};

// Steps frames until pred holds: at most `frames` of them, and then more until `grace`
// of real time has passed since the wait began. A frameDelta of 0 keeps the host's own
// step. A wait that expects nothing to happen passes a grace of zero.
template <typename Host>
bool WaitForServed(Host& h, const std::function<bool()>& pred, int frames = 1000, float frameDelta = 0.0f,
                   int waitMs = 2, std::chrono::milliseconds grace = kServedGrace) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames || std::chrono::steady_clock::now() - start < grace; ++i) {
        if (pred()) return true;
        if (frameDelta > 0.0f) {
            h.StepFrame(frameDelta);
        } else {
            h.StepFrame();
        }
        WaitForReplies(waitMs);
    }
    return pred();
}

// The name and password of a seeded account ("student", "teacher", ...) as the defaults
// file gives them to the service.
bool SeededAccount(const std::string& role, std::string* username, std::string* password);

// The app's settings from the defaults file, aimed at the running service.
std::optional<ZeltorKorvo::WebSettings> ServedSettings(const zeltor::service::TestServer& server);

// Gives the player its network, reachable.
void ReachTheService();

// Starts the service, gives the player its network and registers one developer scene
// (`Register(settings, buildHub)`) with settings aimed at the service.
template <typename Register>
[[nodiscard]] bool ServeDeveloperScene(zeltor::service::TestServer& server, Register registerScene) {
    if (!server.Start()) {
        ADD_FAILURE() << server.error();
        return false;
    }
    ReachTheService();
    auto settings = ServedSettings(server);
    if (!settings) return false;
    registerScene(*settings, &ZeltorKorvo::BootScene::BuildHubObject);
    return true;
}

// Starts the service (unless the test already has), gives the player its network,
// registers the app's scenes with settings aimed at the service and loads "Boot", which
// goes on to `menuScene`. The caller waits for what it needs.
template <typename Host>
bool BootServed(Host& h, zeltor::service::TestServer& server, const std::string& menuScene = "Start") {
    if (server.port() == 0 && !server.Start()) {
        ADD_FAILURE() << server.error();
        return false;
    }
    ReachTheService();
    auto settings = ServedSettings(server);
    if (!settings) return false;
    ZeltorKorvo::BootScene::RegisterScenes(*settings, menuScene);
    return h.player().LoadSceneNow(ZeltorKorvo::BootScene::kName);
}

// Signs a seeded account in through the start and login windows, by clicks and typing as
// a person does, and waits for the user's record. The start window must be showing.
bool SignInByClicks(engine::testing::Harness& h, engine::testing::UiDriver& ui, const std::string& role,
                    int frames = 1000);

}  // namespace zeltor_test
