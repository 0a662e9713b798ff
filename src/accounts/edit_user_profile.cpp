/*
 * Lets the signed-in user edit profile data through a presenter that is made anew at each
 * enabling. UpdatePageInfo fills the presenter from the App registry, ShowUserInfo copies its user
 * into the fields, and OnUpdate carries the field texts back to it. The presenter answers through
 * the two message methods, which show popups.
 */
#include "src/accounts/edit_user_profile.h"

#include "engine/core/game_object.h"
#include "src/core/app.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

// The order matters: ShowUserInfo reads presenter_ without a null check, and UpdatePageInfo is
// what creates it.
void EditUserProfile::OnEnable() {
    UpdatePageInfo();
    ShowUserInfo();
    ZeltorAnalytics::Instance().ScreenVisit("edit_user_profile");
}

// Without an App registry the presenter still exists, but has no services and keeps its default
// user.
void EditUserProfile::UpdatePageInfo() {
    presenter_ = std::make_unique<EditUserProfilePresenter>(this);
    if (App::reference == nullptr) return;
    presenter_->persistance = App::reference->persistance;
    presenter_->userService = App::reference->userService;
    if (presenter_->persistance) presenter_->user = presenter_->persistance->GetUser();
    // A missing network service counts as online, so only a service that reports being offline
    // disables the update button.
    const bool online = !App::reference->networkService || App::reference->networkService->IsOnline();
    if (auto* button = updateButton.Get()) button->SetInteractable(online);
    if (!online) {
        if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage("no internet", "Info Cant be Updated");
    }
}

void EditUserProfile::ShowUserInfo() {
    const ::Core::User& user = presenter_->user;
    if (auto* field = firstNameField.Get()) field->SetText(user.name);
    if (auto* field = LastNameField.Get()) field->SetText(user.lastName);
    if (auto* field = usernameField.Get()) field->SetText(user.username);
    if (auto* field = emailField.Get()) {
        field->SetText(user.email);
        // A student's e-mail field is hidden but still filled, as OnUpdate copies its text to the
        // presenter regardless.
        field->gameObject()->SetActive(user.userType != ::Core::UserType::Student);
    }
}

void EditUserProfile::ResetScreen() {
    ZeltorScreen::ResetScreen();
    for (auto* field : {firstNameField.Get(), LastNameField.Get(), usernameField.Get(), emailField.Get()}) {
        if (field != nullptr) field->SetText("");
    }
}

// The texts are copied before the presenter's own update, so it works on what the fields hold now;
// an unset field counts as empty.
void EditUserProfile::OnUpdate() {
    if (!presenter_) return;
    presenter_->firstName = firstNameField ? firstNameField->text() : std::string();
    presenter_->lastName = LastNameField ? LastNameField->text() : std::string();
    presenter_->username = usernameField ? usernameField->text() : std::string();
    presenter_->email = emailField ? emailField->text() : std::string();
    // No picture can be picked on this screen yet.
    presenter_->avatar.clear();
    presenter_->OnUpdate();
}

void EditUserProfile::OnBack() {
    if (App::reference != nullptr) {
        if (ScreenManager* manager = App::reference->screenManager.Get()) manager->Back();
    }
}

void EditUserProfile::ShowMessage(const std::string& v) {
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage("", v);
}

void EditUserProfile::ShowErrorMessage(const std::string& v) {
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage("Error", v);
}

}  // namespace ZeltorKorvoGames::UI::Screens
