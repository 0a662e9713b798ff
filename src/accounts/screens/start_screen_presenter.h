#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/accounts/screens/start_routing.h"

class Autologin;
class IAutologinView;
class IAuthenticationService;
class INetworkService;
class IPersistance;

namespace ZeltorKorvoGames::UI::Screens {

class IStartScreenView;

// The start screen's logic: the three ways on, and the resume of the stored session with
// the routing of the resumed user.
class StartScreenPresenter {
public:
    explicit StartScreenPresenter(IStartScreenView* view);

    IStartScreenView* view;
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<IAuthenticationService> service;
    // Offline, a resumed teacher gets the Kartlane list instead of the dashboard; without
    // a network service the app counts as online.
    std::shared_ptr<INetworkService> network;
    // Set once a resume failed; no further resume is asked for while the screen lives.
    bool failedAutologin = false;
    // The registry's session router. A resumed session is stored with the user's role and
    // routed by it, through `routerView`; without either the presenter routes by itself.
    std::shared_ptr<Autologin> autologin;
    IAutologinView* routerView = nullptr;
    // Runs when the service refused the stored session (the resume failed).
    std::function<void()> onResumeRefused;

    // Asks once for a resume of the stored session, unless one failed already.
    void Initialize();
    void OnLogin();
    void OnCreateAccount();
    // Signs in the built-in guest account, so that the guest's lists and games come from
    // the service, then the game picker with a guest's session. Offline, or when the
    // service refuses, the picker comes at once with nobody signed in (the device's games).
    void OnLoginAsGuest();
    // Routes the resumed user.
    void OnAutoLogin();
    // The first screen of a signed-in user of `userType` ("Teacher", "Parent", "Student").
    void RouteAs(const std::string& userType);

    // The session role stored for a user type: "teacher", "parent", "student".
    static std::string SessionRole(const std::string& userType);

    // Shows the route on the view (nothing for None).
    static void Show(IStartScreenView& view, const StartRouting::Route& route);

private:
    void ShowGuestGames();

    bool guestSigningIn_ = false;
    // Replies that arrive after the presenter is gone are dropped.
    std::shared_ptr<StartScreenPresenter*> self_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
