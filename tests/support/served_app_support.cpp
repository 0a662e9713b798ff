#include "tests/src/core/served_app_support.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/net/request_pump.h"
#include "service/api_service.h"

namespace zeltor_test {

void WithServiceStore(zeltor::service::TestServer& server,
                      const std::function<void(zeltor::service::Database&, zeltor::service::MediaStore&)>& fn) {
    server.api().WithStore(fn);
}

void WaitForReplies(int ms) { engine::net::RequestPump::Current().Wait(std::chrono::milliseconds(ms)); }

// Both outputs must be valid pointers. They stay untouched if the file or role is missing, but are
// overwritten even when an empty name or password makes the result false.
bool SeededAccount(const std::string& role, std::string* username, std::string* password) {
    std::ifstream file(ZeltorKorvo::WebSettings::DefaultPath());
    // Parsing without exceptions turns a missing or malformed file into a discarded value, which
    // the next line rejects.
    const auto root = nlohmann::json::parse(file, nullptr, false);
    if (root.is_discarded() || !root.contains("seed_accounts") || !root["seed_accounts"].contains(role)) return false;
    const auto& account = root["seed_accounts"][role];
    *username = account.value("username", "");
    *password = account.value("password", "");
    return !username->empty() && !password->empty();
}

std::optional<ZeltorKorvo::WebSettings> ServedSettings(const zeltor::service::TestServer& server) {
    std::string error;
    auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
    if (!settings) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    // Both fields have to be set after loading: the address names the test server, and the
    // environment selects the custom address.
    settings->customUrl = server.baseUrl();
    settings->environment = ZeltorKorvo::UrlEnum::CustomServer;
    return settings;
}

void ReachTheService() {
    engine::net::AttachToRun();
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
}

// The login window must be open before anything is typed into it. Each of the two waits gets the
// full number of frames, so the whole sign-in may take twice that.
bool SignInByClicks(engine::testing::Harness& h, engine::testing::UiDriver& ui, const std::string& role, int frames) {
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
        h, [] { return ZeltorKorvo::ZeltorLib::IsUp() && ZeltorKorvo::ZeltorLib::User().HasData(); }, frames,
        0.0f, 1);
    if (!in) ADD_FAILURE() << "the sign-in of " << role << " did not complete";
    // Ending up as a guest gives false without adding a failure, so callers must check the result.
    return in && !ZeltorKorvo::ZeltorLib::User().isGuest();
}

}  // namespace zeltor_test
