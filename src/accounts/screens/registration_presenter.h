#pragma once

#include <memory>
#include <string>

#include "src/accounts/string_validator.h"
#include "src/data/registration_data.h"

class IAuthenticationService;
class ILocalization;
struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

class IRegistrationScreenView;

// Opens a parent's or a teacher's account from the sign-up screen's fields.
class RegistrationPresenter {
public:
    explicit RegistrationPresenter(IRegistrationScreenView* view);

    // Copied from the screen, as typed, before each attempt.
    std::string firstname;
    std::string lastname;
    std::string username;
    std::string password;
    std::string email;
    // "base64" and the picture's PNG in Base64; empty without a picture.
    std::string base64Image;
    RegistrationRole userRole = RegistrationRole::Teacher;
    std::shared_ptr<IAuthenticationService> service;
    IRegistrationScreenView* view;
    ZeltorKorvo::StringValidator stringValidator;
    std::shared_ptr<ILocalization> localization;

    // The first empty field (in screen order) or a malformed e-mail is shown and nothing
    // is sent; otherwise the account is asked for.
    void OnRegister();
    void OnComplete();
    void OnError(const ErrorInfo& error);

private:
    std::string Text(const std::string& key) const;

    std::shared_ptr<RegistrationPresenter*> self_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
