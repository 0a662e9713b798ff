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

// The static service hub of the window UI: one component on the first scene's hub
// object (with WebAPI and LocalStorage), kept across scene loads. When the first hub
// wakes, the services are made once (by `createServices`, which the Boot scene hands in)
// and published in its static members; they live until the player that made them shuts
// down, when every static member is cleared.
class ZeltorLib : public engine::Component {
public:
    // --- Static services (set once, at the first hub's wake) ---
    static inline ZeltorLib* Instance = nullptr;
    static inline Web::WebService* Service = nullptr;
    static inline Web::ResourceService* ResourceService = nullptr;
    static inline Web::MultimediaService* MultimediaService = nullptr;
    // The confirmed assignment completions, kept until the service has them.
    static inline Web::AssignmentCompletionQueue* Completions = nullptr;
    static inline ZeltorKorvo::AssetDatabase* AssetDatabase = nullptr;
    static inline ZeltorKorvo::AudioDatabase* AudioDatabase = nullptr;
    static inline ZeltorKorvo::AudioManager* AudioManager = nullptr;
    static inline ::EventManager* Events = nullptr;
    static inline ZeltorKorvo::Persistence* Persistence = nullptr;
    static inline Panels::CoCreationService* CoCreation = nullptr;
    static inline ZeltorKorvo::User* User = nullptr;
    static inline Web::WebAPI* WebAPI = nullptr;
    static inline Storage::LocalStorage* localStorage = nullptr;
    // The menus' windows, loading widget and popups as the hub drives them.
    static inline HubWindows* Windows = nullptr;
    // Made at the hub's start, once every object of the first scene has woken.
    static inline Web::DeepLinkManager* DeepLink = nullptr;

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

    // The one store of the run: the hub's once it is up (never null then). A game scene
    // opened without the hub shares one stand-in store for the player's run instead, made
    // on first use and dropped when the player shuts down.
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

private:
    struct Owned;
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
