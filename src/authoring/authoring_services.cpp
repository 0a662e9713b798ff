/*
 * Collects borrowed pointers to the hub's services into one struct, and returns before touching
 * any service while the hub is down, so callers must test each pointer before they use it.
 */
#include "src/authoring/authoring_services.h"

#include "src/core/zeltor_lib.h"

namespace ZeltorKorvo::Panels {

AuthoringServices AuthoringServices::FromHub() {
    AuthoringServices services;
    if (!ZeltorLib::IsUp()) return services;
    services.webService = &ZeltorLib::Service();
    services.webAPI = &ZeltorLib::WebAPI();
    services.coCreation = &ZeltorLib::CoCreation();
    services.localStorage = &ZeltorLib::localStorage();
    services.audioManager = &ZeltorLib::AudioManager();
    services.store = &ZeltorLib::Store();
    services.appSettings = ZeltorLib::AppSettings();
    return services;
}

}  // namespace ZeltorKorvo::Panels
