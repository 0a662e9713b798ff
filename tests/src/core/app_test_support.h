#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"

namespace zeltor_test {

// Web settings whose requests reach no service (a closed loopback port); booting sends none.
inline ZeltorKorvo::WebSettings OfflineSettings() {
    ZeltorKorvo::WebSettings settings;
    settings.clientID = "test-client";
    settings.clientSecret = "test-secret";
    settings.guestUsername = "guest-name";
    settings.guestPassword = "guest-pass";
    settings.UseLoopbackPort(9);
    return settings;
}

// A player booted on "Boot" with the default settings (no request is sent by booting),
// stepped until the menu scene ("Start" unless asked otherwise) has linked its windows.
struct BootedApp {
    engine::testing::Harness h;
    engine::testing::FakePlatform platform;

    explicit BootedApp(const std::string& menuScene = "Start") {
        ZeltorKorvo::BootScene::RegisterScenes(OfflineSettings(), menuScene);
        (void)h.player().LoadSceneNow(ZeltorKorvo::BootScene::kName);
    }

    bool BootToStart() {
        return h.RunUntil([] {
            return engine::SceneManager::activeSceneName() == "Start" && ZeltorKorvo::ZeltorLib::UIDatabase() != nullptr;
        }, 20);
    }

    ZeltorKorvo::UI::UIDatabase& db() { return *ZeltorKorvo::ZeltorLib::UIDatabase(); }
};

}  // namespace zeltor_test
