#pragma once

#include <functional>
#include <memory>

namespace ZeltorKorvo {
class AudioManager;
class Persistence;
class User;
class ZeltorLibLifeCycle;
namespace UI {
struct UIDatabase;
}
namespace Web {
class AppSettings;
class WebAPI;
}  // namespace Web
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::UI {

// What the window UI's game picker and its badges use of the app, handed to them by the
// builder. Null where the picker was made without the app: nothing is launched, stored,
// sent or played, and the close button stays hidden.
struct GameSelectionWindowServices {
    Persistence* store = nullptr;
    Web::WebAPI* webAPI = nullptr;
    User* user = nullptr;
    AudioManager* audioManager = nullptr;
    Web::AppSettings* appSettings = nullptr;
    // The life cycle that launches the chosen game; asked when a game is launched.
    std::function<ZeltorLibLifeCycle*()> lifeCycle;
    // The menu scene's windows as the app has them (the game list to close to).
    std::function<UIDatabase*()> sceneDatabase;

    // The app's services, or none before the app is up.
    static GameSelectionWindowServices FromHub();
};

}  // namespace ZeltorKorvo::UI
