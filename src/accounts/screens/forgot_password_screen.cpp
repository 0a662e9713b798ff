/*
 * Collects a user name and an e-mail address, lets the presenter check and send them, and shows
 * the outcome in the shared popup. Initialize has to run first, since it creates the presenter
 * that sending depends on.
 */
#include "src/accounts/screens/forgot_password_screen.h"

#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_analytics.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

// A repeated call replaces the presenter, so an answer still pending for the old one is ignored.
void ForgotPasswordScreen::Initialize() {
    ZeltorScreen::Initialize();
    if (auto* field = username.Get()) field->SetText("");
    if (auto* field = email.Get()) field->SetText("");
    presenter_ = std::make_unique<ForgotPasswordScreenPresenter>(this);
    presenter_->service = services_.authService;
}

void ForgotPasswordScreen::Open() {
    ZeltorScreen::Open();
    ZeltorAnalytics::Instance().ScreenVisit("forgot_password");
}

// Reads the fields at the moment of sending. A missing field becomes empty text, which the
// presenter answers with its empty-field error.
void ForgotPasswordScreen::OnSend() {
    if (!presenter_) return;
    presenter_->username = username ? username->text() : std::string();
    presenter_->email = email ? email->text() : std::string();
    presenter_->OnResetPassword();
}

// Leads to the login screen, whichever screen came before.
void ForgotPasswordScreen::OnBack() { AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::Login); }

void ForgotPasswordScreen::ShowErrorMessage(const std::string& v) {
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage(LocalizationManger::Localize("error"), v);
}

void ForgotPasswordScreen::ShowResetPasswordSuccessPopup() {
    if (auto* popup = SimplePopup::instance.Get()) {
        popup->PopupMessage(LocalizationManger::Localize("reset_mail_sent_title"),
                            LocalizationManger::Localize("reset_mail_sent"));
    }
}

}  // namespace ZeltorKorvoGames::UI::Screens
