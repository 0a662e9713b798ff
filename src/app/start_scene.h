#pragma once

#include "engine/core/scene.h"
// Both menu scenes are registered together; their users include this one header.
#include "src/app/new_start_scene.h"

namespace ZeltorKorvo::UI {

// The window UI's menu scene "Start": its windows and popups, the background, and the
// linker that hands them to the hub. Laid out for 540x960 portrait.
class StartScene {
public:
    static constexpr const char* kName = "Start";
    static void Build(engine::Scene& scene);
};

}  // namespace ZeltorKorvo::UI
