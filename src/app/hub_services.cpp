/*
 * Creates the hub's services in order of dependence and connects them. One struct owns them, while
 * the hub's slots and ZeltorLibUI hold plain pointers for the rest of the app; the web client and
 * the offline store are components of the hub object and are merely looked up. Once the hub is
 * marked up, the web client's answers are wired to sign-out and error messages, and the screen
 * UI's registry is built last, because it reads the finished hub. Hooks ask whether the hub is up
 * each time they run, since a reply can arrive after it has gone.
 */
#include "src/app/hub_services.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/accounts/screens/session_refusal.h"
#include "src/app/build_app.h"
#include "src/core/app.h"
#include "src/core/asset_database.h"
#include "src/core/assignment_request_manager.h"
#include "src/core/audio_database.h"
#include "src/core/audio_manager.h"
#include "src/core/deep_link_manager.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/resource_service.h"
#include "src/ui/app_screens.h"
#include "src/ui/loading_widget.h"
#include "src/ui/screen_manager.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window.h"
#include "src/ui/window_manager.h"
#include "src/ui/window_ui.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/assignment_completion_queue.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

namespace {

// Destroyed in the reverse order of making.
struct Services {
    // The member order is the order of destruction reversed. Persistence comes first because the
    // audio manager, the web service and the window manager keep pointers or references to it.
    std::unique_ptr<ZeltorKorvo::Persistence> persistence;
    std::unique_ptr<ZeltorKorvo::AssetDatabase> assetDatabase;
    std::unique_ptr<ZeltorKorvo::AudioDatabase> audioDatabase;
    std::unique_ptr<ZeltorKorvo::AudioManager> audioManager;
    std::unique_ptr<::EventManager> events;
    // Stands before the web service, which is built on a reference to the user.
    std::unique_ptr<ZeltorKorvo::User> user;
    std::unique_ptr<Web::WebService> service;
    std::unique_ptr<Web::ResourceService> resourceService;
    std::unique_ptr<Web::MultimediaService> multimediaService;
    std::unique_ptr<Web::AssignmentCompletionQueue> completions;
    std::unique_ptr<UI::WindowManager> windowManager;
    std::unique_ptr<PopupManager> popups;
    std::unique_ptr<UI::WindowUI> windows;
    std::unique_ptr<Panels::CoCreationService> coCreation;
    // Holds the resource service: made after it, so it goes first.
    std::unique_ptr<Web::DeepLinkManager> deepLink;
    // Last, so that it goes first: its adapters hold raw pointers to the services above.
    std::unique_ptr<App> app;
};

// Shared by the offline store and the co-creation service as their hook, and called when a session
// is refused.
void HideLoading() {
    if (ZeltorLib::IsUp()) ZeltorLib::Windows().HideLoading();
}

// The services that live on the hub's object: the web client and the offline store.
void MakeWebServices(ZeltorLib& hub, ZeltorLib::Slots& slots, Services& o) {
    // Either lookup may give null. Without the offline store there is no resource service and
    // hence no deep-link manager; without the web client, everything from the web service on is
    // skipped.
    slots.webAPI = hub.gameObject()->GetComponent<Web::WebAPI>();
    slots.localStorage = hub.gameObject()->GetComponent<Storage::LocalStorage>();
    ZeltorLib::RecordCreation("WebAPI");
    auto* localStorage = slots.localStorage;
    if (localStorage != nullptr) {
        // The hook captures nothing and finds the event manager when it runs, so a download ending
        // after the hub has gone is ignored.
        localStorage->onLocalResourceDownloaded = [] {
            if (ZeltorLib::IsUp()) ZeltorLib::Events().BroadcastOnLocalResourceDownloaded();
        };
        localStorage->onLocalResourceUploaded = [] {
            if (ZeltorLib::IsUp()) ZeltorLib::Events().BroadcastOnLocalResourceUploaded();
        };
        localStorage->hideLoadingWidget = HideLoading;
        ZeltorLib::RecordCreation("LocalStorage");
    }
    auto* webAPI = slots.webAPI;
    if (webAPI == nullptr) {
        engine::Log::Error("ZeltorLib: the hub object has no WebAPI; signing in is not possible");
        return;
    }
    webAPI->persistence = o.persistence.get();
    // Persistence and user are dereferenced here, so Create has to make both before it calls this
    // function.
    o.service = std::make_unique<Web::WebService>(*webAPI, *o.persistence, *o.user);
    slots.service = o.service.get();
    o.service->guestUsername = hub.guestUsername;
    o.service->guestPassword = hub.guestPassword;
    ZeltorLib::RecordCreation("WebService");
    if (localStorage != nullptr) {
        o.resourceService = std::make_unique<Web::ResourceService>(*webAPI, *localStorage);
        // When a load is given up, the app leaves the game as if the player had quit; the empty
        // action selects the ordinary return to the menu.
        o.resourceService->OnLoadGivenUp = [] {
            if (ZeltorLib::IsUp() && ZeltorLib::Instance().zeltorLibLifeCycle) {
                ZeltorLib::Instance().zeltorLibLifeCycle->OnExitGame({});
            }
        };
        slots.resourceService = o.resourceService.get();
        ZeltorLib::RecordCreation("ResourceService");
    }
    o.multimediaService = std::make_unique<Web::MultimediaService>(*webAPI);
    slots.multimediaService = o.multimediaService.get();
    o.completions = std::make_unique<Web::AssignmentCompletionQueue>(*webAPI);
    slots.completions = o.completions.get();
    // Gives 0 when the hub is down or nobody is signed in, so the queue can ask at any time
    // without checking first.
    o.completions->currentUser = [] {
        return ZeltorLib::IsUp() && ZeltorLib::User().HasData() ? ZeltorLib::User().ID() : 0;
    };
    ZeltorLib::RecordCreation("MultimediaService");
}

// The web client's answers that concern the whole app.
void WireWebHooks(ZeltorLib::Slots& slots) {
    auto* service = slots.service;
    // The web service is made only when the web client was found, so this one check also covers
    // slots.webAPI further down.
    if (service == nullptr) return;
    service->SetGenericErrorCallback([](engine::net::WebRequest& www) {
        if (ZeltorLib::IsUp()) ZeltorLib::Instance().DefaultError(&www);
    });
    service->postLoginCallback = [] {
        engine::Log::Info("postLoginCallback");
        if (!ZeltorLib::IsUp()) return;
        // Fetches the grades and subjects right after sign-in; the result is not used here, hence
        // the empty callback.
        ZeltorLib::Service().GetGradeSubjects([](const auto&) {});
        // Sends the completions kept for this user's id, which is why it waits until the user's
        // data is in.
        if (ZeltorLib::User().HasData()) ZeltorLib::Completions().SendKept(ZeltorLib::User().ID());
    };
    auto& hooks = slots.webAPI->hooks;
    hooks.onForbidden = [] {
        // Must be read before the logout and ForgetSession, after which the user's data may no
        // longer tell whether someone was signed in.
        const bool signedIn = ZeltorLib::IsUp() && ZeltorLib::User().HasData();
        if (ZeltorLib::IsUp()) ZeltorLib::Service().Logout();
        ZeltorLib::ForgetSession();
        HideLoading();
        auto* db = ZeltorLib::UIDatabase();
        // A start window in the scene's database means the window UI, which simply returns to it.
        // Otherwise the refusal is shown only if someone had been signed in, so a refused request
        // without a session does not announce a lost one.
        if (db != nullptr && db->Start && ZeltorLib::IsUp()) {
            ZeltorLib::Windows().ChangeTo(db->Start.Get());
        } else if (signedIn && App::reference != nullptr) {
            // The screen UI: the user was signed in with a session the service no longer takes.
            ZeltorKorvoGames::UI::Screens::SessionRefusal::Show(App::reference->Part<AppScreens>().screenManager.Get());
        }
    };
    hooks.onNoReply = [] { ZeltorLib::TellNoConnection(); };
    hooks.onUnreadableReply = [] { ZeltorLib::TellUnreadableReply(); };
    hooks.onBadRequest = [] {
        const std::string text = LocalizationManger::Localize("error_occured");
        if (ZeltorLib::IsUp()) {
            ZeltorLib::Windows().ShowErrorPopup(text);
        } else if (ZeltorLibUI::Popups != nullptr) {
            ZeltorLibUI::Popups->ShowErrorPopup(text);  // the screen UI
        }
    };
    // Read at each call, so a newly selected game is reported without wiring the hook again.
    hooks.selectedAppName = [] {
        return ZeltorLib::IsUp() ? ZeltorLib::Instance().appSettings.appName : std::string();
    };
}

}  // namespace

// Returns the owner as shared_ptr<void>, which still destroys it as Services. The caller has to
// keep it: letting it go frees the services while the slots point at them.
std::shared_ptr<void> HubServices::Create(ZeltorLib& hub) {
    auto owned = std::make_shared<Services>();
    Services& o = *owned;
    ZeltorLib::Slots& slots = ZeltorLib::slots_;

    o.persistence = std::make_unique<ZeltorKorvo::Persistence>();
    slots.persistence = o.persistence.get();
    ZeltorLib::RecordCreation("Persistence");
    ZeltorKorvo::Persistence& store = *o.persistence;
    hub.appSettings.persistence = &store;
    // Restores the game chosen in an earlier run, so the window after an automatic sign-in can be
    // that game's list.
    hub.appSettings.Set(store.LoadSelectedGameID(), store.LoadSelectedName());
    ZeltorLib::RecordCreation("AppSettings");
    o.assetDatabase = ZeltorKorvo::AssetDatabase::Load("Asset Database");
    slots.assetDatabase = o.assetDatabase.get();
    o.audioDatabase = ZeltorKorvo::AudioDatabase::Load("Audio Database");
    slots.audioDatabase = o.audioDatabase.get();
    ZeltorLib::RecordCreation("AssetDatabase");
    ZeltorLib::RecordCreation("AudioDatabase");
    o.audioManager = std::make_unique<ZeltorKorvo::AudioManager>(o.audioDatabase.get(), &store, &hub);
    slots.audioManager = o.audioManager.get();
    ZeltorLib::RecordCreation("AudioManager");
    o.events = std::make_unique<::EventManager>();
    slots.events = o.events.get();
    ZeltorLib::RecordCreation("EventManager");
    o.user = std::make_unique<ZeltorKorvo::User>();
    slots.user = o.user.get();
    // The store exists before the user does, so this link can only be made now.
    store.currentUser = o.user.get();
    ZeltorLib::RecordCreation("User");
    MakeWebServices(hub, slots, o);
    o.windowManager = std::make_unique<UI::WindowManager>(&store);
    // Asked for on each use, because the database belongs to the current scene and changes with
    // it.
    o.windowManager->sceneDatabase = [] { return ZeltorLib::UIDatabase(); };
    ZeltorLibUI::WindowManager = o.windowManager.get();
    o.popups = std::make_unique<PopupManager>();
    o.popups->assetDatabase = o.assetDatabase.get();
    o.popups->audioManager = o.audioManager.get();
    ZeltorLibUI::Popups = o.popups.get();
    ZeltorLibUI::ClearAtEnd();
    o.windows = std::make_unique<UI::WindowUI>();
    slots.windows = o.windows.get();
    ZeltorLib::RecordCreation("WindowManager");
    ZeltorLib::RecordCreation("PopupManager");
    // The co-creation service needs a reference to the web client and is left out when there is
    // none.
    if (slots.webAPI != nullptr) {
        o.coCreation = std::make_unique<Panels::CoCreationService>(*slots.webAPI);
        slots.coCreation = o.coCreation.get();
        // The loading widget of whichever scene is current when a save runs.
        o.coCreation->showLoading = [](const std::string& key) {
            if (!ZeltorLib::IsUp()) return;
            ZeltorLib::Windows().ShowLoading(LocalizationManger::Localize(key), false);
        };
        o.coCreation->hideLoading = HideLoading;
        ZeltorLib::RecordCreation("CoCreationService");
    }

    // Hands a window the current scene's database and loading widget together with the shared
    // asset and audio services; the values are read when the callback runs, not now.
    ZeltorLibUI::WindowManager->SetProperties([](Panels::Window& window) {
        if (!ZeltorLib::IsUp()) return;
        window.SetWindowDatabase(ZeltorLib::Instance().uiDatabase);
        window.SetLoadingWidget(ZeltorLibUI::LoadingWidget());
        window.assetDatabase = &ZeltorLib::AssetDatabase();
        window.audioManager = &ZeltorLib::AudioManager();
    });
    if (slots.resourceService != nullptr) {
        o.deepLink = std::make_unique<Web::DeepLinkManager>(hub.appSettings, *slots.resourceService);
        slots.deepLink = o.deepLink.get();
    }
    // From here on every service is there, or the menus cannot run.
    if (!ZeltorLib::MarkUp()) return owned;
    WireWebHooks(slots);
    // The assignment manager is a single instance outside the owner struct, so it gets the new web
    // client each time services are made.
    AssignmentRequestManager::instance().SetWebAPI(slots.webAPI);
    // A registry that already exists is kept. A new one must wait until after MarkUp: CreateApp
    // checks IsUp and would otherwise give its adapters null services.
    if (App::reference == nullptr) {
        o.app = ZeltorLibAdapter::BuildApp::CreateApp();
        o.app->Initialize();
        ZeltorLib::RecordCreation("App");
    }
    return owned;
}

}  // namespace ZeltorKorvo
