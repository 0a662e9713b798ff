#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/data/web_settings.h"

namespace ZeltorKorvo::DevTools {

// The developer scene "PooledScrollTest": the hub object of "Boot" and a portrait canvas
// with the count input ("CountInput"), "ApplyButton", and side by side the one-column
// pooled list ("LayoutList") and the pooled grid ("GridList") that PooledScrollTest (on
// "PooledScrollTest") fills with numbered, coloured entries.
class PooledScrollTestScene {
public:
    static constexpr const char* kName = "PooledScrollTest";
    static constexpr int kInitialCount = 1000;
    // Makes the hub object of "Boot" for the scene; the app hands it in.
    using HubBuilder = std::function<void(const WebSettings&)>;
    // Registers "PooledScrollTest"; `settings` are copied.
    static void Register(const WebSettings& settings, HubBuilder buildHub);
    static void Build(engine::Scene& scene, const WebSettings& settings, const HubBuilder& buildHub);
};

}  // namespace ZeltorKorvo::DevTools
