#pragma once

#include <memory>

#include "engine/core/ref.h"

class App;
class IApprovalService;
class IAudioService;
class ILocalization;
class IManageClassesService;
class INetworkService;
class IPersistance;
class IResourceService;
class IStudentService;
class ScreenHistoryManager;
class ScreenManager;
namespace ZeltorKorvo {
class Persistence;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web
namespace ZeltorKorvoGames::Core::Models {
class IGetAssignmentService;
class IResourcesService;
}  // namespace ZeltorKorvoGames::Core::Models

namespace ZeltorKorvoGames::UI::Screens {

// What the class-room screens, their presenters and popups use, handed to each of them by
// the menu scene that builds them. The registry's entries are shared with it; the hub's
// services are the first hub's, which live until the player shuts down. A member is
// empty only where the menu was built without the hub or the registry.
struct ClassroomServices {
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<ILocalization> localization;
    // Asked whether the service answers; without one the screens count as online.
    std::shared_ptr<INetworkService> networkService;
    std::shared_ptr<IManageClassesService> classroomService;
    std::shared_ptr<IStudentService> studentService;
    std::shared_ptr<IResourceService> resourceService;
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IResourcesService> resourcesService;
    std::shared_ptr<IApprovalService> approvalService;
    // What the assigned list shows the students' work of: sparks or resources.
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IGetAssignmentService> sparkDownloader;
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IGetAssignmentService> resourceDownloader;
    // Plays the sounds of the service that the screens offer.
    std::shared_ptr<IAudioService> audioService;
    // Where the screens keep what they showed for the way back from a game.
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
    // The registry itself, whose session a logout ends.
    App* registry = nullptr;
    // The menu's screen manager.
    engine::Ref<ScreenManager> screens;
    // The hub's session service (resource assignments) and its API (sparks, reviews).
    ZeltorKorvo::Web::WebService* service = nullptr;
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI;
    // The hub's store, which knows the teacher's school.
    ZeltorKorvo::Persistence* store = nullptr;
};

}  // namespace ZeltorKorvoGames::UI::Screens
