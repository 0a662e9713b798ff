#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/core/app_settings.h"

class EventManager;
namespace engine::net {
class WebRequest;
}
namespace ZeltorKorvo::Models {
struct GeneralScore;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
class ResourceService;
class MultimediaService;
class DeepLinkManager;
class AssignmentCompletionQueue;
}  // namespace ZeltorKorvo::Web
namespace Storage {
class LocalStorage;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}  // namespace ZeltorKorvo::UI

namespace ZeltorKorvo::Panels {
class CoCreationService;
}  // namespace ZeltorKorvo::Panels

namespace ZeltorKorvo {

class AssetDatabase;
class AudioDatabase;
class AudioManager;
class HubWindows;
class Persistence;
class User;
class ZeltorLibLifeCycle;

// Written by HubServices while the first hub wakes, cleared when its player shuts down.
struct ZeltorLibSlots {
    class ZeltorLib* instance = nullptr;
    Web::WebService* service = nullptr;
    Web::ResourceService* resourceService = nullptr;
    Web::MultimediaService* multimediaService = nullptr;
    Web::AssignmentCompletionQueue* completions = nullptr;
    ZeltorKorvo::AssetDatabase* assetDatabase = nullptr;
    ZeltorKorvo::AudioDatabase* audioDatabase = nullptr;
    ZeltorKorvo::AudioManager* audioManager = nullptr;
    ::EventManager* events = nullptr;
    ZeltorKorvo::Persistence* persistence = nullptr;
    Panels::CoCreationService* coCreation = nullptr;
    ZeltorKorvo::User* user = nullptr;
    Web::WebAPI* webAPI = nullptr;
    Storage::LocalStorage* localStorage = nullptr;
    HubWindows* windows = nullptr;
    Web::DeepLinkManager* deepLink = nullptr;
};

// The static service hub of the window UI: one component on the first scene's hub
// object (with WebAPI and LocalStorage), kept across scene loads. When the first hub
// wakes, the services are made once (by `createServices`, which the Boot scene hands in)
// and published in its static members; they live until the player that made them shuts
// down, when every static member is cleared.
class ZeltorLib : public engine::Component {
public:
    // --- The hub's services, made once at the first hub's wake ---
    // Each accessor gives the service itself: once the hub is up (IsUp) none is missing.
    // Asking before the hub is up is a fault of the caller: it is logged and the player
    // stops. Windows and screens get what they use from the builders that make them; only
    // the app's own wiring and the builders ask the hub.
    static bool IsUp() { return up_; }
    static ZeltorLib& Instance();
    static Web::WebService& Service();
    static Web::ResourceService& ResourceService();
    static Web::MultimediaService& MultimediaService();
    // The confirmed assignment completions, kept until the service has them.
    static Web::AssignmentCompletionQueue& Completions();
    static ZeltorKorvo::AssetDatabase& AssetDatabase();
    static ZeltorKorvo::AudioDatabase& AudioDatabase();
    static ZeltorKorvo::AudioManager& AudioManager();
    static ::EventManager& Events();
    static Panels::CoCreationService& CoCreation();
    static ZeltorKorvo::User& User();
    static Web::WebAPI& WebAPI();
    static Storage::LocalStorage& localStorage();
    // The menus' windows, loading widget and popups as the hub drives them.
    static HubWindows& Windows();
    // Its session starts at the hub's start, once every object of the first scene has woken.
    static Web::DeepLinkManager& DeepLink();

    // --- Set in the scene ---
    // Makes and publishes the services at the first hub's wake; the result owns them.
    std::function<std::shared_ptr<void>(ZeltorLib&)> createServices;
    Web::AppSettings appSettings;
    engine::Ref<ZeltorLibLifeCycle> zeltorLibLifeCycle;
    bool debugLogEnabled = true;
    // The deployment's guest account, handed to the session service at wake (never logged).
    std::string guestUsername;
    std::string guestPassword;

    // --- The current scene's, replaced on every scene load ---
    std::shared_ptr<UI::UIDatabase> uiDatabase;

    ZeltorLib();
    ~ZeltorLib() override;

    // The one store of the run: the hub's once it is up. A game scene opened without the
    // hub shares one stand-in store for the player's run instead, made on first use and
    // dropped when the player shuts down.
    static ZeltorKorvo::Persistence& Store();
    static UI::UIDatabase* UIDatabase();
    static Web::AppSettings* AppSettings();

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnUIDatabaseReady(std::shared_ptr<UI::UIDatabase> database);
    static void GetLoadingWidgetFromUIDatabase(const UI::UIDatabase& database);
    // The end of every game: the leaderboard, and the completion popup for an assigned
    // resource with a positive score.
    void ShowLeaderboard(const Models::GeneralScore& generalScore, std::function<void()> ShowStartScene,
                         std::function<void()> ShowGameList);
    void ExitGame();
    void ShowGamelist();
    void ShowUserSettings();
    void OpenLoginWindow();
    void OpenRegistrationWindow();
    void Logout();
    // Forgets what the app kept of the user who signed out (the counts, the grade filter,
    // the screen UI's session), so that nothing of theirs reaches the next session.
    static void ForgetSession();
    // The web layer's handler for failed requests that came without an error callback.
    // `www` may be null.
    void DefaultError(engine::net::WebRequest* www);
    void DefaultError(const std::string* errorText);
    // The web layer's notice for requests that ended without a reply: every wait is taken
    // down and the no-connection popup offers to try them again.
    static void TellNoConnection();
    // The same notice for requests whose reply came but could not be read.
    static void TellUnreadableReply();
    // A completion that could not be sent was just kept: the next no-connection notice says so.
    static void NoteCompletionKept() { completionKept_ = true; }
    // The names of the services in the order the first hub created them.
    static const std::vector<std::string>& CreationOrder();
    // Notes that the service `name` was made (for CreationOrder); only during a wake.
    static void RecordCreation(const std::string& name);
    void InitWebGL(const std::function<void()>& callback) {
        if (callback) callback();
    }
    void EnableKeyboard(const std::string&) {}

    using Slots = ZeltorLibSlots;

private:
    friend class HubServices;
    struct Owned;
    static inline Slots slots_;
    static inline bool up_ = false;
    // The name of the first empty slot, or null when every service is there.
    static const char* MissingService();
    // The hub is up once every slot is filled; says so, or logs the one missing.
    static bool MarkUp();
    static void ResetStatics();
    static void RequestPermissions();
    void WireDeepLink();
    static inline Owned* owned_ = nullptr;
    // A completion that could not be sent was just kept: the next notice says so.
    static inline bool completionKept_ = false;
    // Releases every wait and shows the no-connection popup with the message of `key`:
    // Try again sends the kept requests once more, closing forgets them.
    static void OfferTryAgain(const char* key);
};

}  // namespace ZeltorKorvo
