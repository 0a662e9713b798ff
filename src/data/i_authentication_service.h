#pragma once

#include <functional>
#include <string>

struct ErrorInfo;
struct RegistrationData;

// Sign-in, registration, password reset and sign-out for the screen UI. Results arrive
// on a later frame through the callbacks; an empty callback is skipped.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;
    // "Teacher", "Parent" or "Student" (anything else, no user included).
    virtual std::string GetUserType() = 0;
    virtual void ResetPassword(const std::string& username, const std::string& email, std::function<void()> onSuccess,
                               std::function<void(const ErrorInfo&)> onFail) = 0;
    // On success every screen is reset after onComplete.
    virtual void Login(const std::string& username, const std::string& password, std::function<void()> onComplete,
                       std::function<void(const ErrorInfo&)> onFail) = 0;
    // Signs in the built-in guest account; the screens are not reset.
    virtual void GuestLogin(std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) = 0;
    // Registers and signs in; on success every screen is reset after onComplete.
    virtual void Registration(const RegistrationData& data, std::function<void()> onComplete,
                              std::function<void(const ErrorInfo&)> onFail) = 0;
    // Local only: forgets the user and the stored credentials.
    virtual void Logout() = 0;
    // With stored credentials and nobody signed in; otherwise neither callback runs.
    virtual void Autologin(std::function<void()> onComplete, std::function<void()> onFail) = 0;
};
