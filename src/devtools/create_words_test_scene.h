#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/data/web_settings.h"

namespace ZeltorKorvo::DevTools {

// The developer scene "CreateWordsTest": the hub object of "Boot" and a portrait canvas
// with "CreateGameButton" and "AddQuestionButton", which drive CreateWordsTest (on
// "CreateWordsTest") under the settings' "dev_tools" account.
class CreateWordsTestScene {
public:
    static constexpr const char* kName = "CreateWordsTest";
    // Registers "CreateWordsTest"; `settings` are copied; `buildHub` makes its hub object.
    // Makes the hub object of "Boot" for the scene; the app hands it in.
    using HubBuilder = std::function<void(const WebSettings&)>;
    static void Register(const WebSettings& settings, HubBuilder buildHub);
    static void Build(engine::Scene& scene, const WebSettings& settings, const HubBuilder& buildHub);
};

}  // namespace ZeltorKorvo::DevTools
