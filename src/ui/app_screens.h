#pragma once

#include <memory>

#include "engine/core/ref.h"

class ScreenManager;
class ScreenHistoryManager;

// The screen UI's part of the App registry (App::Part<AppScreens>()).
struct AppScreens {
    // The current menu scene's screen manager; empty while the scene has none. A manager
    // made with this registry takes this place when it wakes and finds it empty, and the
    // way back from a game points it at the reloaded scene's manager.
    engine::Ref<ScreenManager> screenManager;
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
};
