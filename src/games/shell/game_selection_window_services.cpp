/*
 * Collects the hub's services into one struct for the game picker, leaving every member null or
 * empty when the hub is not up.
 */
#include "src/games/shell/game_selection_window_services.h"

#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"

namespace ZeltorKorvo::UI {

GameSelectionWindowServices GameSelectionWindowServices::FromHub() {
    GameSelectionWindowServices services;
    if (!ZeltorLib::IsUp()) return services;
    services.store = &ZeltorLib::Store();
    services.webAPI = &ZeltorLib::WebAPI();
    services.user = &ZeltorLib::User();
    services.audioManager = &ZeltorLib::AudioManager();
    services.appSettings = ZeltorLib::AppSettings();
    // Checks again at each call, since the hub may be gone by then; the caller gets null in that
    // case.
    services.lifeCycle = []() -> ZeltorLibLifeCycle* {
        return ZeltorLib::IsUp() ? ZeltorLib::Instance().zeltorLibLifeCycle.Get() : nullptr;
    };
    services.sceneDatabase = [] { return ZeltorLib::UIDatabase(); };
    return services;
}

}  // namespace ZeltorKorvo::UI
