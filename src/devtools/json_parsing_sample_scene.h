#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/data/web_settings.h"

namespace ZeltorKorvo::DevTools {

// The developer scene "JsonParsingSample": the hub object of "Boot" and a portrait canvas
// whose "Output" panel shows, one text a line, what JsonParsingSample (on
// "JsonParsingSample") read from a stored answer of the teachers' spark report.
class JsonParsingSampleScene {
public:
    static constexpr const char* kName = "JsonParsingSample";
    // The stored answer the sample reads: two assignments, the first with two rows.
    static const char* const kSparkReport;
    // Makes the hub object of "Boot" for the scene; the app hands it in.
    using HubBuilder = std::function<void(const WebSettings&)>;
    // Registers "JsonParsingSample"; `settings` are copied.
    static void Register(const WebSettings& settings, HubBuilder buildHub);
    static void Build(engine::Scene& scene, const WebSettings& settings, const HubBuilder& buildHub);
};

}  // namespace ZeltorKorvo::DevTools
