/*
 * Validates the sign-up fields, sends them to the authentication service as one registration and
 * reports the result on the view. OnRegister stops at the first problem, so the user sees one
 * message at a time. The reply comes back through OnComplete, which moves on to the dashboard, or
 * OnError, which maps the service's text to a localized message.
 */
#include "src/accounts/screens/registration_presenter.h"

#include <utility>

#include "engine/core/log.h"
#include "src/accounts/screens/i_registration_screen_view.h"
#include "src/core/i_localization.h"
#include "src/data/error_info.h"
#include "src/data/i_authentication_service.h"

namespace ZeltorKorvoGames::UI::Screens {

// The callbacks hold self_ weakly; it goes away with the presenter, and a reply arriving after
// that is dropped.
RegistrationPresenter::RegistrationPresenter(IRegistrationScreenView* v)
    : view(v), self_(std::make_shared<RegistrationPresenter*>(this)) {}

std::string RegistrationPresenter::Text(const std::string& key) const {
    return localization ? localization->GetText(key) : key;
}

void RegistrationPresenter::OnRegister() {
    if (view == nullptr) return;
    // The table's order decides which message wins: with the last name and the e-mail both empty,
    // only last_name_empty is shown.
    const std::pair<const std::string*, const char*> required[] = {
        {&firstname, "first_name_empty"}, {&lastname, "last_name_empty"}, {&username, "username_empty"},
        {&password, "password_empty"},    {&email, "email_empty"},
    };
    for (const auto& [value, key] : required) {
        if (value->empty()) return view->ShowError(Text(key));
    }
    // Runs after the empty check, so a blank e-mail gets its own message and not the format one.
    if (!stringValidator.ValidateEmail(email)) return view->ShowError(Text("email_format_incorrect"));
    if (!service) return;
    RegistrationData data;
    data.firstname = firstname;
    data.lastname = lastname;
    data.username = username;
    data.password = password;
    data.email = email;
    data.base64Image = base64Image;
    data.userRole = userRole;
    std::weak_ptr<RegistrationPresenter*> weak = self_;
    service->Registration(
        data,
        [weak] {
            if (auto self = weak.lock()) (*self)->OnComplete();
        },
        [weak](const ErrorInfo& error) {
            if (auto self = weak.lock()) (*self)->OnError(error);
        });
}

void RegistrationPresenter::OnComplete() {
    if (view == nullptr) return;
    view->ShowMessage(Text("user_was_created"));
    view->GoToDashboard();
}

void RegistrationPresenter::OnError(const ErrorInfo& error) {
    engine::Log::Warning("Received error: " + error.error);
    if (view == nullptr) return;
    // The comparison is exact, so any other wording from the service falls back to the general
    // message.
    view->ShowError(Text(error.error == "The field username already exists" ? "username_already_exist"
                                                                             : "an_error_occurred"));
}

}  // namespace ZeltorKorvoGames::UI::Screens
