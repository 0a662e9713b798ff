#pragma once

namespace ZeltorKorvo {
class AssetDatabase;
class AudioDatabase;
class AudioManager;
class Persistence;
class User;
class ZeltorLib;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::UI {

// The hub's services that the window UI's windows, popups, panels and widgets use, handed
// to each of them by the builder that makes it. They are the first hub's and live until
// the player shuts down. Every member is empty when the component was made without the hub.
struct WindowUIServices {
    // The hub itself, for what it does as a whole: log out, open the login or sign-up road.
    ZeltorLib* hub = nullptr;
    Web::WebService* service = nullptr;
    Web::WebAPI* webAPI = nullptr;
    User* user = nullptr;
    Persistence* store = nullptr;
    AssetDatabase* assetDatabase = nullptr;
    AudioManager* audioManager = nullptr;
    AudioDatabase* audioDatabase = nullptr;
    // The selected game (the hub's own settings, changed in place when another is chosen).
    Web::AppSettings* appSettings = nullptr;

    // The hub's services once it is up, else an empty struct.
    static WindowUIServices FromHub();
};

}  // namespace ZeltorKorvo::UI
