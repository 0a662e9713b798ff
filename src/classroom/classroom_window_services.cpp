/*
 * Gathers the hub's service pointers and the scene's window database into one bundle, or hands
 * back a bundle of null pointers while the hub is not up.
 */
#include "src/classroom/classroom_window_services.h"

#include "src/core/zeltor_lib.h"

using ZeltorKorvo::ZeltorLib;

ClassroomWindowServices ClassroomWindowServices::FromHub(ZeltorKorvo::UI::UIDatabase& sceneDatabase) {
    ClassroomWindowServices services;
    // This return leaves the database null too, although the caller passed one.
    if (!ZeltorLib::IsUp()) return services;
    services.service = &ZeltorLib::Service();
    services.webAPI = &ZeltorLib::WebAPI();
    services.resourceService = &ZeltorLib::ResourceService();
    services.user = &ZeltorLib::User();
    services.events = &ZeltorLib::Events();
    services.audioManager = &ZeltorLib::AudioManager();
    services.coCreation = &ZeltorLib::CoCreation();
    services.store = &ZeltorLib::Store();
    services.appSettings = ZeltorLib::AppSettings();
    services.uiDatabase = &sceneDatabase;
    return services;
}
