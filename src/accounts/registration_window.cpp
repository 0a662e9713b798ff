/*
 * Turns the sign-up form into one account request and reports how it went. The role arrives in
 * selectedRole from the role panel and decides the heading line, the default picture and whether a
 * picture is sent. A send checks the fields first, then packs them into a record for the web
 * service, whose two callbacks lead to the success or the refusal path. The buttons only raise
 * signals, so a subscriber has to route them to the handlers. pictureRole_ ties CleanFields to
 * Initialize: once it is cleared, the next Initialize puts the default picture back.
 */
#include "src/accounts/registration_window.h"

#include "engine/core/log.h"
#include "engine/text/text_case.h"
#include "src/core/localization_manger.h"
#include "src/data/user.h"
#include "src/storage/base64_encoder.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_log.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

namespace {

// A field that was not set reads as empty text, so a missing first name field ends as
// "first_name_empty" instead of a null access.
std::string TextOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

RoleRegistrationPanel* RolePanel(const std::shared_ptr<UI::UIDatabase>& db) {
    if (!db || !db->RoleRegistrationWindow) return nullptr;
    return db->RoleRegistrationWindow->GetComponent<RoleRegistrationPanel>();
}

void HideLoading() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
}

}  // namespace

void RegistrationWindow::Initialize() {
    Window::Initialize();
    const bool student = selectedRole == Role::Student;
    if (auto* panel = profilePictureImporterPanel.Get()) {
        panel->Initialize();
        panel->EnableButtons(!student);
        // The service lends its graphics bank to signed-in users only (the guest included).
        if (panel->graphicsBankButton) {
            panel->graphicsBankButton->gameObject()->SetActive(user != nullptr && user->HasData());
        }
    }
    // An empty optional is unequal to every role, so the first run, and the first one after
    // CleanFields, sets the default picture even if the role is the same as before.
    if (profilePicture && pictureRole_ != selectedRole) {
        profilePicture->SetSprite(student ? defaultStudentPicture : defaultPicture);
        pictureRole_ = selectedRole;
    }
    if (auto* line = roleText.Get()) line->SetText(LocalizationManger::Localize(RoleLineKey(selectedRole)));
    if (auto* box = over18.Get()) box->SetIsOn(false);
}

std::string RegistrationWindow::RoleLineKey(Role role) {
    switch (role) {
        case Role::Student: return "register_creating_student";
        case Role::Parent: return "register_creating_parent";
        case Role::Principal: return "register_creating_principal";
        // Teacher and None share this line, so a form without a role reads as a teacher account.
        default: return "register_creating_teacher";
    }
}

void RegistrationWindow::AddEventListeners() {
    if (backButton) backButton->onClick.AddListener([this] { onBackButtonClick.Invoke(); });
    if (registerButton) registerButton->onClick.AddListener([this] { onRegisterButtonClick.Invoke(); });
    // Return in any field sends the form.
    for (auto* field : {firstName.Get(), lastName.Get(), email.Get(), username.Get(), password.Get()}) {
        if (field == nullptr) continue;
        // Clearing first keeps one Return from sending twice if this method runs again. It also
        // drops listeners that others put on onSubmit.
        field->onSubmit.RemoveAllListeners();
        field->onSubmit.AddListener([this](const std::string&) { onRegisterButtonClick.Invoke(); });
    }
}

void RegistrationWindow::OnBackButtonClicked() {
    // The role goes back before the window changes, so the panel's Initialize can mark the same
    // button and enable Next.
    if (auto* panel = RolePanel(uiDatabase)) panel->selectedRole = selectedRole;
    if (uiDatabase && ZeltorLibUI::WindowManager != nullptr) {
        ZeltorLibUI::WindowManager->ChangeTo(uiDatabase->RoleRegistrationWindow.Get());
    }
}

std::string RegistrationWindow::PictureInfo() const {
    // A student's record carries empty picture info even while the default student picture is on
    // show.
    if (selectedRole == Role::Student || !profilePicture || !profilePicture->sprite()) return "";
    return Base64Encoder::EncodeTexture(profilePicture->sprite()->texture().get());
}

std::string RegistrationWindow::FirstFailedCheck() const {
    const std::string first = TextOf(firstName);
    const std::string last = TextOf(lastName);
    const std::string mail = TextOf(email);
    // Only the first failure is reported: with an empty last name and a malformed e-mail, the user
    // sees last_name_empty.
    if (first.empty()) return "first_name_empty";
    if (!validator_.ValidateName(StringValidator::Trimmed(first))) return "first_name_invalid";
    if (last.empty()) return "last_name_empty";
    if (!validator_.ValidateName(StringValidator::Trimmed(last))) return "last_name_invalid";
    if (mail.empty() || !validator_.ValidateEmail(mail)) return "email_format_incorrect";
    if (!validator_.ValidateUsername(TextOf(username))) return "username_empty";
    if (!validator_.ValidatePassword(TextOf(password))) return "password_invalid";
    return "";
}

Models::RegistrationData RegistrationWindow::BuildRecord() const {
    Models::RegistrationData record;
    record.username = engine::text::TextCase::ToLower(TextOf(username));
    record.password = engine::text::TextCase::ToLower(TextOf(password));
    record.firstname = TextOf(firstName);
    record.lastname = TextOf(lastName);
    record.email = TextOf(email);
    // The enum's numbers go out as they are, a Parent form as 4, so renumbering Role changes what
    // is sent.
    record.groupID = static_cast<std::int32_t>(selectedRole);
    record.imageInfo = PictureInfo();
    return record;
}

void RegistrationWindow::OnRegister() {
    const std::string failed = FirstFailedCheck();
    if (!failed.empty()) {
        ShowErrorMessage(LocalizationManger::Localize(failed));
        return;
    }
    if (webService == nullptr) {
        engine::Log::Error("RegistrationWindow: no session service; the account cannot be created");
        ShowErrorMessage(LocalizationManger::Localize("error_occured"));
        return;
    }
    // Shown only after both early returns, so neither can leave it up; each reply path below hides
    // it again.
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(LocalizationManger::Localize("registering_user"), false);
    // The window may be destroyed while the request runs. The Ref then tests false and the
    // callbacks only hide the loading widget, which would otherwise stay on screen.
    engine::Ref<RegistrationWindow> self(this);
    webService->Register(
        BuildRecord(),
        [self] {
            if (self) {
                self->OnRegistrationComplete();
            } else {
                HideLoading();
            }
        },
        [self](engine::net::WebRequest& www) {
            if (self) {
                self->OnRegistrationFail(www);
            } else {
                HideLoading();
            }
        });
}

void RegistrationWindow::OnRegistrationComplete() {
    HideLoading();
    CleanFields();
    // The panel and this window each hold their own copy of the role, so both are reset; otherwise
    // the panel would still have the old role chosen.
    if (auto* panel = RolePanel(uiDatabase)) panel->selectedRole = Role::None;
    selectedRole = Role::None;
    if (ZeltorLibUI::Popups != nullptr) {
        ZeltorLibUI::Popups->ShowNotificationMessage(LocalizationManger::Localize("register_successful"));
    }
}

// Refusals are recognised by phrases in the reply. The role case needs both of its phrases; a
// reply with just one of them, or with new wording, becomes register_failed.
std::string RegistrationWindow::RefusalKey(const std::string& replyText) {
    if (replyText.find("This field already exist") != std::string::npos) return "user_already_exists";
    if (replyText.find("This field is not in the object") != std::string::npos &&
        replyText.find("UsersGroup matching query does not exist") != std::string::npos) {
        return "user_type_incorrect";
    }
    return "register_failed";
}

void RegistrationWindow::OnRegistrationFail(engine::net::WebRequest& www) {
    HideLoading();
    const std::string key = RefusalKey(www.Text());
    // This key doubles as the sign of an unrecognised reply, so the two known refusals are not
    // logged.
    if (key == "register_failed") {
        // The reply is for the full log (masked), not for the user.
        Web::WebLog::Labeled("Sign-up refused (" + www.Error() + "): ", www.Url(), www.Text());
    }
    ShowErrorMessage(LocalizationManger::Localize(key));
}

void RegistrationWindow::CleanFields() {
    // The image, the age tick and selectedRole are left as they are; Initialize resets the first
    // two.
    pictureRole_.reset();
    for (auto* field : {firstName.Get(), lastName.Get(), username.Get(), email.Get(), password.Get()}) {
        if (field != nullptr) field->SetText("");
    }
}

// Expects text that is already localized, not a key. Without a popup manager the message is
// dropped.
void RegistrationWindow::ShowErrorMessage(const std::string& message) {
    if (ZeltorLibUI::Popups != nullptr) ZeltorLibUI::Popups->ShowErrorPopup(message);
}

}  // namespace ZeltorKorvo::Panels
