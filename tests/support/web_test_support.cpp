/*
 * Prepares each web test: network and preferences first, then the server and proxy, and last a
 * scene with the WebAPI hub. The settings take the proxy's address, so both servers must be
 * running before BootHub applies them.
 */
#include "tests/src/web/web_test_support.h"

namespace webtest {

void WebTest::SetUp() {
    // The harness reads every entry; the console stays quiet.
    engine::Log::SetConsoleEnabled(false);
    engine::net::AttachToRun();
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
    prefs = std::make_unique<engine::Prefs>(harness.dataPath());
    // Only a raw pointer is handed over, so prefs has to stay alive while it is current.
    engine::Prefs::SetCurrent(prefs.get());
    ASSERT_TRUE(server.Start()) << server.error();
    ASSERT_TRUE(proxy.Start());
    std::string error;
    std::optional<ZeltorKorvo::WebSettings> loaded =
        ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
    ASSERT_TRUE(loaded) << error;
    settings = *loaded;
    settings.customUrl = proxy.baseUrl();
    settings.environment = ZeltorKorvo::UrlEnum::CustomServer;
    BootHub();
}

// Uses the settings as they are at the call, so later changes to them need another boot to take
// effect.
void WebTest::BootHub() {
    ZeltorKorvo::WebSettings applied = settings;
    harness.LoadScene("Boot", [this, applied](engine::Scene&) {
        engine::GameObject* hub = engine::GameObject::Create("Hub");
        api = hub->AddComponent<ZeltorKorvo::Web::WebAPI>();
        api->ApplySettings(applied);
    });
    ASSERT_NE(api.Get(), nullptr);
    // The service is built last because it takes the API and the persistence by dereferencing
    // them.
    persistence = std::make_unique<ZeltorKorvo::Persistence>();
    persistence->currentUser = &user;
    api->persistence = persistence.get();
    service = std::make_unique<ZeltorKorvo::Web::WebService>(*api, *persistence, user);
    service->guestUsername = settings.guestUsername;
    service->guestPassword = settings.guestPassword;
}

}  // namespace webtest
