/*
 * Fills the profile form from the stored user and passes the edited texts to a presenter that is
 * made anew each time the screen is enabled. The stored user reaches the fields by way of the
 * presenter; on an update the texts go back to it, and it checks and sends them and reports
 * through the two message methods here. The screen itself decides what a student may see and
 * change, and what happens when there is no connection.
 */
#include "src/accounts/screens/edit_user_profile.h"

#include "engine/core/game_object.h"
#include "src/accounts/screens/avatar_loader.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/popups.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Screens {

// The order matters: UpdatePageInfo creates the presenter and loads its user, and ShowUserInfo
// reads that user without checking for a presenter.
void EditUserProfile::OnEnable() {
    UpdatePageInfo();
    ShowUserInfo();
    ZeltorAnalytics::Instance().ScreenVisit("edit_user_profile");
}

// Prefers the popup hub's question and falls back to the one on the game selection screen. The
// result is null when neither can be found, so a caller has to test it.
Popups::ConfirmationPopup* EditUserProfile::Question() const {
    if (auto* hub = Popups::Popups::instance.Get(); hub != nullptr && hub->confirmationPopup) {
        return hub->confirmationPopup.Get();
    }
    // The menu's own yes/no question, on the screen a student always comes back to.
    ScreenManager* manager = screenManager.Get();
    auto* picker = manager != nullptr ? manager->GetScreen<GameSelectionScreen>() : nullptr;
    return picker != nullptr ? picker->comfirmPopup.Get() : nullptr;
}

void EditUserProfile::UpdatePageInfo() {
    // Replacing the presenter destroys the one from the last visit, and with it the handle its
    // pending requests check, so a late answer to an old request shows nothing here.
    presenter_ = std::make_unique<EditUserProfilePresenter>(this);
    presenter_->persistance = services_.persistance;
    presenter_->userService = services_.userService;
    presenter_->sessionService = services_.service;
    if (presenter_->persistance) presenter_->user = presenter_->persistance->GetUser();
    // Without a network service the screen counts as online.
    const bool online = !services_.networkService || services_.networkService->IsOnline();
    if (auto* button = updateButton.Get()) button->SetInteractable(online);
    if (!online) {
        if (auto* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
        Popups::ConfirmationPopup* question = Question();
        if (question == nullptr) return;
        // "Yes" goes to all games; "No" goes back where the user came from.
        engine::Ref<ScreenManager> screens = screenManager;
        // Both answers hold a copy of the screen manager reference instead of this screen, and
        // test it again when the user taps.
        question->onYes = [screens] {
            if (ScreenManager* manager = screens.Get()) manager->ChangeTo(ScreenName::ResourceListScreen);
        };
        question->onNo = [screens] {
            if (auto* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
            if (ScreenManager* manager = screens.Get()) manager->Back();
        };
        question->Show(LocalizationManger::Localize("no_internet_title"),
                       LocalizationManger::Localize("go_to_all_games"), LocalizationManger::Localize("yes"),
                       LocalizationManger::Localize("no"));
    }
}

void EditUserProfile::ShowUserInfo() {
    const ::Core::User& user = presenter_->user;
    if (auto* field = firstNameField.Get()) field->SetText(user.name);
    if (auto* field = LastNameField.Get()) field->SetText(user.lastName);
    if (auto* field = usernameField.Get()) field->SetText(user.username);
    if (auto* field = emailField.Get()) {
        field->SetText(user.email);
        // The whole e-mail object is hidden for a student, not just emptied. It is switched on
        // again for other roles, as the same screen can serve another user later.
        field->gameObject()->SetActive(user.userType != ::Core::UserType::Student);
    }
    const bool student = user.userType == ::Core::UserType::Student;
    ::UI::Widgets::AvatarLoader::Show(pictureDisplay.Get(), user.avatar, true, services_);
    if (auto* picker = imageSelecter.Get()) {
        // What was picked in an earlier visit is not sent again.
        picker->ResetImage();
        picker->EnableDisableButtons(!student);
    }
}

void EditUserProfile::ResetScreen() {
    ZeltorScreen::ResetScreen();
    for (auto* field : {firstNameField.Get(), LastNameField.Get(), usernameField.Get(), emailField.Get()}) {
        if (field != nullptr) field->SetText("");
    }
}

// Copies the form into the presenter before starting its checks. A missing field counts as empty
// text.
void EditUserProfile::OnUpdate() {
    if (!presenter_) return;
    presenter_->firstName = firstNameField ? firstNameField->text() : std::string();
    presenter_->lastName = LastNameField ? LastNameField->text() : std::string();
    presenter_->username = usernameField ? usernameField->text() : std::string();
    presenter_->email = emailField ? emailField->text() : std::string();
    const bool student = presenter_->user.userType == ::Core::UserType::Student;
    // Stays empty for a student or when nothing was picked; the presenter then gets "" and leaves
    // the picture out of the change.
    std::optional<std::string> picked;
    if (!student && imageSelecter) picked = imageSelecter->GetBase64Texture();
    presenter_->avatar = picked.value_or("");
    presenter_->OnUpdate();
}

void EditUserProfile::OnBack() {
    if (ScreenManager* manager = screenManager.Get()) manager->Back();
}

void EditUserProfile::ShowMessage(const std::string& v) {
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage("", v);
}

void EditUserProfile::ShowErrorMessage(const std::string& v) {
    if (auto* popup = SimplePopup::instance.Get()) popup->PopupMessage(LocalizationManger::Localize("error"), v);
}

}  // namespace ZeltorKorvoGames::UI::Screens
