#pragma once

#include <memory>

#include "engine/core/ref.h"

class IApprovalService;
class IAssignmentService;
class ILocalization;
class INetworkService;
class IPersistance;
class IResourceService;
class ScreenHistoryManager;
class ScreenManager;
namespace ZeltorKorvo {
class User;
}
namespace ZeltorKorvo::Web {
class AssignmentCompletionQueue;
}
namespace ZeltorKorvoGames::Core::Models {
class IResourcesService;
}

namespace ZeltorKorvoGames::UI::Screens {

// What the resource list, its cards, the detail overlay with its popups and the search
// bars use, handed to each of them by the menu scene that builds them. The registry's
// entries are shared with it; an empty member leaves that part out, as when the menu is
// built without the registry or the hub.
struct ResourceScreenServices {
    std::shared_ptr<ILocalization> localization;
    std::shared_ptr<IPersistance> persistance;
    // Asked whether the service answers; without one the screens count as online.
    std::shared_ptr<INetworkService> networkService;
    std::shared_ptr<IResourceService> resourceService;
    std::shared_ptr<ZeltorKorvoGames::Core::Models::IResourcesService> resourcesService;
    std::shared_ptr<IApprovalService> approvalService;
    std::shared_ptr<IAssignmentService> assignmentService;
    // Where the list keeps its query and opened resource for the way back from a game.
    std::shared_ptr<ScreenHistoryManager> screenHistoryManager;
    // The menu's screen manager, through which the detail opens the resource editor.
    engine::Ref<ScreenManager> screens;
    // The hub's record of the signed-in user: a guest without one has no session.
    const ZeltorKorvo::User* user = nullptr;
    // The hub's kept assignment completions, whose sends the list of assignments follows.
    ZeltorKorvo::Web::AssignmentCompletionQueue* completions = nullptr;
};

}  // namespace ZeltorKorvoGames::UI::Screens
