/*
 * Checks the edited profile, merges it into the stored user and sends the whole record to the user
 * service. The local store is written only after the service reports success, so a failed request
 * leaves it as it was.
 */
#include "src/accounts/screens/edit_user_profile_presenter.h"

#include "src/accounts/screens/i_edit_user_profile_view.h"
#include "src/core/localization_manger.h"
#include "src/core/localize_or.h"
#include "src/data/error_info.h"
#include "src/data/i_persistance.h"
#include "src/data/i_user_service.h"
#include "src/web/web_service.h"

namespace ZeltorKorvoGames::UI::Screens {

// The presenter is the sole lasting owner of this handle to itself. Callbacks keep weak copies,
// which expire when the presenter is destroyed.
EditUserProfilePresenter::EditUserProfilePresenter(IEditUserProfileView* v)
    : view(v), self_(std::make_shared<EditUserProfilePresenter*>(this)) {}

// Runs the checks first but shows only the first failure, in the order first name, last name,
// e-mail; nothing is sent then.
void EditUserProfilePresenter::OnUpdate() {
    if (view == nullptr) return;
    const bool firstOk = firstNameValidator.ValidateName(firstName);
    const bool lastOk = lastNameValidator.ValidateName(lastName);
    const bool emailOk = emailValidator.ValidateEmail(email);
    // Starts from the stored record, so what the form does not edit keeps its stored value and
    // edits from a failed attempt are dropped.
    if (persistance) user = persistance->GetUser();
    const bool student = user.userType == ::Core::UserType::Student;
    if (!firstOk) return view->ShowErrorMessage(LocalizeOr("profile_first_name_invalid", "first name is invalid"));
    if (!lastOk) return view->ShowErrorMessage(LocalizeOr("profile_last_name_invalid", "last name is invalid"));
    if (!emailOk && !student) return view->ShowErrorMessage(LocalizeOr("profile_email_invalid", "email is invalid"));
    user.name = firstName;
    user.lastName = lastName;
    // A student's address is not shown and stays as stored.
    if (!student) user.email = email;
    if (!avatar.empty()) user.base64_avatar = avatar;
    // Has to follow the line above, so that a student's record goes out without a new picture even
    // if one was set.
    if (student) user.base64_avatar.clear();
    if (!userService) return;
    std::weak_ptr<EditUserProfilePresenter*> weak = self_;
    userService->UpdateUserInfo(
        user,
        [weak] {
            if (auto self = weak.lock()) (*self)->OnComplete();
        },
        [weak](const ErrorInfo& error) {
            if (auto self = weak.lock()) (*self)->OnFailed(error);
        });
}

void EditUserProfilePresenter::OnComplete() {
    if (view != nullptr) view->ShowMessage(LocalizeOr("profile_info_updated", "Info updated succesfully"));
    if (persistance) persistance->SetCurrentSpriteAvatar(nullptr);
    if (sessionService != nullptr) sessionService->GetUserData({});
    if (persistance) persistance->SetUser(user);
}

// The cause is not shown; each failure gives the same text.
void EditUserProfilePresenter::OnFailed(const ErrorInfo&) {
    if (view != nullptr) view->ShowErrorMessage(LocalizeOr("profile_info_not_updated", "Info Cant be Updated"));
}

}  // namespace ZeltorKorvoGames::UI::Screens
