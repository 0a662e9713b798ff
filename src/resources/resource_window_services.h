#pragma once

#include <memory>

#include "engine/core/ref.h"

class EventManager;
namespace Storage {
class LocalStorage;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
class WindowManager;
}  // namespace ZeltorKorvo::UI
namespace ZeltorKorvo::Web {
class AppSettings;
class AssignmentCompletionQueue;
class DeepLinkManager;
class ResourceService;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo {

class AudioManager;
class Persistence;
class PopupManager;
class User;
class ZeltorLib;

// What the window UI's home window hands to its search bar, its list and every card the
// list makes, and to the approval popups: the first hub's services, which live until the
// player shuts down, and the menu scene's UI database. A member is empty only where the
// window was built without the hub (then the scene's database is left out too, as the
// hub never takes it).
struct ResourceWindowServices {
    Web::WebService* service = nullptr;
    Web::ResourceService* resourceService = nullptr;
    ::EventManager* events = nullptr;
    // The hub's record of the signed-in user.
    User* user = nullptr;
    engine::Ref<Web::WebAPI> webAPI;
    engine::Ref<Storage::LocalStorage> localStorage;
    AudioManager* audioManager = nullptr;
    Web::DeepLinkManager* deepLink = nullptr;
    PopupManager* popups = nullptr;
    // The student's confirmed assignment completions, kept while the service is away.
    Web::AssignmentCompletionQueue* completions = nullptr;
    // The menus' window manager, through which the window and its cards open other windows.
    UI::WindowManager* windowManager = nullptr;
    // Opens the log-in and registration windows for the guest.
    engine::Ref<ZeltorLib> hub;
    // The run's store and the selected game: there also without the hub (a stand-in store).
    Persistence* store = nullptr;
    Web::AppSettings* appSettings = nullptr;
    // The scene's windows and popups, the ones the hub holds while the scene is current.
    std::shared_ptr<UI::UIDatabase> uiDatabase;

    // The hub's services, with `sceneDatabase` as the scene's database while the hub is up.
    static ResourceWindowServices FromHub(std::shared_ptr<UI::UIDatabase> sceneDatabase = {});
};

}  // namespace ZeltorKorvo
