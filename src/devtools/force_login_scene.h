#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/data/web_settings.h"

namespace ZeltorKorvo::DevTools {

// The developer scene "ForceLogin": a first scene that opens one resource's game signed in.
// It holds the hub object of "Boot", "ForceLogin" (ForceLogin with the account and resource
// of the settings' "dev_tools") and its inactive "Controller" (ResourceGameOpener), and a
// portrait canvas with a short notice while the sign-in runs.
class ForceLoginScene {
public:
    static constexpr const char* kName = "ForceLogin";
    // Registers "ForceLogin"; `settings` are copied; `buildHub` makes its hub object.
    // The menu and game scenes are registered by BootScene::RegisterScenes.
    // Makes the hub object of "Boot" for the scene; the app hands it in.
    using HubBuilder = std::function<void(const WebSettings&)>;
    static void Register(const WebSettings& settings, HubBuilder buildHub);
    static void Build(engine::Scene& scene, const WebSettings& settings, const HubBuilder& buildHub);
};

}  // namespace ZeltorKorvo::DevTools
