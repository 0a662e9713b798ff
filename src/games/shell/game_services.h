#pragma once

#include <functional>
#include <memory>

namespace ZeltorKorvo {
class Persistence;
class User;
namespace UI {
struct UIDatabase;
}
namespace Web {
class AssignmentCompletionQueue;
class DeepLinkManager;
class MultimediaService;
class ResourceService;
class WebAPI;
class WebService;
}  // namespace Web
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Games {

// The app's services a game scene's components use, handed to them by the code that makes
// them. A member is null where the scene was made without the app (a scene opened on its
// own): the component then takes its offline path. `store` is there whenever the scene was
// made through a door (the app's store, else the run's stand-in over the same preferences).
struct GameServices {
    Web::WebService* service = nullptr;
    Web::ResourceService* resourceService = nullptr;
    Web::MultimediaService* multimediaService = nullptr;
    Web::AssignmentCompletionQueue* completions = nullptr;
    User* user = nullptr;
    Web::WebAPI* webAPI = nullptr;
    Web::DeepLinkManager* deepLink = nullptr;
    Persistence* store = nullptr;
    // The windows and popups of the scene on show; the app takes them on the scene's first
    // frame, so they are asked for when used.
    std::function<std::shared_ptr<UI::UIDatabase>()> sceneDatabase;

    bool IsGuest() const;
    bool IsOffline() const;
    std::shared_ptr<UI::UIDatabase> SceneDatabase() const;

    // The app's services once it is up; before that only the run's stand-in store.
    static GameServices FromHub();
};

}  // namespace ZeltorKorvo::Games
