/*
 * Signs the user in with the name and password from two fields. OnLogin checks them, raises the
 * loading widget and hands them to the session service, whose reply ends in OnLoginComplete or
 * OnLoginFail. Missing input is reported in the window's own text for a few seconds, while
 * failures of the request use a popup. As the buttons only raise signals, the listeners decide
 * which operation runs.
 */
#include "src/accounts/login_window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/accounts/login_error.h"
#include "src/core/localization_manger.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "engine/json/record_io.h"

namespace ZeltorKorvo::Panels {

namespace {

// The member pointer names the database entry to open, so the entry is read only after the
// database is known to exist.
void ChangeTo(const std::shared_ptr<UI::UIDatabase>& db, engine::Ref<engine::GameObject> UI::UIDatabase::*entry) {
    if (db && ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(((*db).*entry).Get());
}

}  // namespace

void LoginWindow::Initialize() {
    Window::Initialize();
}

void LoginWindow::AddEventListeners() {
    if (loginButton) loginButton->onClick.AddListener([this] { loginButtonClick.Invoke(); });
    if (forgotPasswordButton) forgotPasswordButton->onClick.AddListener([this] { forgotPasswordClick.Invoke(); });
    if (backButton) backButton->onClick.AddListener([this] { backButtonClick.Invoke(); });
}

void LoginWindow::OnLogin() {
    engine::Log::Info("LoginPanel.OnLogin");
    const std::string user = username ? username->text() : std::string();
    const std::string pass = password ? password->text() : std::string();
    if (user.empty()) {
        ShowErrorMessage(LocalizationManger::Localize("missing_username"));
        return;
    }
    if (pass.empty()) {
        ShowErrorMessage(LocalizationManger::Localize("missing_password"));
        return;
    }
    // From here on each way out must hide the widget again: the missing service just below,
    // OnLoginComplete and OnLoginFail.
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(LocalizationManger::Localize("loading"), false);
    if (webService == nullptr) {
        engine::Log::Error("LoginWindow: no session service; cannot sign in");
        if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
        if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize("error_occured"));
        return;
    }
    // The window may be gone when the reply arrives, so the callbacks test this Ref first.
    engine::Ref<LoginWindow> self(this);
    webService->Login(
        user, pass,
        [self] {
            if (self) self->OnLoginComplete();
        },
        [self](engine::net::WebRequest& www) {
            if (self) self->OnLoginFail(www);
        });
}

// The name is looked at before the password: with the name filled and the password empty, the
// password field takes the focus and nothing is sent.
void LoginWindow::OnFieldSubmit() {
    for (engine::ui::InputField* field : {username.Get(), password.Get()}) {
        if (field != nullptr && field->text().empty()) {
            field->ActivateInputField();
            return;
        }
    }
    OnLogin();
}

void LoginWindow::ShowErrorMessage(const std::string& message) {
    if (!errorMessage) return;
    errorMessage->gameObject()->SetActive(true);
    errorMessage->SetText(message);
    // Drops the pending hide of an earlier message, which would otherwise cut this one short.
    CancelInvoke(&LoginWindow::HideErrorMessage);
    Invoke(&LoginWindow::HideErrorMessage, kMessageSeconds);
}

// Emptying the fields keeps the password from staying in the form after the sign-in. A failed
// attempt leaves both texts in place for correction.
void LoginWindow::OnLoginComplete() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
    Reset();
}

void LoginWindow::OnLoginFail(engine::net::WebRequest& www) {
    // Comes before the early return below, or the widget would stay up after a lost connection.
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
    // No reply, or one that could not be read: the web layer has told the user.
    if (Web::WebAPI::UserWasTold(www)) return;
    std::string message;
    if (auto record = engine::json::FromJson<LoginError>(www.Text())) {
        // Only the code "invalid_grant" means a wrong name or password; any other code, such as
        // "invalid_client", gets the general message.
        message = LocalizationManger::Localize(record->error == "invalid_grant" ? "invalid_user_pass" : "error_occured");
    }
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(message);
}

void LoginWindow::OnForgotPassword() { ChangeTo(uiDatabase, &UI::UIDatabase::ForgotPassword); }
void LoginWindow::OnBack() { ChangeTo(uiDatabase, &UI::UIDatabase::Start); }

// Activates the registration object directly instead of going through the window manager, so this
// window is not switched away here.
void LoginWindow::OnRegister() {
    if (uiDatabase && uiDatabase->RegistrationWindow) uiDatabase->RegistrationWindow->SetActive(true);
}

void LoginWindow::Hide() { gameObject()->SetActive(false); }

void LoginWindow::Reset() {
    if (username) username->SetText("");
    if (password) password->SetText("");
}

// Also runs from the timer that ShowErrorMessage starts. The text's object is switched off as
// well, which is why ShowErrorMessage activates it again.
void LoginWindow::HideErrorMessage() {
    if (!errorMessage) return;
    errorMessage->SetText("");
    errorMessage->gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvo::Panels
