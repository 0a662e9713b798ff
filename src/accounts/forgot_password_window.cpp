/*
 * Sends a password-reset request with the user's name and e-mail, at most twice. OnSend tries the
 * texts as typed; if that fails, OnSendLower tries them in lower case, and only the second failure
 * reaches the user as an error. Either success ends in Sent, which notifies the user and leads
 * back to the login window. The buttons themselves only raise the window's signals, so OnSend and
 * OnBack run through whoever listens to those.
 */
#include "src/accounts/forgot_password_window.h"

#include "engine/core/log.h"
#include "engine/text/text_case.h"
#include "src/core/localization_manger.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Panels {

namespace {

// Takes the database as an argument instead of using the window, so a callback can still call it
// once the window is gone. Without a database or a window manager the current window stays.
void ChangeToLogin(const std::shared_ptr<UI::UIDatabase>& db) {
    if (db && ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(db->Login.Get());
}

}  // namespace

void ForgotPasswordWindow::Initialize() {
    Window::Initialize();
    // Enter sends, as the send button does, and the answer shows alike.
    if (!defaultButton) defaultButton = submitButton;
}

void ForgotPasswordWindow::AddEventListeners() {
    if (backButton) backButton->onClick.AddListener([this] { BackButtonClick.Invoke(); });
    if (submitButton) submitButton->onClick.AddListener([this] { SubmitButtonClick.Invoke(); });
}

// Clears the text on leaving, so that an old error does not greet the next visit.
void ForgotPasswordWindow::OnDisable() { HideMessage(); }

void ForgotPasswordWindow::OnBack() {
    ChangeToLogin(uiDatabase);
    ClearFields();
}

void ForgotPasswordWindow::OnSend() {
    const std::string mail = email ? email->text() : std::string();
    const std::string user = username ? username->text() : std::string();
    if (mail.empty() || user.empty()) {
        ShowErrorMessage(LocalizationManger::Localize("forgot_password_no_credentials"));
        return;
    }
    if (webAPI == nullptr) {
        ShowErrorMessage(LocalizationManger::Localize("error_occured"));
        return;
    }
    // The reply comes later, perhaps after the window is destroyed, so the callbacks test a Ref
    // before calling into it.
    engine::Ref<ForgotPasswordWindow> self(this);
    webAPI->ForgotPassword(
        user, mail,
        [self] {
            if (self) self->OnForgotPasswordComplete();
        },
        [self](engine::net::WebRequest& www) {
            if (self) self->OnForgotPasswordFail(www);
        });
}

// Does not check for empty fields, since OnSend has done so before the first request. The fields
// are read again here: a name typed as "AnnLee" now goes out as "annlee".
void ForgotPasswordWindow::OnSendLower() {
    const std::string mail = engine::text::TextCase::ToLower(email ? email->text() : std::string());
    const std::string user = engine::text::TextCase::ToLower(username ? username->text() : std::string());
    if (webAPI == nullptr) return;
    engine::Ref<ForgotPasswordWindow> self(this);
    webAPI->ForgotPassword(
        user, mail,
        [self] {
            if (self) self->OnForgotPasswordLowerComplete();
        },
        [self](engine::net::WebRequest& www) {
            if (self) self->OnForgotPasswordLowerFail(www);
        });
}

void ForgotPasswordWindow::Sent() {
    // The callback holds its own copy of the database pointer, not the window.
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("forgot_password_sent"),
                                                                              [db = uiDatabase] { ChangeToLogin(db); });
    ClearFields();
}

void ForgotPasswordWindow::OnForgotPasswordComplete() { Sent(); }
void ForgotPasswordWindow::OnForgotPasswordLowerComplete() { Sent(); }
// Every kind of failure leads to the retry, whatever the reply says.
void ForgotPasswordWindow::OnForgotPasswordFail(engine::net::WebRequest&) { OnSendLower(); }

void ForgotPasswordWindow::OnForgotPasswordLowerFail(engine::net::WebRequest& www) {
    // The unknown account is told by this exact wording in the reply's body; any other text gets
    // the general error and a log entry.
    if (www.Text().find("Username with Email does not exist") != std::string::npos) {
        ShowErrorMessage(LocalizationManger::Localize("forgot_password_not_found"));
    } else {
        engine::Log::Info("Password reset refused: " + www.Error());
        ShowErrorMessage(LocalizationManger::Localize("error_occured"));
    }
}

void ForgotPasswordWindow::ShowErrorMessage(const std::string& message) {
    if (!errorMessage) return;
    errorMessage->SetColor(engine::Color(0.7f, 0.05f, 0.05f, 1.0f));
    errorMessage->SetText(message);
    // Restarts the countdown: an error at 0 s followed by another at 3 s is cleared at 8 s, not at
    // 5 s.
    CancelInvoke(&ForgotPasswordWindow::HideMessage);
    Invoke(&ForgotPasswordWindow::HideMessage, kMessageSeconds);
}

// Starts no countdown of its own, unlike an error.
void ForgotPasswordWindow::ShowMessage(const std::string& message) {
    if (!errorMessage) return;
    errorMessage->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    errorMessage->SetText(message);
}

void ForgotPasswordWindow::HideMessage() {
    if (errorMessage) errorMessage->SetText("");
}

void ForgotPasswordWindow::ClearFields() {
    if (email) email->SetText("");
    if (username) username->SetText("");
}

}  // namespace ZeltorKorvo::Panels
