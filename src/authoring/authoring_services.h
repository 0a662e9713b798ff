#pragma once

namespace Storage {
class LocalStorage;
}
namespace ZeltorKorvo {
class AudioManager;
class Persistence;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

class CoCreationService;

// The hub services of the window UI's authoring windows (create game, create questions,
// graphics bank), read once by their builders and handed to each window, which hands on
// what its rows and picture views use. A member is empty only for a window made without
// the hub; that part then does nothing (or takes its offline path).
struct AuthoringServices {
    Web::WebService* webService = nullptr;
    // Whether the app is offline, and the requests the windows send themselves.
    Web::WebAPI* webAPI = nullptr;
    CoCreationService* coCreation = nullptr;
    // Holds the offline store of resources made while offline.
    Storage::LocalStorage* localStorage = nullptr;
    AudioManager* audioManager = nullptr;
    // The run's store: the language chosen.
    Persistence* store = nullptr;
    // The game the app is set to.
    const Web::AppSettings* appSettings = nullptr;

    // The hub's services; an empty struct while the hub is not up.
    static AuthoringServices FromHub();
};

}  // namespace ZeltorKorvo::Panels
