#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/accounts/screens/edit_user_profile_presenter.h"
#include "src/accounts/screens/i_edit_user_profile_view.h"
#include "src/ui/image_picker_widget.h"
#include "src/accounts/screens/account_services.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
}

namespace ZeltorKorvoGames::UI::Screens {

// Changes the signed-in user's first name, last name and (but for students) e-mail and
// picture.
class EditUserProfile : public ZeltorScreen, public IEditUserProfileView {
public:
    // The user's current picture.
    engine::Ref<engine::ui::Image> pictureDisplay;
    // A new picture (camera, gallery, picture bank), shown over the current one; clear
    // while none is picked in this visit.
    engine::Ref<ImagePickerWidget> imageSelecter;
    engine::Ref<engine::ui::InputField> firstNameField;
    engine::Ref<engine::ui::InputField> LastNameField;
    engine::Ref<engine::ui::InputField> usernameField;
    engine::Ref<engine::ui::InputField> emailField;
    engine::Ref<engine::ui::Button> updateButton;

    explicit EditUserProfile(AccountServices services) : services_(std::move(services)) {}

    // A fresh presenter for each visit, the user's current values in the fields, no new
    // picture picked. Offline it asks whether to go to all games instead.
    void OnEnable() override;
    void ResetScreen() override;

    void UpdatePageInfo();
    void ShowUserInfo();
    void OnUpdate();
    void OnBack();

    void ShowMessage(const std::string& v) override;
    void ShowErrorMessage(const std::string& v) override;

    EditUserProfilePresenter* presenter() { return presenter_.get(); }

private:
    // The menu's yes/no question; null in a menu without one.
    Popups::ConfirmationPopup* Question() const;

    AccountServices services_;
    std::unique_ptr<EditUserProfilePresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
