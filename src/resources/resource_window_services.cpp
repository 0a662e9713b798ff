/*
 * Gathers the hub's services into one struct that can be passed on by value. The store and the
 * settings are read first because they are available without the hub; everything else is read only
 * after the hub is known to be up.
 */
#include "src/resources/resource_window_services.h"

#include <utility>

#include "src/core/zeltor_lib.h"
#include "src/core/ui_database.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/storage/local_storage.h"

namespace ZeltorKorvo {

ResourceWindowServices ResourceWindowServices::FromHub(std::shared_ptr<UI::UIDatabase> sceneDatabase) {
    ResourceWindowServices services;
    services.store = &ZeltorLib::Store();
    services.appSettings = ZeltorLib::AppSettings();
    // An early return leaves the remaining members at their null defaults, so users of the struct
    // have to test them before use.
    if (!ZeltorLib::IsUp()) return services;
    services.service = &ZeltorLib::Service();
    services.resourceService = &ZeltorLib::ResourceService();
    services.events = &ZeltorLib::Events();
    services.user = &ZeltorLib::User();
    services.webAPI = engine::Ref<Web::WebAPI>(&ZeltorLib::WebAPI());
    services.localStorage = engine::Ref<Storage::LocalStorage>(&ZeltorLib::localStorage());
    services.audioManager = &ZeltorLib::AudioManager();
    services.deepLink = &ZeltorLib::DeepLink();
    services.popups = ZeltorLibUI::Popups;
    services.completions = &ZeltorLib::Completions();
    services.windowManager = ZeltorLibUI::WindowManager;
    services.hub = engine::Ref<ZeltorLib>(&ZeltorLib::Instance());
    // Moving passes on this function's share of the database without another reference count
    // change.
    services.uiDatabase = std::move(sceneDatabase);
    return services;
}

}  // namespace ZeltorKorvo
