#pragma once

class EventManager;
namespace ZeltorKorvo {
class AudioManager;
class Persistence;
class User;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Panels {
class CoCreationService;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}
namespace ZeltorKorvo::Web {
class AppSettings;
class ResourceService;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

// What the window UI's class-room popups, cards and rows use of the hub, handed to each of
// them by the builder that makes it (rows copied from a template carry the template's).
// The services are the first hub's, which live until the player shuts down; the window
// database is the scene's own, which lives as long as the scene's windows. Every member
// is empty where the components were made without the hub.
struct ClassroomWindowServices {
    ZeltorKorvo::Web::WebService* service = nullptr;
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    ZeltorKorvo::Web::ResourceService* resourceService = nullptr;
    ZeltorKorvo::User* user = nullptr;
    ::EventManager* events = nullptr;
    ZeltorKorvo::AudioManager* audioManager = nullptr;
    ZeltorKorvo::Panels::CoCreationService* coCreation = nullptr;
    // The store, which knows the language and the teacher's school.
    ZeltorKorvo::Persistence* store = nullptr;
    ZeltorKorvo::Web::AppSettings* appSettings = nullptr;
    // The windows and popups of the scene the components belong to.
    ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;

    // The hub's services with the scene's window database; empty while the hub is not up.
    static ClassroomWindowServices FromHub(ZeltorKorvo::UI::UIDatabase& sceneDatabase);
};
