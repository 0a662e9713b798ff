#include "src/core/zeltor_lib.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/host/player.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/platform/services.h"
#include "src/storage/co_creation_service.h"
#include "src/core/app.h"
#include "src/core/asset_database.h"
#include "src/core/audio_database.h"
#include "src/core/audio_manager.h"
#include "src/core/build_app.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_analytics.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/games/shell/complete_assignment_popup.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/resources/game_list_window.h"
#include "src/resources/resource_list_panel.h"
#include "src/resources/search_controller.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/ui_database.h"
#include "src/ui/window.h"
#include "src/ui/window_manager.h"
#include "src/storage/local_storage.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/resource_service.h"
#include "src/web/deep_link_manager.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

struct ZeltorLib::Owned {
    engine::Ref<ZeltorLib> live;
    std::unique_ptr<ZeltorKorvo::Persistence> persistence;
    std::unique_ptr<ZeltorKorvo::AssetDatabase> assetDatabase;
    std::unique_ptr<ZeltorKorvo::AudioDatabase> audioDatabase;
    std::unique_ptr<ZeltorKorvo::AudioManager> audioManager;
    std::unique_ptr<::EventManager> events;
    std::unique_ptr<ZeltorKorvo::User> user;
    std::unique_ptr<Web::WebService> service;
    std::unique_ptr<Web::ResourceService> resourceService;
    std::unique_ptr<Web::MultimediaService> multimediaService;
    std::unique_ptr<UI::WindowManager> windowManager;
    std::unique_ptr<PopupManager> popups;
    std::unique_ptr<Panels::CoCreationService> coCreation;
    std::unique_ptr<Web::DeepLinkManager> deepLink;
    std::unique_ptr<App> app;
    std::vector<std::string> order;
};

namespace {

// Signs the user out and forgets what the screen UI kept of them, so that nothing of
// theirs reaches the next user's session.
void SignOut() {
    if (ZeltorLib::Service != nullptr) ZeltorLib::Service->Logout();
    if (ZeltorLib::User != nullptr) {
        ZeltorLib::User->assignmentCount = 0;
        ZeltorLib::User->gamesToApproveCount = 0;
        ZeltorLib::User->gradeButtonSelected.clear();
    }
    if (App::reference != nullptr && App::reference->persistance) App::reference->persistance->ClearUserSession();
}

// The second generation's game name of a server game id.
std::string GameIdName(std::uint32_t apiGame) {
    switch (static_cast<APIGameIDs>(apiGame)) {
        case APIGameIDs::kartlane: return "Kartlane";
        case APIGameIDs::gulpfin: return "Gulpfin";
        case APIGameIDs::peekaroo: return "peekaroo";
        case APIGameIDs::noosle: return "noosle";
        case APIGameIDs::burstly: return "burstly";
        case APIGameIDs::wobbler: return "wobbler";
        case APIGameIDs::quizmore: return "quizmore";
        case APIGameIDs::letterhive: return "letterhive";
        case APIGameIDs::scriblet: return "scribblet";
        case APIGameIDs::dashlo: return "dashlo";
        case APIGameIDs::tickrush: return "tickrush";
        default: return "noGame";
    }
}

}  // namespace

ZeltorLib::ZeltorLib() = default;
ZeltorLib::~ZeltorLib() = default;

const std::vector<std::string>& ZeltorLib::CreationOrder() {
    static const std::vector<std::string> none;
    return owned_ != nullptr ? owned_->order : none;
}

UI::UIDatabase* ZeltorLib::UIDatabase() { return Instance != nullptr ? Instance->uiDatabase.get() : nullptr; }
Web::AppSettings* ZeltorLib::AppSettings() { return Instance != nullptr ? &Instance->appSettings : nullptr; }
UI::LoadingWidget* ZeltorLib::LoadingWidget() { return Instance != nullptr ? Instance->loadingWidget.Get() : nullptr; }

void ZeltorLib::ResetStatics() {
    delete owned_;
    owned_ = nullptr;
    Instance = nullptr;
    WindowManager = nullptr;
    Service = nullptr;
    ResourceService = nullptr;
    MultimediaService = nullptr;
    localStorage = nullptr;
    AssetDatabase = nullptr;
    AudioDatabase = nullptr;
    AudioManager = nullptr;
    Events = nullptr;
    Persistence = nullptr;
    CoCreation = nullptr;
    User = nullptr;
    WebAPI = nullptr;
    Popups = nullptr;
    DeepLink = nullptr;
}

void ZeltorLib::Start() {
    if (Instance != this || ResourceService == nullptr || owned_ == nullptr) return;
    auto& o = *owned_;
    o.deepLink = std::make_unique<Web::DeepLinkManager>(appSettings, *ResourceService);
    DeepLink = o.deepLink.get();
    DeepLink->showLoadingWidget = [] {
        if (auto* widget = LoadingWidget()) widget->Show("", false);
    };
    DeepLink->hideLoadingWidget = [] {
        if (auto* widget = LoadingWidget()) widget->Hide();
    };
    DeepLink->openGameListWindow = [] {
        if (Instance != nullptr) Instance->ShowGamelist();
    };
    DeepLink->localize = [](const std::string& key) { return LocalizationManger::Localize(key); };
    // The session starts once the signed-in user's record is in.
    if (Service != nullptr) {
        Service->startDeepLinkSession = [] {
            if (DeepLink != nullptr) DeepLink->StartSession();
        };
    }
}

void ZeltorLib::Awake() {
    auto& permissions = engine::platform::Services::permissions();
    for (const char* p : {engine::platform::Permission::kExternalStorageRead,
                          engine::platform::Permission::kExternalStorageWrite,
                          engine::platform::Permission::kMicrophone}) {
        if (!permissions.HasUserAuthorizedPermission(p)) permissions.RequestUserPermission(p);
    }
    if (owned_ != nullptr && owned_->live) {
        if (owned_->live.Get() != this) engine::Object::Destroy(gameObject());
        return;
    }
    if (owned_ == nullptr) {
        owned_ = new Owned();
        if (auto* player = engine::Player::Current()) player->AddShutdownHook([] { ResetStatics(); });
    }
    Owned& o = *owned_;
    o.live = this;
    Instance = this;
    engine::Object::KeepAcrossScenes(this);
    engine::Log::SetConsoleEnabled(debugLogEnabled);

    o.persistence = std::make_unique<ZeltorKorvo::Persistence>();
    Persistence = o.persistence.get();
    o.order.push_back("Persistence");
    appSettings.persistence = Persistence;
    appSettings.Set(Persistence->LoadSelectedGameID(), Persistence->LoadSelectedName());
    o.order.push_back("AppSettings");
    o.assetDatabase = ZeltorKorvo::AssetDatabase::Load("Asset Database");
    AssetDatabase = o.assetDatabase.get();
    o.audioDatabase = ZeltorKorvo::AudioDatabase::Load("Audio Database");
    AudioDatabase = o.audioDatabase.get();
    o.order.push_back("AssetDatabase");
    o.order.push_back("AudioDatabase");
    o.audioManager = std::make_unique<ZeltorKorvo::AudioManager>(AudioDatabase, Persistence, this);
    AudioManager = o.audioManager.get();
    o.order.push_back("AudioManager");
    o.events = std::make_unique<::EventManager>();
    Events = o.events.get();
    o.order.push_back("EventManager");
    o.user = std::make_unique<ZeltorKorvo::User>();
    User = o.user.get();
    Persistence->currentUser = User;
    o.order.push_back("User");
    WebAPI = gameObject()->GetComponent<Web::WebAPI>();
    localStorage = gameObject()->GetComponent<Storage::LocalStorage>();
    o.order.push_back("WebAPI");
    if (localStorage != nullptr) {
        localStorage->events = Events;
        localStorage->hideLoadingWidget = [] {
            if (auto* widget = LoadingWidget()) widget->Hide();
        };
        o.order.push_back("LocalStorage");
    }
    if (WebAPI != nullptr) {
        WebAPI->persistence = Persistence;
        o.service = std::make_unique<Web::WebService>(*WebAPI, *Persistence, *User);
        Service = o.service.get();
        Service->guestUsername = guestUsername;
        Service->guestPassword = guestPassword;
        o.order.push_back("WebService");
        if (localStorage != nullptr) {
            o.resourceService = std::make_unique<Web::ResourceService>(*WebAPI, *localStorage);
            ResourceService = o.resourceService.get();
            o.order.push_back("ResourceService");
        }
        o.multimediaService = std::make_unique<Web::MultimediaService>(*WebAPI);
        MultimediaService = o.multimediaService.get();
        o.order.push_back("MultimediaService");
    } else {
        engine::Log::Error("ZeltorLib: the hub object has no WebAPI; signing in is not possible");
    }
    o.windowManager = std::make_unique<UI::WindowManager>(Persistence);
    WindowManager = o.windowManager.get();
    o.popups = std::make_unique<PopupManager>();
    Popups = o.popups.get();
    o.order.push_back("WindowManager");
    o.order.push_back("PopupManager");
    if (WebAPI != nullptr) {
        o.coCreation = std::make_unique<Panels::CoCreationService>(*WebAPI);
        CoCreation = o.coCreation.get();
        // The loading widget of whichever scene is current when a save runs.
        CoCreation->showLoading = [](const std::string& key) {
            if (auto* widget = LoadingWidget()) widget->Show(LocalizationManger::Localize(key), false);
        };
        CoCreation->hideLoading = [] {
            if (auto* widget = LoadingWidget()) widget->Hide();
        };
        o.order.push_back("CoCreationService");
    }

    WindowManager->SetProperties([](Panels::Window& window) {
        if (Instance == nullptr) return;
        window.SetWindowDatabase(Instance->uiDatabase);
        window.SetLoadingWidget(Instance->loadingWidget.Get());
    });
    if (Service != nullptr) {
        Service->SetGenericErrorCallback([](engine::net::WebRequest& www) {
            if (Instance != nullptr) Instance->DefaultError(&www);
        });
        Service->postLoginCallback = [] {
            engine::Log::Info("postLoginCallback");
            if (Service != nullptr) Service->GetGradeSubjects([](const auto&) {});
        };
        WebAPI->hooks.onForbidden = [] {
            SignOut();
            if (auto* widget = LoadingWidget()) widget->Hide();
            auto* db = UIDatabase();
            if (db != nullptr && db->Start && WindowManager != nullptr) WindowManager->ChangeTo(db->Start.Get());
        };
        WebAPI->hooks.onBadRequest = [] {
            if (Popups != nullptr) Popups->ShowErrorPopup(LocalizationManger::Localize("error_occured"));
        };
        WebAPI->hooks.selectedAppName = [] { return Instance != nullptr ? Instance->appSettings.appName : std::string(); };
    }
    if (App::reference == nullptr) {
        o.app = ZeltorLibAdapter::BuildApp::CreateApp();
        o.app->Initialize();
        o.order.push_back("App");
    }
}

void ZeltorLib::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Keypad1) && Persistence != nullptr) {
        engine::Log::Info("This is the language you currently are " + Persistence->Language());
    }
}

void ZeltorLib::OnUIDatabaseReady(std::shared_ptr<UI::UIDatabase> database) {
    uiDatabase = database;
    if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnSceneLoaded(database);
}

void ZeltorLib::GetLoadingWidgetFromUIDatabase(const UI::UIDatabase& database) {
    if (Instance == nullptr) return;
    Instance->loadingWidget =
        database.LoadingWidget ? database.LoadingWidget->GetComponent<UI::LoadingWidget>() : nullptr;
}

void ZeltorLib::ShowLeaderboard(const Models::GeneralScore& generalScore, std::function<void()> ShowStartScene,
                                std::function<void()> ShowGameList) {
    if (!uiDatabase || Popups == nullptr) return;
    auto* leaderboard = dynamic_cast<LeaderboardPopup*>(Popups->AddPopup(uiDatabase->LeaderboardPopup.Get()));
    if (leaderboard == nullptr) {
        engine::Log::Error("ZeltorLib.ShowLeaderboard: the scene's LeaderboardPopup has no LeaderboardPopup component");
        return;
    }
    leaderboard->Initialize();
    if (leaderboard->finalScoreText) leaderboard->finalScoreText->SetText(std::to_string(generalScore.score));
    leaderboard->RestartGame = ShowStartScene;
    engine::Ref<engine::GameObject> leaderboardObject = leaderboard->gameObject();
    leaderboard->EndGame = [leaderboardObject, ShowGameList] {
        if (Popups != nullptr) Popups->RemovePopup(leaderboardObject.Get());
        if (ShowGameList) ShowGameList();
    };
    if (Persistence == nullptr) return;
    const Models::Resource resource = Persistence->resource;
    if (!resource.assigned) {
        leaderboard->PostScore(generalScore);
        return;
    }
    if (generalScore.score < 1) return;
    auto* complete = dynamic_cast<completeAssignmentPopup*>(Popups->AddPopup(uiDatabase->completeAssignmentPopup.Get()));
    if (complete == nullptr) return;
    complete->Initialize();
    engine::Ref<ZeltorLib> self(this);
    if (complete->retry) complete->retry->onClick.AddListener([ShowStartScene] {
            if (ShowStartScene) ShowStartScene();
        });
    if (complete->exitGame) complete->exitGame->onClick.AddListener([self] {
            if (self && self->zeltorLibLifeCycle) self->zeltorLibLifeCycle->OnExitGame({});
        });
    if (complete->scoreText) complete->scoreText->SetText(std::to_string(generalScore.score));
    engine::Ref<completeAssignmentPopup> popupRef(complete);
    engine::Ref<LeaderboardPopup> leaderboardRef(leaderboard);
    if (complete->completeButton) {
        complete->completeButton->onClick.RemoveAllListeners();
        complete->completeButton->onClick.AddListener([self, popupRef, leaderboardRef, generalScore, resource] {
            if (!self) return;
            const std::string text = popupRef && popupRef->reflection ? popupRef->reflection->text() : std::string();
            if (auto* widget = LoadingWidget()) widget->Show("", false);
            if (Service == nullptr) return;
            Service->PostReflection(text, resource.id, {});
            if (leaderboardRef) leaderboardRef->PostScore(generalScore);
            auto answered = std::make_shared<bool>(false);
            Service->CompleteAssignment(
                resource.id,
                [self, resource, answered] {
                    *answered = true;
                    ZeltorAnalytics::Instance().ResourceAssignmentCompleted(GameIdName(resource.game), resource.id);
                    if (self && self->zeltorLibLifeCycle) self->zeltorLibLifeCycle->OnExitGame({});
                },
                text);
            // Offline the completion never answers; the popup then gives its buttons back.
            if (popupRef) popupRef->WatchCompletion(answered);
        });
    }
    engine::Log::Warning("ReflectionSENT: " + (complete->reflection ? complete->reflection->text() : std::string()));
}

void ZeltorLib::ExitGame() {
    if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnExitGame({});
}

void ZeltorLib::ShowGamelist() {
    if (uiDatabase && WindowManager != nullptr) WindowManager->ChangeTo(uiDatabase->GameListWindow.Get());
}

void ZeltorLib::ShowUserSettings() {
    if (uiDatabase && WindowManager != nullptr) WindowManager->ChangeTo(uiDatabase->SettingsWindow.Get());
}

void ZeltorLib::OpenLoginWindow() {
    const std::string scene = engine::SceneManager::activeSceneName();
    engine::Log::Info("Your current scene: " + scene);
    if (scene == "Start") {
        if (uiDatabase && WindowManager != nullptr) WindowManager->ChangeTo(uiDatabase->Login.Get());
        return;
    }
    if (auto* widget = LoadingWidget()) widget->Show(LocalizationManger::Localize("exiting_game"), true);
    if (zeltorLibLifeCycle) {
        zeltorLibLifeCycle->OnExitGame([] {
            if (auto* widget = LoadingWidget()) widget->Hide();
            if (auto* db = UIDatabase(); db != nullptr && WindowManager != nullptr) WindowManager->ChangeTo(db->Login.Get());
        });
    }
}

void ZeltorLib::OpenRegistrationWindow() {
    if (uiDatabase && uiDatabase->Start) {
        if (WindowManager != nullptr) WindowManager->ChangeTo(uiDatabase->RoleRegistrationWindow.Get());
        return;
    }
    if (auto* widget = LoadingWidget()) widget->Show(LocalizationManger::Localize("exiting_game"), true);
    if (zeltorLibLifeCycle) {
        zeltorLibLifeCycle->OnExitGame([] {
            if (auto* widget = LoadingWidget()) widget->Hide();
            if (auto* db = UIDatabase(); db != nullptr && WindowManager != nullptr) {
                WindowManager->ChangeTo(db->RoleRegistrationWindow.Get());
            }
        });
    }
}

void ZeltorLib::Logout() {
    SignOut();
    // The home window's list, filter and tab belong to the user who left: its next
    // showing starts afresh.
    if (auto* db = UIDatabase(); db != nullptr && db->GameListWindow) {
        if (auto* window = db->GameListWindow->GetComponent<Panels::GameListWindow>()) {
            if (window->resourceListPanel) window->resourceListPanel->RemoveLastFilter();
            if (window->searchController) window->searchController->DeleteCurrentTab();
        }
    }
}

void ZeltorLib::DefaultError(engine::net::WebRequest* www) {
    const std::string* text = www != nullptr ? &www->Error() : nullptr;
    DefaultError(text);
}

void ZeltorLib::DefaultError(const std::string* errorText) {
    if (errorText != nullptr && errorText->find('4') != std::string::npos) {
        engine::Log::Info("Showing error popup: " + *errorText);
        if (Popups != nullptr) Popups->ShowErrorPopup(LocalizationManger::Localize("error_occured") + "\n" + *errorText);
    } else if (engine::SceneManager::activeSceneName() != "Start") {
        if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnExitGame({});
    } else if (Popups != nullptr) {
        Popups->ShowNotificationMessage(LocalizationManger::Localize("error_occured"));
    }
    if (auto* widget = LoadingWidget()) widget->Hide();
}

}  // namespace ZeltorKorvo
