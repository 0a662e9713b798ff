#pragma once

#include <memory>
#include <string>

#include "src/accounts/string_validator.h"
#include "src/data/screen_user.h"

class IPersistance;
namespace ZeltorKorvo::Web {
class WebService;
}
class IUserService;
struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

class IEditUserProfileView;

// Checks and sends the edited first name, last name, e-mail and picture of the user.
class EditUserProfilePresenter {
public:
    explicit EditUserProfilePresenter(IEditUserProfileView* view);

    IEditUserProfileView* view;
    std::shared_ptr<IUserService> userService;
    std::shared_ptr<IPersistance> persistance;
    // Fetches the user's record again after a change is saved; none: nothing is fetched.
    ZeltorKorvo::Web::WebService* sessionService = nullptr;
    std::string firstName;
    std::string lastName;
    std::string username;
    std::string email;
    // "base64" and the picked picture's PNG in Base64; empty for no new picture.
    std::string avatar;
    ZeltorKorvo::StringValidator firstNameValidator;
    ZeltorKorvo::StringValidator lastNameValidator;
    ZeltorKorvo::StringValidator usernameValidator;
    ZeltorKorvo::StringValidator emailValidator;
    ::Core::User user;

    // Names must be names and, but for students, the e-mail an address; the user name
    // is neither judged nor sent.
    void OnUpdate();
    void OnComplete();
    void OnFailed(const ErrorInfo& error);

private:
    std::shared_ptr<EditUserProfilePresenter*> self_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
