/*
 * Drives the opening window: it shows the stored language, passes button clicks on as the window's
 * own signals, and holds the handlers that open the login or role window or sign a guest in. The
 * guest sign-in puts up the loading widget, and its success and failure handlers take it down
 * again. The language choice is stored through one helper, whether it comes from the dropdown or
 * from ChangeLanguage().
 */
#include "src/accounts/start_window.h"

#include "engine/core/log.h"
#include "src/core/asset_database.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

namespace {

// Falls back to "en" when there is no localization manager, so a choice can still be stored.
std::string LanguageCode(int index) {
    auto* l = LocalizationManger::instance();
    return l != nullptr ? l->GetLanguageCode(index) : "en";
}

// Kept as the settings window keeps it: stored under "language" and written at once, so
// the next start opens in the chosen language even if the app is not closed cleanly.
void StoreLanguage(Persistence* store, const std::string& code) {
    if (store == nullptr) return;
    store->SaveLanguage(code);
    store->DeleteData();
}

// The entry is a pointer to member, so one helper serves every window of the database:
// &UI::UIDatabase::Login picks that field out of db. Without a database or a window manager
// nothing happens.
void ChangeTo(const std::shared_ptr<UI::UIDatabase>& db, const engine::Ref<engine::GameObject> UI::UIDatabase::*entry) {
    if (db && ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(((*db).*entry).Get());
}

}  // namespace

void StartWindow::Initialize() {
    Window::Initialize();
    if (!languageDropdown) return;
    languageDropdown->ClearOptions();
    // The position in this list is the index later given to GetLanguageCode(), so both must keep
    // the same order.
    languageDropdown->AddOptions(std::vector<std::string>{"English", "Español"});
    // No store means English; a stored code other than "en" selects the second option.
    const bool english = store == nullptr || store->Language() == "en";
    // Set without notifying, so that showing the stored language is not taken for a user's choice
    // and written back by OnLanguageSelected().
    languageDropdown->SetValueWithoutNotify(english ? 0 : 1);
    languageDropdown->RefreshShownValue();
}

void StartWindow::AddEventListeners() {
    // Old listeners go first, so a second call does not make one click raise its signal twice.
    for (auto* b : {loginButton.Get(), guestLoginButton.Get(), signUpButton.Get()}) {
        if (b != nullptr) b->onClick.RemoveAllListeners();
    }
    if (loginButton) loginButton->onClick.AddListener([this] { loginButtonClick.Invoke(); });
    if (guestLoginButton) guestLoginButton->onClick.AddListener([this] { guestLoginButtonClick.Invoke(); });
    if (signUpButton) signUpButton->onClick.AddListener([this] { signUpButtonClick.Invoke(); });
    if (languageDropdown) {
        languageDropdown->onValueChanged.RemoveAllListeners();
        languageDropdown->onValueChanged.AddListener(this, &StartWindow::OnLanguageSelected);
    }
}

void StartWindow::OnLanguageSelected(int value) {
    if (languageDropdown) languageDropdown->RefreshShownValue();
    StoreLanguage(store, LanguageCode(value));
}

void StartWindow::AssignAssets() {
    if (assetDatabase == nullptr) return;
    // An image keeps the sprite it has when the database holds none for it.
    if (gameLogo && assetDatabase->gameLogo) gameLogo->SetSprite(assetDatabase->gameLogo);
    if (startBackground && assetDatabase->startBackground) startBackground->SetSprite(assetDatabase->startBackground);
}

void StartWindow::OnLoginButtonClick() {
    engine::Log::Info("Login button click");
    ChangeTo(uiDatabase, &UI::UIDatabase::Login);
}

void StartWindow::OnGuestButtonClick() {
    engine::Log::Info("Guest Login Button click");
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(LocalizationManger::Localize("processing"), false);
    // The loading widget is already up here, so this early return has to hide it before the error
    // is shown.
    if (webService == nullptr) {
        engine::Log::Error("StartWindow: no session service; the guest cannot sign in");
        if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
        if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize("error_occured"));
        return;
    }
    // The reply may come after the window is destroyed; the callbacks test this reference before
    // they touch it.
    engine::Ref<StartWindow> self(this);
    webService->GuestLogin(
        [self] {
            if (self) self->OnGuestLoginComplete();
        },
        [self](engine::net::WebRequest& www) {
            if (self) self->OnGuestLoginFail(www);
        });
}

void StartWindow::OnGuestLoginComplete() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
    engine::Log::Info("OnGuestLoginComplete!");
}

void StartWindow::OnGuestLoginFail(engine::net::WebRequest& www) {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
    // No reply, or one that could not be read: the web layer has told the user.
    if (Web::WebAPI::UserWasTold(www)) return;
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize("error_occured"));
}

void StartWindow::OnSignUpButtonClick() {
    ChangeTo(uiDatabase, &UI::UIDatabase::RoleRegistrationWindow);
}

void StartWindow::ChangeLanguage() {
    auto* l = LocalizationManger::instance();
    if (l == nullptr || !languageDropdown) return;
    // The dropdown's value is the index of the language: 0 for English, 1 for Español.
    const std::string code = l->GetLanguageCode(languageDropdown->value());
    l->ChangeLanguage(code);
    StoreLanguage(store, code);
}

}  // namespace ZeltorKorvo::Panels
