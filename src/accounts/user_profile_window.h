#pragma once

#include "src/ui/profile_picture_importer_panel.h"

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/media/sprite.h"
#include "src/accounts/string_validator.h"
#include "src/data/account_forms.h"
#include "src/ui/window.h"

namespace ZeltorKorvo {
class Drawer;
class User;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

// The signed-in user's profile: names, user name, e-mail and picture. Every opening
// fetches the record again when online and shows it read-only when offline; saving
// checks the names and the e-mail, sends the change and shows the record as the
// service then gives it. The user name is never changed here.
class UserProfileWindow : public Window {
public:
    // The picture: `profilePicture` shows `defaultPicture` until the avatar arrives.
    engine::Ref<engine::ui::Image> profilePicture;
    std::shared_ptr<engine::media::Sprite> defaultPicture;
    // Its camera and gallery buttons replace the picture; hidden for students.
    engine::Ref<ProfilePictureImporterPanel> profilePictureImporterPanel;
    engine::Ref<engine::ui::InputField> firstNameInputField;
    engine::Ref<engine::ui::InputField> lastNameInputField;
    engine::Ref<engine::ui::InputField> usernameInputField;
    engine::Ref<engine::ui::InputField> emailInputField;
    engine::Ref<engine::ui::Button> saveChangesButton;
    engine::Ref<engine::ui::Button> hamburgerButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<Drawer> drawer;
    engine::Ref<engine::ui::Button> manageClassroomButton;
    engine::Signal<> saveChangesButtonClick;
    engine::Signal<> hamburgerButtonClick;
    engine::Signal<> backButtonClick;
    // --- The hub's, given by the scene builder ---
    Web::WebService* webService = nullptr;
    ZeltorKorvo::User* user = nullptr;
    // Says whether the service can be reached: offline, the profile is read-only.
    Web::WebAPI* webAPI = nullptr;

    void Initialize() override;
    void AddEventListeners() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenDrawer();
    void SaveChangesButtonClicked();
    void OnBackToHome();
    // Shows the hub user's record; with refreshAvatar (or while the default picture
    // shows) the avatar is downloaded again.
    void RefreshUserData(bool refreshAvatar);

    // The localization key of the first check that fails, "" when all pass.
    std::string FirstFailedCheck() const;
    // The change as it is sent: names trimmed, e-mail trimmed ("" when empty) and the
    // shown picture.
    Models::EditUserProfileData BuildRecord() const;

private:
    bool ShowsDefaultPicture() const;
    void SetEditable(bool editable);
    void ShowFields();
    StringValidator validator_;
};

}  // namespace ZeltorKorvo::Panels
