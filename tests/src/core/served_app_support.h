#pragma once

// Booting the whole app against the in-process stand-in service on loopback: the pieces
// every end-to-end fixture shares. Frames are stepped by the test; between frames the
// loopback service gets a moment to answer.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/data/web_settings.h"
#include "src/core/ui_database.h"

namespace zeltor_test {

// The helpers take the test harness, or any test player with the same StepFrame,
// player() and ExpectLog (the screenshot tests' player).

// Gives the loopback service time to answer: blocks until a running request's socket has
// activity, at most `ms`; returns at once when no request is running.
inline void WaitForReplies(int ms = 2) {
    engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(ms));
}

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
inline bool SeededAccount(const std::string& role, std::string* username, std::string* password) {
    std::ifstream file(ZeltorKorvo::WebSettings::DefaultPath());
    const auto root = nlohmann::json::parse(file, nullptr, false);
    if (root.is_discarded() || !root.contains("seed_accounts") || !root["seed_accounts"].contains(role)) return false;
    const auto& account = root["seed_accounts"][role];
    *username = account.value("username", "");
    *password = account.value("password", "");
    return !username->empty() && !password->empty();
}

// The app's settings from the defaults file, aimed at the running service.
inline std::optional<ZeltorKorvo::WebSettings> ServedSettings(const zeltor::service::TestServer& server) {
    std::string error;
    auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
    if (!settings) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    settings->customUrl = server.baseUrl();
    settings->environment = ZeltorKorvo::UrlEnum::CustomServer;
    return settings;
}

// Starts the service, gives the player its network and registers one developer scene
// (`Register(settings, buildHub)`) with settings aimed at the service.
template <typename Register>
[[nodiscard]] bool ServeDeveloperScene(zeltor::service::TestServer& server, Register registerScene) {
    if (!server.Start()) {
        ADD_FAILURE() << server.error();
        return false;
    }
    engine::net::AttachToRun();
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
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
    engine::net::AttachToRun();
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
    auto settings = ServedSettings(server);
    if (!settings) return false;
    ZeltorKorvo::BootScene::RegisterScenes(*settings, menuScene);
    return h.player().LoadSceneNow(ZeltorKorvo::BootScene::kName);
}

// Signs a seeded account in through the start and login windows, by clicks and typing as
// a person does, and waits for the user's record. The start window must be showing.
inline bool SignInByClicks(engine::testing::Harness& h, engine::testing::UiDriver& ui, const std::string& role,
                           int frames = 1000) {
    std::string username, password;
    if (!SeededAccount(role, &username, &password)) {
        ADD_FAILURE() << "no seeded account " << role;
        return false;
    }
    auto active = [](const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); };
    if (!ui.Click("Canvas/StartWindow/LoginButton")) return false;
    if (!WaitForServed(h, [&] { return active(ZeltorKorvo::ZeltorLib::UIDatabase()->Login); }, frames, 0.0f, 1)) {
        ADD_FAILURE() << "the login window did not open";
        return false;
    }
    if (!ui.Type("Canvas/LoginWindow/Username", username) || !ui.Type("Canvas/LoginWindow/Password", password) ||
        !ui.Click("Canvas/LoginWindow/LoginButton")) {
        return false;
    }
    const bool in = WaitForServed(
        h, [] { return ZeltorKorvo::ZeltorLib::User != nullptr && ZeltorKorvo::ZeltorLib::User->HasData(); }, frames,
        0.0f, 1);
    if (!in) ADD_FAILURE() << "the sign-in of " << role << " did not complete";
    return in && !ZeltorKorvo::ZeltorLib::User->isGuest();
}

}  // namespace zeltor_test
