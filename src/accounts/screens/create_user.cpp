/*
 * Drives the sign-up form: five text fields, a role and an optional picture are gathered from the
 * controls and passed to a RegistrationPresenter, which is created with the screen itself. The
 * presenter must exist before OnCreateUser runs, as that method uses it unchecked. Opening the
 * form empties it, and Update then keeps the create button and the role line in step with the
 * controls.
 */
#include "src/accounts/screens/create_user.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "src/accounts/screens/account_routes.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/core/localization_manger.h"
#include "src/data/user.h"
#include "src/core/zeltor_analytics.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

void CreateUser::Awake() { MakePresenter(); }

// Both Awake and Initialize call this, so either may come first; the later call finds the
// presenter and leaves it as it is.
void CreateUser::MakePresenter() {
    if (presenter_) return;
    presenter_ = std::make_unique<RegistrationPresenter>(this);
    presenter_->localization = services_.localization;
    presenter_->service = services_.authService;
}

void CreateUser::Initialize() {
    MakePresenter();
    ZeltorScreen::Initialize();
}

void CreateUser::Open() {
    ZeltorScreen::Open();
    ResetScreen();
    // The service lends its picture bank to signed-in users only; a person signing up
    // picks from the camera or the gallery.
    if (auto* widget = imageWidget.Get(); widget != nullptr && widget->graphicsBankButton) {
        // With no user record at all, the person counts as not signed in.
        const bool signedIn = services_.user != nullptr && services_.user->HasData();
        widget->graphicsBankButton->gameObject()->SetActive(signedIn);
    }
    gameObject()->SetActive(true);
    ZeltorAnalytics::Instance().ScreenVisit("create_user");
}

void CreateUser::Close() { ZeltorScreen::Close(); }

void CreateUser::ResetScreen() {
    ZeltorScreen::ResetScreen();
    // Disabled at once with the clearing of the fields, without waiting for the next Update.
    if (auto* button = createUserButton.Get()) button->SetInteractable(false);
    for (auto* field : {firstName.Get(), lastName.Get(), userName.Get(), password.Get(), email.Get()}) {
        if (field != nullptr) field->SetText("");
    }
    // Each sign-up starts from the default role: the last person's choice is not theirs.
    if (auto* toggle = defaultRoleToggle.Get()) toggle->SetIsOn(true);
    if (auto* box = over18.Get()) box->SetIsOn(false);
    // Comes after the toggle is reset, because the line is derived from the selected role.
    ShowRoleLine();
}

std::string CreateUser::RoleLineKey() const {
    return SelectedRole() == RegistrationRole::Parent ? "register_creating_parent" : "register_creating_teacher";
}

// Runs on every Update, so a change of role or of language reaches the line; the text is set only
// when it differs.
void CreateUser::ShowRoleLine() {
    auto* line = roleText.Get();
    if (line == nullptr) return;
    const std::string text = LocalizationManger::Localize(RoleLineKey());
    if (line->text() != text) line->SetText(text);
}

// Checks only that there is text: a single space passes. A field that is not set counts as
// unfilled and keeps the button disabled.
bool CreateUser::AllFilled() const {
    for (auto* field : {firstName.Get(), lastName.Get(), userName.Get(), password.Get(), email.Get()}) {
        if (field == nullptr || field->text().empty()) return false;
    }
    return true;
}

void CreateUser::Update() {
    if (auto* button = createUserButton.Get()) {
        const bool filled = AllFilled();
        if (button->interactable() != filled) button->SetInteractable(filled);
    }
    ShowRoleLine();
}

// The role is read from the active toggle's object name. With no group, no active toggle or
// another name, the result is Teacher.
RegistrationRole CreateUser::SelectedRole() const {
    auto* group = userGroup.Get();
    engine::ui::Toggle* active = group != nullptr ? group->GetFirstActiveToggle() : nullptr;
    if (active != nullptr && active->gameObject()->name == "ToggleParent") return RegistrationRole::Parent;
    return RegistrationRole::Teacher;
}

void CreateUser::OnCreateUser() {
    presenter_->firstname = firstName ? firstName->text() : std::string();
    presenter_->lastname = lastName ? lastName->text() : std::string();
    presenter_->username = userName ? userName->text() : std::string();
    presenter_->password = password ? password->text() : std::string();
    presenter_->email = email ? email->text() : std::string();
    presenter_->userRole = SelectedRole();
    // None while the widget shows its default picture.
    const auto picture = imageWidget ? imageWidget->GetBase64Texture() : std::nullopt;
    // An empty string tells the presenter that no picture was picked.
    presenter_->base64Image = picture.value_or("");
    presenter_->OnRegister();
}

void CreateUser::OnBack() { AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::Start); }

// The log line is written even when there is no message box to show the error.
void CreateUser::ShowError(const std::string& error) {
    engine::Log::Info("ERROR > > " + error);
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage(LocalizationManger::Localize("error"), error);
}

void CreateUser::ShowMessage(const std::string& v) {
    engine::Log::Info("Message > > " + v);
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage("", v);
}

void CreateUser::GoToDashboard() {
    engine::Log::Info("Message > > Go to dashboard");
    // The account has its picture; the next sign-up on this device starts without it.
    if (auto* widget = imageWidget.Get()) widget->ResetImage();
    // The route leads to the login screen, where the new account can be used.
    AccountRoutes::ChangeTo(screenManager.Get(), AccountScreenName::Login);
}

}  // namespace ZeltorKorvoGames::UI::Screens
