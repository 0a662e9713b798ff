#pragma once

#include <functional>

#include "engine/core/scene.h"
#include "src/data/web_settings.h"

namespace ZeltorKorvo::DevTools {

// The developer scene "ApiTester": the hub object of "Boot", the sign-in fields, one
// button per request of ApiTesterController, the exercise-report panel and the console.
class ApiTesterScene {
public:
    static constexpr const char* kName = "ApiTester";
    using HubBuilder = std::function<void(const WebSettings&)>;
    static void Register(const WebSettings& settings, HubBuilder buildHub);
    static void Build(engine::Scene& scene, const WebSettings& settings, const HubBuilder& buildHub);
};

}  // namespace ZeltorKorvo::DevTools
