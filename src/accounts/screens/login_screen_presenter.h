#pragma once

#include <memory>
#include <string>

class IAuthenticationService;
class ILocalization;
class INetworkService;
class IPersistance;
struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

class ILoginScreenView;

// Signs a user in with the typed name and password and routes the user by role.
class LoginScreenPresenter {
public:
    explicit LoginScreenPresenter(ILoginScreenView* view);

    // Copied from the inputs before each attempt.
    std::string username;
    std::string password;
    std::shared_ptr<IAuthenticationService> authService;
    std::shared_ptr<ILocalization> localization;
    ILoginScreenView* view;
    std::shared_ptr<IPersistance> persistance;
    // Asked before a request is sent; without one the app counts as online.
    std::shared_ptr<INetworkService> network;

    // Missing name or password shows its message and sends nothing. Offline, the failure
    // is reported at once. Otherwise the button is disabled until the reply.
    void Login();
    void OnComplete();
    void SelectStudentNextScreen();
    void OnFail(const ErrorInfo& error);
    // No reply came in time (the web layer reports nothing for a lost connection): the
    // attempt is reported as failed and the button works again. Nothing when no
    // attempt is waiting.
    void OnNoReply();

    // An attempt was sent and neither answered nor given up yet.
    bool awaitingReply() const { return awaitingReply_; }

private:
    std::string Text(const std::string& key) const;

    bool awaitingReply_ = false;
    std::shared_ptr<LoginScreenPresenter*> self_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
