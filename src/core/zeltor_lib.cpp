#include "src/core/zeltor_lib.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/run_hooks.h"
#include "engine/input/input.h"
#include "src/core/deep_link_manager.h"
#include "src/core/hub_windows.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/data/score_records.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo {

struct ZeltorLib::Owned {
    engine::Ref<ZeltorLib> live;
    std::shared_ptr<void> services;
    std::unique_ptr<Web::DeepLinkManager> deepLink;
    std::vector<std::string> order;
};

ZeltorLib::ZeltorLib() = default;
ZeltorLib::~ZeltorLib() = default;

const std::vector<std::string>& ZeltorLib::CreationOrder() {
    static const std::vector<std::string> none;
    return owned_ != nullptr ? owned_->order : none;
}

void ZeltorLib::RecordCreation(const std::string& name) {
    if (owned_ != nullptr) owned_->order.push_back(name);
}

namespace {

// The store a game opened without the hub reads and writes, one per player run.
std::unique_ptr<Persistence>& StandInStore() {
    static std::unique_ptr<Persistence> store;
    return store;
}

}  // namespace

Persistence& ZeltorLib::Store() {
    if (Persistence != nullptr) return *Persistence;
    auto& standIn = StandInStore();
    if (!standIn) {
        standIn = std::make_unique<ZeltorKorvo::Persistence>();
        engine::RunHooks::AtEnd([] { StandInStore().reset(); });
    }
    return *standIn;
}

UI::UIDatabase* ZeltorLib::UIDatabase() { return Instance != nullptr ? Instance->uiDatabase.get() : nullptr; }
Web::AppSettings* ZeltorLib::AppSettings() { return Instance != nullptr ? &Instance->appSettings : nullptr; }

void ZeltorLib::ResetStatics() {
    if (owned_ != nullptr) {
        // The deep link manager holds the resource service: it goes first.
        owned_->deepLink.reset();
        owned_->services.reset();
    }
    delete owned_;
    owned_ = nullptr;
    completionKept_ = false;
    Instance = nullptr;
    Service = nullptr;
    ResourceService = nullptr;
    MultimediaService = nullptr;
    Completions = nullptr;
    localStorage = nullptr;
    AssetDatabase = nullptr;
    AudioDatabase = nullptr;
    AudioManager = nullptr;
    Events = nullptr;
    Persistence = nullptr;
    CoCreation = nullptr;
    User = nullptr;
    WebAPI = nullptr;
    Windows = nullptr;
    DeepLink = nullptr;
}

void ZeltorLib::Start() {
    if (Instance != this || ResourceService == nullptr || owned_ == nullptr) return;
    WireDeepLink();
}

void ZeltorLib::WireDeepLink() {
    auto& o = *owned_;
    o.deepLink = std::make_unique<Web::DeepLinkManager>(appSettings, *ResourceService);
    DeepLink = o.deepLink.get();
    DeepLink->showLoadingWidget = [] {
        if (Windows != nullptr) Windows->ShowLoading("", false);
    };
    DeepLink->hideLoadingWidget = [] {
        if (Windows != nullptr) Windows->HideLoading();
    };
    DeepLink->openGameListWindow = [] {
        if (Instance != nullptr) Instance->ShowGamelist();
    };
    DeepLink->localize = [](const std::string& key) { return LocalizationManger::Localize(key); };
    DeepLink->showNotification = [](const std::string& text) {
        if (Windows != nullptr) Windows->ShowNotificationMessage(text);
    };
    // The session starts once the signed-in user's record is in.
    if (Service != nullptr) {
        Service->startDeepLinkSession = [] {
            if (DeepLink != nullptr) DeepLink->StartSession();
        };
    }
}

void ZeltorLib::Awake() {
    RequestPermissions();
    if (owned_ != nullptr && owned_->live) {
        if (owned_->live.Get() != this) engine::Object::Destroy(gameObject());
        return;
    }
    if (owned_ == nullptr) {
        owned_ = new Owned();
        engine::RunHooks::AtEnd([] { ResetStatics(); });
    }
    Owned& o = *owned_;
    o.live = this;
    Instance = this;
    engine::Object::KeepAcrossScenes(this);
    engine::Log::SetConsoleEnabled(debugLogEnabled);
    if (createServices) {
        o.services = createServices(*this);
    } else {
        engine::Log::Error("ZeltorLib: the hub was given no services; start the app from the Boot scene");
    }
}

// A developer's key: which language the user has chosen.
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
    if (Windows != nullptr) Windows->TakeLoadingWidget(database);
}

void ZeltorLib::ShowLeaderboard(const Models::GeneralScore& generalScore, std::function<void()> ShowStartScene,
                                std::function<void()> ShowGameList) {
    if (zeltorLibLifeCycle) {
        zeltorLibLifeCycle->ShowLeaderboard(generalScore, std::move(ShowStartScene), std::move(ShowGameList));
    }
}

void ZeltorLib::ExitGame() {
    if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnExitGame({});
}

}  // namespace ZeltorKorvo
