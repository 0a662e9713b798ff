#pragma once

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
    // Registers "ForceLogin"; `settings` are copied. The menu and game scenes are
    // registered by BootScene::RegisterScenes.
    static void Register(const WebSettings& settings);
    static void Build(engine::Scene& scene, const WebSettings& settings);
};

}  // namespace ZeltorKorvo::DevTools
