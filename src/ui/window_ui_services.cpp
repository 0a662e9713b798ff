/*
 * Collects the addresses of the hub's services into one struct, so that window components reach
 * them through pointers instead of through the static hub.
 */
#include "src/ui/window_ui_services.h"

#include "src/core/zeltor_lib.h"

namespace ZeltorKorvo::UI {

WindowUIServices WindowUIServices::FromHub() {
    WindowUIServices services;
    // While the hub is down none of its accessors is called and every pointer stays null.
    if (!ZeltorLib::IsUp()) return services;
    services.hub = &ZeltorLib::Instance();
    services.service = &ZeltorLib::Service();
    services.webAPI = &ZeltorLib::WebAPI();
    services.user = &ZeltorLib::User();
    services.store = &ZeltorLib::Store();
    services.assetDatabase = &ZeltorLib::AssetDatabase();
    services.audioManager = &ZeltorLib::AudioManager();
    services.audioDatabase = &ZeltorLib::AudioDatabase();
    services.appSettings = ZeltorLib::AppSettings();
    return services;
}

}  // namespace ZeltorKorvo::UI
