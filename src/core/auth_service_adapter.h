#pragma once

#include <functional>
#include <string>

#include "src/data/i_authentication_service.h"
#include "src/data/registration_data.h"

namespace ZeltorKorvo::Models {
struct RegistrationData;
}
namespace ZeltorKorvo {
class User;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web
class App;

// The screen UI's sign-in, sign-up, password reset and sign-out over the hub's session
// service. It keeps no state: tokens and the profile stay with the session service.
class AuthServiceAdapter : public IAuthenticationService {
public:
    // The hub's session service, web client and user; each may be null (a registry built
    // without the hub: nothing is then asked and every user counts as a student).
    // `registry` is the registry that owns the adapter: an automatic sign-in refreshes its
    // grades. `resetAllScreens` resets every screen of the scene's screen manager; the
    // builder binds it, empty when the scene has none.
    AuthServiceAdapter(ZeltorKorvo::Web::WebService* service, ZeltorKorvo::Web::WebAPI* api, const ZeltorKorvo::User* signedIn,
                       App* owner, std::function<void()> resetAllScreens)
        : webService(service), webAPI(api), user(signedIn), registry(owner),
          resetAllScreens_(std::move(resetAllScreens)) {}

    std::string GetUserType() override;
    void ResetPassword(const std::string& username, const std::string& email, std::function<void()> onSuccess,
                       std::function<void(const ErrorInfo&)> onFail) override;
    void Login(const std::string& username, const std::string& password, std::function<void()> onComplete,
               std::function<void(const ErrorInfo&)> onFail) override;
    void GuestLogin(std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) override;
    void Registration(const RegistrationData& data, std::function<void()> onComplete,
                      std::function<void(const ErrorInfo&)> onFail) override;
    void Logout() override;
    void Autologin(std::function<void()> onComplete, std::function<void()> onFail) override;

    // The session service's sign-up record: group 3 for teachers, 4 for parents, else 0.
    static ZeltorKorvo::Models::RegistrationData ToServiceRecord(const RegistrationData& data);
    // What a refused sign-in reports: a "403 Forbidden" keeps the reply text; otherwise
    // the reply's error_description ("" when the reply is no such JSON).
    static ErrorInfo LoginFailure(const std::string& error, const std::string& replyText);
    // What a refused sign-up reports: the reply's "message" as the error, else the
    // request's error text.
    static ErrorInfo RegistrationFailure(const std::string& error, const std::string& replyText);

    ZeltorKorvo::Web::WebService* webService;
    ZeltorKorvo::Web::WebAPI* webAPI;
    const ZeltorKorvo::User* user;
    App* registry;

private:
    void ResetScreens();

    std::function<void()> resetAllScreens_;
};
