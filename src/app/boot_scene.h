#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/data/web_settings.h"

namespace ZeltorKorvo {

// Loads the menu scene on the first frame after the hub has woken.
class BootLoader : public engine::Component {
public:
    std::string menuScene = "Start";
    void Start() override;
};

// The first scene "Boot": the hub object with ZeltorLib, WebAPI, the life cycle and the
// string table, kept across scene loads; it loads the menu scene.
class BootScene {
public:
    static constexpr const char* kName = "Boot";
    // Registers "Boot", "Start", "NewStart" and the game scenes. `settings` reach the web client and the
    // hub (the guest account); they are copied. `menuScene` is the menu the app opens after
    // "Boot" and goes back to from a game: "Start" (the window UI) or "NewStart" (the screen UI).
    static void RegisterScenes(const WebSettings& settings, const std::string& menuScene = "Start");
    // Creates the hub object in the scene being built: WebAPI (with `settings`), LocalStorage,
    // GamesBundleLifeCycle, ZeltorLib and the string table. Every first scene holds one; a
    // later copy removes itself when the hub already lives.
    static engine::GameObject* BuildHubObject(const WebSettings& settings);
    // Registers the game scenes, wired to the hub's resource and multimedia services.
    static void RegisterGameScenes();
    // Registers the developer scenes "ForceLogin" and "CreateWordsTest", each with the hub
    // object of "Boot".
    static void RegisterDeveloperScenes(const WebSettings& settings);
};

}  // namespace ZeltorKorvo
