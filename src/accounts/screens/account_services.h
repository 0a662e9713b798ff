#pragma once

#include <memory>

#include "engine/core/ref.h"

class App;
class Autologin;
class EventManager;
class IAuthenticationService;
class ILocalization;
class INetworkService;
class IPersistance;
class IUserService;
class ScreenManager;
namespace ZeltorKorvo {
class User;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvoGames::UI::Screens {

// What the accounts screens, the profile drawer and its widgets use, handed to each of
// them by the menu scene that builds them. The registry's entries are shared with it; the
// hub's services are the first hub's, which live until the player shuts down. A member
// is empty only where the menu was built without the hub or the registry.
struct AccountServices {
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<IAuthenticationService> authService;
    std::shared_ptr<ILocalization> localization;
    std::shared_ptr<INetworkService> networkService;
    std::shared_ptr<IUserService> userService;
    std::shared_ptr<Autologin> autologin;
    // The registry itself, whose session a logout ends.
    App* registry = nullptr;
    // The hub's record of the signed-in user.
    const ZeltorKorvo::User* user = nullptr;
    // The session service, which fetches the user's record again after a profile change.
    ZeltorKorvo::Web::WebService* service = nullptr;
    ::EventManager* events = nullptr;
    // Avatar addresses given below the service are resolved against its base address.
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI;
    // The menu's screen manager: the drawer's routes, and the object avatar downloads run on.
    engine::Ref<ScreenManager> screens;
};

}  // namespace ZeltorKorvoGames::UI::Screens
