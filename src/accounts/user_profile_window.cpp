/*
 * Runs the profile form from fetch to save. Initialize() decides between read-only and editable,
 * and online it fetches the record, after which RefreshUserData() fills the fields from the shared
 * user object and downloads the avatar when needed. Saving checks the trimmed fields, sends the
 * record, fetches it again and refreshes once more. The loading widget spans these requests, and
 * the callbacks hold a reference to the window that they test first, since it may be gone when a
 * reply comes.
 */
#include "src/accounts/user_profile_window.h"

#include "engine/core/log.h"
#include "src/core/localization_manger.h"
#include "src/core/ui_database.h"
#include "src/data/user.h"
#include "src/storage/base64_encoder.h"
#include "src/ui/control_listeners.h"
#include "src/ui/drawer.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

namespace {

std::string TextOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

void SetText(const engine::Ref<engine::ui::InputField>& field, const std::string& text) {
    if (field) field->SetText(text);
}

UI::LoadingWidget* Loading() { return ZeltorLibUI::LoadingWidget(); }

void HideLoading() {
    if (auto* widget = Loading()) widget->Hide();
}

// Without a WebAPI the answer is offline. CheckIsOffline() has to come before the read of
// isOffline, which holds its result.
bool Offline(Web::WebAPI* api) {
    if (api == nullptr) return true;
    api->CheckIsOffline();
    return api->isOffline;
}

}  // namespace

void UserProfileWindow::Initialize() {
    Window::Initialize();
    if (manageClassroomButton) manageClassroomButton->gameObject()->SetActive(false);
    if (profilePictureImporterPanel) profilePictureImporterPanel->Initialize();
    // A missing session service is treated like being offline: the fields show what the user
    // object already holds and nothing is fetched.
    if (Offline(webAPI) || webService == nullptr) {
        SetEditable(false);
        // Read-only offline: no new picture either.
        if (profilePictureImporterPanel) profilePictureImporterPanel->EnableButtons(false);
        ShowFields();
        return;
    }
    SetEditable(true);
    if (profilePictureImporterPanel) {
        // A missing user object does not count as a student, so the picture buttons stay enabled
        // then.
        const bool student = user != nullptr && user->Group() == UserGroupType::Student;
        profilePictureImporterPanel->EnableButtons(!student);
    }
    if (auto* widget = Loading()) widget->Show(LocalizationManger::Localize("retrieve_avatar"), false);
    engine::Ref<UserProfileWindow> self(this);
    // A failed fetch takes the hub's own error handling, which also takes the wait down.
    webService->GetUserData([self](const Models::UserData&) {
        if (UserProfileWindow* w = self.Get()) {
            // With false, a picture other than the default is kept and the avatar is not
            // downloaded again.
            w->RefreshUserData(false);
        } else {
            // The window is gone, so nobody else would take down the loading widget shown before
            // the request.
            HideLoading();
        }
    });
}

void UserProfileWindow::AddEventListeners() {
    // Each click raises the window's own signal; the handlers are attached to those signals, not
    // to the buttons.
    UI::RaiseOnClick(saveChangesButton.Get(), this, &UserProfileWindow::saveChangesButtonClick);
    UI::RaiseOnClick(hamburgerButton.Get(), this, &UserProfileWindow::hamburgerButtonClick);
    UI::RaiseOnClick(backButton.Get(), this, &UserProfileWindow::backButtonClick);
}

void UserProfileWindow::OnEnable() {
    if (drawer && drawer->myProfileToggle) drawer->SetToggleOn(drawer->myProfileToggle.Get());
}

// Closing forgets what was typed and any picture not saved.
void UserProfileWindow::OnDisable() {
    for (const auto* field : {&firstNameInputField, &lastNameInputField, &usernameInputField, &emailInputField}) {
        SetText(*field, "");
    }
    // Going back to the default also makes ShowsDefaultPicture() true, so the next refresh
    // downloads the avatar even when called with false.
    if (profilePicture) profilePicture->SetSprite(defaultPicture);
}

void UserProfileWindow::OpenDrawer() {
    if (drawer) drawer->Open();
}

void UserProfileWindow::OnBackToHome() {
    if (uiDatabase && uiDatabase->GameListWindow && ZeltorLibUI::WindowManager != nullptr) {
        ZeltorLibUI::WindowManager->ChangeTo(uiDatabase->GameListWindow.Get());
    }
}

void UserProfileWindow::SetEditable(bool editable) {
    for (const auto* field : {&firstNameInputField, &lastNameInputField, &emailInputField}) {
        if (*field) (*field)->SetInteractable(editable);
    }
    // Locked whatever the argument is, as the user name is shown but not part of the record that
    // is sent.
    if (usernameInputField) usernameInputField->SetInteractable(false);
    if (saveChangesButton) saveChangesButton->SetInteractable(editable);
}

void UserProfileWindow::ShowFields() {
    // Without data the fields keep their text instead of being blanked.
    if (user == nullptr || !user->HasData()) return;
    SetText(firstNameInputField, user->FirstName());
    SetText(lastNameInputField, user->LastName());
    SetText(emailInputField, user->Email());
    SetText(usernameInputField, user->Username());
}

// Compares sprite pointers, not pixels, so defaultPicture has to be the very object given to the
// image. A missing image or an empty sprite counts as the default too.
bool UserProfileWindow::ShowsDefaultPicture() const {
    if (!profilePicture) return true;
    const auto& shown = profilePicture->sprite();
    return !shown || shown == defaultPicture;
}

void UserProfileWindow::RefreshUserData(bool refreshAvatar) {
    ShowFields();
    // The avatar download is skipped only when the caller did not ask for it and a real picture
    // already shows; the fields have been refreshed by then in either case.
    if (!refreshAvatar && !ShowsDefaultPicture()) {
        HideLoading();
        return;
    }
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    if (user == nullptr) {
        HideLoading();
        return;
    }
    engine::Ref<UserProfileWindow> self(this);
    StartRoutine(user->UpdateAvatar(
        [self] {
            UserProfileWindow* w = self.Get();
            // The image, the user and the avatar are tested again on arrival, as the download
            // takes time; the loading widget is hidden whatever they hold.
            if (w != nullptr && w->profilePicture && w->user != nullptr && w->user->Avatar()) {
                w->profilePicture->SetSprite(w->user->Avatar());
            }
            HideLoading();
        },
        [] { HideLoading(); }));
}

// Checks run in the order of the form and stop at the first failure: " Ana " with an empty last
// name gives "last_name_empty".
std::string UserProfileWindow::FirstFailedCheck() const {
    // Trimming comes first because the name rule accepts blanks: "   " would pass it, but trimmed
    // it is reported as empty.
    const std::string first = StringValidator::Trimmed(TextOf(firstNameInputField));
    const std::string last = StringValidator::Trimmed(TextOf(lastNameInputField));
    const std::string mail = StringValidator::Trimmed(TextOf(emailInputField));
    if (first.empty()) return "first_name_empty";
    if (!validator_.ValidateName(first)) return "first_name_invalid";
    if (last.empty()) return "last_name_empty";
    if (!validator_.ValidateName(last)) return "last_name_invalid";
    // The e-mail is optional: left empty it passes, and only a typed one is checked.
    if (!mail.empty() && !validator_.ValidateEmail(mail)) return "email_format_incorrect";
    return "";
}

Models::EditUserProfileData UserProfileWindow::BuildRecord() const {
    Models::EditUserProfileData record;
    record.firstname = StringValidator::Trimmed(TextOf(firstNameInputField));
    record.lastname = StringValidator::Trimmed(TextOf(lastNameInputField));
    record.email = StringValidator::Trimmed(TextOf(emailInputField));
    // Whatever sprite the image shows is encoded, the default picture included; without one
    // base64_icon is not assigned.
    if (profilePicture && profilePicture->sprite()) {
        record.base64_icon = Base64Encoder::EncodeTexture(profilePicture->sprite()->texture().get());
    }
    return record;
}

void UserProfileWindow::SaveChangesButtonClicked() {
    // The checks and the service test come before the loading widget is shown, so their early
    // returns have nothing to hide.
    const std::string failed = FirstFailedCheck();
    if (!failed.empty()) {
        if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(LocalizationManger::Localize(failed));
        return;
    }
    if (webService == nullptr) {
        engine::Log::Error("UserProfileWindow: no session service; the profile cannot be saved");
        return;
    }
    if (auto* widget = Loading()) widget->Show(LocalizationManger::Localize("load_user_profile"), false);
    engine::Ref<UserProfileWindow> self(this);
    webService->EditUserProfile(
        BuildRecord(),
        [self] {
            if (ZeltorLibUI::Popups != nullptr) {
                ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("edit_profile_success"));
            }
            UserProfileWindow* w = self.Get();
            // The success message needs no window and is shown first; the second fetch does need
            // it, so without the window or its service the wait ends here.
            if (w == nullptr || w->webService == nullptr) {
                HideLoading();
                return;
            }
            w->webService->GetUserData([self](const Models::UserData&) {
                HideLoading();
                // True forces the avatar download, since the picture on screen may be the one just
                // picked and not the service's.
                if (UserProfileWindow* again = self.Get()) again->RefreshUserData(true);
            });
        },
        // The hub's error handling says what went wrong; the typed values stay.
        [generic = webService->GenericErrorCallback()](engine::net::WebRequest& www) {
            HideLoading();
            if (generic) generic(www);
        });
}

}  // namespace ZeltorKorvo::Panels
