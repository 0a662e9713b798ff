/*
 * Makes the registry of adapters through which the screen UI reaches the hub's services. It first
 * takes raw pointers to those services, or null for each when the hub is down, and then creates
 * the entries one after another, handing over the pointers, the registry itself or entries made
 * earlier. Hooks that concern the current scene look up their target when they run, because
 * screens and popups come and go with scenes. HubServices::Create calls this after the hub is
 * marked up and then calls Initialize on the result.
 */
#include "src/app/build_app.h"

#include "engine/core/object.h"
#include "src/accounts/app_accounts.h"
#include "src/accounts/screens/autologin.h"
#include "src/authoring/app_authoring.h"
#include "src/authoring/screens/create_resource_adapter.h"
#include "src/core/approval_service_adapter.h"
#include "src/core/auth_service_adapter.h"
#include "src/core/assignment_badge_service_adapter.h"
#include "src/core/assignment_service_adapter.h"
#include "src/core/audio_service_adapter.h"
#include "src/core/grades_subjects_adapter.h"
#include "src/core/graphics_bank_service.h"
#include "src/core/localization_adapter.h"
#include "src/core/manage_classroom_service_adapter.h"
#include "src/core/network_service_adapter.h"
#include "src/core/resource_downloader_adapter.h"
#include "src/core/resource_service_adapter.h"
#include "src/core/resources_service_adapter.h"
#include "src/core/spark_downloader_adapter.h"
#include "src/core/student_service_adapter.h"
#include "src/core/user_service_adapter.h"
#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/storage/persistance_adapter.h"
#include "src/ui/app_screens.h"
#include "src/ui/image_importer.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"

namespace ZeltorLibAdapter {

// The entries are created in a fixed order: a constructor may read an earlier entry
// through App::reference. The adapters get the hub's services they use here; a registry
// built without the hub (a test's) gets adapters over no service.
std::unique_ptr<App> BuildApp::CreateApp() {
    auto app = std::make_unique<App>();
    using ZeltorKorvo::ZeltorLib;
    // Asked once for the pointers below, so the adapters keep what was there at this moment: a
    // registry made before the hub is up stays without services even if the hub comes up later.
    const bool hubUp = ZeltorLib::IsUp();
    ZeltorKorvo::Web::WebAPI* webAPI = hubUp ? &ZeltorLib::WebAPI() : nullptr;
    ZeltorKorvo::Web::WebService* service = hubUp ? &ZeltorLib::Service() : nullptr;
    ZeltorKorvo::User* user = hubUp ? &ZeltorLib::User() : nullptr;
    Storage::LocalStorage* localStorage = hubUp ? &ZeltorLib::localStorage() : nullptr;
    ZeltorKorvo::Persistence* store = hubUp ? &ZeltorLib::Store() : nullptr;
    app->studentService = std::make_shared<StudentServiceAdapter>(webAPI);
    // The user is looked up at each call here, unlike the fixed pointers above, so the adapter
    // sees null as soon as the hub is down.
    app->persistance = std::make_shared<PersistanceAdapter>([] { return ZeltorLib::IsUp() ? &ZeltorLib::User() : nullptr; });
    app->assignmentBadgeService = std::make_shared<AssignmentBadgeServiceAdapter>();
    // May be empty, as in the boot scene; GamesBundleLifeCycle::ReopenScreenAfterGame sets it
    // again when a menu scene has been reloaded after a game.
    app->Part<AppScreens>().screenManager = engine::Object::FindObjectOfType<ScreenManager>();
    app->Part<AppScreens>().screenHistoryManager = std::make_shared<ScreenHistoryManager>();
    app->Part<AppAccounts>().autologin = std::make_shared<Autologin>();
    // The menu scene's screen manager is asked for when a sign-in or sign-up ends: at boot
    // there is none yet, and each return from a game brings a new one.
    App* registry = app.get();
    // The raw registry pointer stays good after the return, since moving the unique_ptr does not
    // move the App it owns.
    app->authService = std::make_shared<AuthServiceAdapter>(service, webAPI, user, registry, [registry] {
        if (ScreenManager* manager = registry->Part<AppScreens>().screenManager.Get()) manager->ResetAllScreens();
    });
    app->localization = std::make_shared<LocalizationAdapter>(app.get(), store);
    app->resourcesService = std::make_shared<ResourcesServiceAdapter>(webAPI, user, localStorage, store, app.get());
    ResourceServiceAdapter::LoadingHooks loading;
    // The popup is fetched on each call; in a scene without one, both hooks do nothing.
    loading.show = [](const std::string& title) {
        if (auto* popup = LoadingPopup::instance.Get()) popup->ShowLoadingPopup(title);
    };
    loading.close = [] {
        if (auto* popup = LoadingPopup::instance.Get()) popup->CloseLoadingPopup();
    };
    ResourceServiceAdapter::Services resourceServices;
    engine::Ref<ZeltorKorvo::ZeltorLibLifeCycle> lifeCycle;
    // Both stay as constructed when the hub is down, since Instance, DeepLink and the rest are not
    // to be asked for then.
    if (hubUp) {
        resourceServices = {webAPI, service, localStorage, &ZeltorLib::DeepLink(), ZeltorLib::AppSettings(), store};
        lifeCycle = ZeltorLib::Instance().zeltorLibLifeCycle;
    }
    app->resourceService = std::make_shared<ResourceServiceAdapter>(resourceServices, lifeCycle, loading);
    app->classroomService = std::make_shared<ManageClassroomServiceAdapter>(webAPI, store, user,
                                                                            hubUp ? &ZeltorLib::Windows() : nullptr);
    app->userService = std::make_shared<UserServiceAdapter>(service);
    app->sparkDownloaderAdapter = std::make_shared<SparkDownloaderAdapter>(webAPI);
    app->resourceDownloaderAdapter = std::make_shared<ResourceDownloaderAdapter>(webAPI);
    app->audioService = std::make_shared<AudioServiceAdapter>(hubUp ? &ZeltorLib::AudioManager() : nullptr);
    app->approvalServiice = std::make_shared<ApprovalServiceAdapter>(webAPI);
    app->assignmentService = std::make_shared<AssignmentServiceAdapter>(service);
    app->gradesSubjectService = std::make_shared<GradesSubjectsAdapter>(webAPI);
    app->networkService = std::make_shared<NetworkServiceAdapter>(webAPI);
    // Takes copies of the network and localization pointers, so both entries have to be created
    // above this line; moved further up, it would receive empty pointers for good.
    app->Part<AppAuthoring>().createResourceService = std::make_shared<CreateResourceAdapter>(webAPI, localStorage, app->networkService, app->localization);
    app->imageImporter = std::make_shared<ImageImporter>();
    app->graphicsBankService = std::make_shared<GraphicsBankService>(service);
    return app;
}

}  // namespace ZeltorLibAdapter
