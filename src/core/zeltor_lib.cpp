/*
 * Guards the hub's static slots and runs its life from first wake to shutdown. The first hub to
 * wake publishes itself, stays across scene loads and holds what createServices returns; a hub
 * waking while that one lives destroys its own object. Most accessors hand out references and stop
 * the process on an empty slot, while Store(), UIDatabase() and AppSettings() also answer without
 * a hub. Start() wires the deep links only once the hub is marked up. ResetStatics() runs at the
 * end of the run and empties everything for the next one.
 */
#include "src/core/zeltor_lib.h"

#include <cstdlib>
#include <string>
#include <utility>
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
    // A void pointer still runs the deleter it was made with, so dropping it destroys the services
    // without naming their type here.
    std::shared_ptr<void> services;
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

// Lets the accessors return references, so callers need no null test. It checks the slot and not
// up_, so a service already published can be used while later ones are still being made. An empty
// `service` slot logs "the web service was asked for before the hub was up" and aborts.
template <class T>
T& Door(T* slot, const char* name) {
    if (slot == nullptr) {
        engine::Log::Error(std::string("ZeltorLib: ") + name + " was asked for before the hub was up");
        std::abort();
    }
    return *slot;
}

}  // namespace

ZeltorLib& ZeltorLib::Instance() { return Door(slots_.instance, "the hub"); }
Web::WebService& ZeltorLib::Service() { return Door(slots_.service, "the web service"); }
Web::ResourceService& ZeltorLib::ResourceService() { return Door(slots_.resourceService, "the resource service"); }
Web::MultimediaService& ZeltorLib::MultimediaService() {
    return Door(slots_.multimediaService, "the multimedia service");
}
Web::AssignmentCompletionQueue& ZeltorLib::Completions() { return Door(slots_.completions, "the completions"); }
AssetDatabase& ZeltorLib::AssetDatabase() { return Door(slots_.assetDatabase, "the asset database"); }
AudioDatabase& ZeltorLib::AudioDatabase() { return Door(slots_.audioDatabase, "the audio database"); }
AudioManager& ZeltorLib::AudioManager() { return Door(slots_.audioManager, "the audio manager"); }
::EventManager& ZeltorLib::Events() { return Door(slots_.events, "the event manager"); }
Panels::CoCreationService& ZeltorLib::CoCreation() { return Door(slots_.coCreation, "the co-creation service"); }
User& ZeltorLib::User() { return Door(slots_.user, "the user"); }
Web::WebAPI& ZeltorLib::WebAPI() { return Door(slots_.webAPI, "the web client"); }
Storage::LocalStorage& ZeltorLib::localStorage() { return Door(slots_.localStorage, "the local storage"); }
HubWindows& ZeltorLib::Windows() { return Door(slots_.windows, "the windows"); }
Web::DeepLinkManager& ZeltorLib::DeepLink() { return Door(slots_.deepLink, "the deep link manager"); }

const char* ZeltorLib::MissingService() {
    const Slots& s = slots_;
    // The order decides which gap is reported: with both Service and User empty, "Service" is
    // returned. A slot added to ZeltorLibSlots needs a row here too, or MarkUp() would succeed
    // while it is empty.
    const std::pair<const void*, const char*> all[] = {
        {s.instance, "Instance"},       {s.service, "Service"},
        {s.resourceService, "ResourceService"},
        {s.multimediaService, "MultimediaService"},
        {s.completions, "Completions"}, {s.assetDatabase, "AssetDatabase"},
        {s.audioDatabase, "AudioDatabase"},
        {s.audioManager, "AudioManager"},
        {s.events, "Events"},           {s.persistence, "Persistence"},
        {s.coCreation, "CoCreation"},   {s.user, "User"},
        {s.webAPI, "WebAPI"},           {s.localStorage, "LocalStorage"},
        {s.windows, "Windows"},         {s.deepLink, "DeepLink"},
    };
    for (const auto& [slot, name] : all) {
        if (slot == nullptr) return name;
    }
    return nullptr;
}

bool ZeltorLib::MarkUp() {
    if (const char* missing = MissingService()) {
        engine::Log::Error(std::string("ZeltorLib: the hub's services are incomplete (no ") + missing +
                           "); the menus cannot run");
        return false;
    }
    up_ = true;
    return true;
}

Persistence& ZeltorLib::Store() {
    if (slots_.persistence != nullptr) return *slots_.persistence;
    auto& standIn = StandInStore();
    if (!standIn) {
        standIn = std::make_unique<ZeltorKorvo::Persistence>();
        // Queued only when a store is made. The reset leaves the pointer null, so a later run
        // makes its own store and queues again.
        engine::RunHooks::AtEnd([] { StandInStore().reset(); });
    }
    return *standIn;
}

UI::UIDatabase* ZeltorLib::UIDatabase() {
    return slots_.instance != nullptr ? slots_.instance->uiDatabase.get() : nullptr;
}
Web::AppSettings* ZeltorLib::AppSettings() {
    return slots_.instance != nullptr ? &slots_.instance->appSettings : nullptr;
}

void ZeltorLib::ResetStatics() {
    up_ = false;
    // The services go first, while the slots and owned_ still stand but up_ is already false, so
    // code run by their destruction that tests IsUp() holds back.
    if (owned_ != nullptr) owned_->services.reset();
    delete owned_;
    owned_ = nullptr;
    completionKept_ = false;
    slots_ = Slots{};
}

void ZeltorLib::Start() {
    // Only the published hub wires the links, and only with up_ set, since the accessors used
    // below stop the process on an empty slot.
    if (!up_ || slots_.instance != this) return;
    WireDeepLink();
}

void ZeltorLib::WireDeepLink() {
    Web::DeepLinkManager& links = DeepLink();
    links.showLoadingWidget = [] { Windows().ShowLoading("", false); };
    links.hideLoadingWidget = [] { Windows().HideLoading(); };
    links.openGameListWindow = [] { Instance().ShowGamelist(); };
    links.localize = [](const std::string& key) { return LocalizationManger::Localize(key); };
    links.showNotification = [](const std::string& text) { Windows().ShowNotificationMessage(text); };
    // The session starts once the signed-in user's record is in.
    Service().startDeepLinkSession = [] { DeepLink().StartSession(); };
}

void ZeltorLib::Awake() {
    RequestPermissions();
    // When the earlier hub is gone, `live` tests false and this hub takes its place, reusing Owned
    // and the shutdown hook already queued.
    if (owned_ != nullptr && owned_->live) {
        if (owned_->live.Get() != this) engine::Object::Destroy(gameObject());
        return;
    }
    if (owned_ == nullptr) {
        owned_ = new Owned();
        engine::RunHooks::AtEnd([] { ResetStatics(); });
    }
    Owned& o = *owned_;
    // Set before createServices runs, so that the services can reach Instance() and
    // RecordCreation() has a list to write to while they are made.
    o.live = this;
    slots_.instance = this;
    engine::Object::KeepAcrossScenes(this);
    engine::Log::SetConsoleEnabled(debugLogEnabled);
    if (!createServices) {
        engine::Log::Error("ZeltorLib: the hub was given no services; start the app from the Boot scene");
        return;
    }
    o.services = createServices(*this);
}

// A developer's key: which language the user has chosen.
void ZeltorLib::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Keypad1) && up_) {
        engine::Log::Info("This is the language you currently are " + Store().Language());
    }
}

void ZeltorLib::OnUIDatabaseReady(std::shared_ptr<UI::UIDatabase> database) {
    // Stored before the life cycle is told, so that code run by OnSceneLoaded already finds the
    // new scene's database on this hub.
    uiDatabase = database;
    if (zeltorLibLifeCycle) zeltorLibLifeCycle->OnSceneLoaded(database);
}

void ZeltorLib::GetLoadingWidgetFromUIDatabase(const UI::UIDatabase& database) {
    if (up_) Windows().TakeLoadingWidget(database);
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
