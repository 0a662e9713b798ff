#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/net/web_request.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/media/sprite.h"
#include "src/accounts/role_registration_panel.h"
#include "src/accounts/string_validator.h"
#include "src/data/account_forms.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/ui/window.h"

namespace ZeltorKorvo {
class User;
}
namespace ZeltorKorvo::Web {
class WebService;
}

namespace ZeltorKorvo::Panels {

// The second sign-up window: names, e-mail, user name, password and (except for
// students) the profile picture; checks them, creates the account and signs the new
// user in. User names and passwords are sent in lower case, as the login's lower-case
// retry expects.
class RegistrationWindow : public Window {
public:
    using Role = RoleRegistrationPanel::Role;

    // The profile picture: `profilePicture` shows `defaultPicture` until one is chosen.
    engine::Ref<engine::ui::Image> profilePicture;
    std::shared_ptr<engine::media::Sprite> defaultPicture;
    std::shared_ptr<engine::media::Sprite> defaultStudentPicture;
    // Replaces the picture from the camera, the gallery or the graphics bank; its buttons
    // are hidden for a student.
    engine::Ref<ProfilePictureImporterPanel> profilePictureImporterPanel;
    // Says which kind of account the form creates.
    engine::Ref<engine::ui::Text> roleText;
    // "I am over 18": asked, not sent.
    engine::Ref<engine::ui::Toggle> over18;
    engine::Ref<engine::ui::InputField> firstName;
    engine::Ref<engine::ui::InputField> lastName;
    engine::Ref<engine::ui::InputField> email;
    engine::Ref<engine::ui::InputField> username;
    engine::Ref<engine::ui::InputField> password;
    engine::Ref<engine::ui::Button> registerButton;
    engine::Ref<engine::ui::Button> backButton;
    Role selectedRole = Role::None;
    // --- The hub's, given by the scene builder ---
    Web::WebService* webService = nullptr;
    // Whoever is signed in (the guest included) may take a picture from the graphics bank.
    const User* user = nullptr;
    engine::Signal<> onRegisterButtonClick;
    engine::Signal<> onBackButtonClick;

    void Initialize() override;
    void AddEventListeners() override;

    void OnBackButtonClicked();
    void OnRegister();
    void OnRegistrationComplete();
    void OnRegistrationFail(engine::net::WebRequest& www);
    void CleanFields();
    void ShowErrorMessage(const std::string& message);

    // The checks in order; the localization key of the first that fails, "" when all
    // pass.
    std::string FirstFailedCheck() const;
    // The form as it is sent: user name and password lower-cased, the rest as typed.
    Models::RegistrationData BuildRecord() const;
    // The localization key of the line naming the role the form creates.
    static std::string RoleLineKey(Role role);
    // The localization key for a refused sign-up's reply text.
    static std::string RefusalKey(const std::string& replyText);

private:
    std::string PictureInfo() const;
    // The role the shown picture was set up for: coming back from the graphics bank keeps
    // the picked picture, a new role or a cleaned form starts from the default one.
    std::optional<Role> pictureRole_;
    StringValidator validator_;
};

}  // namespace ZeltorKorvo::Panels
