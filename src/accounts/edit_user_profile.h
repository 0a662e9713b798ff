#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "src/accounts/edit_user_profile_presenter.h"
#include "src/accounts/i_edit_user_profile_view.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// Changes the signed-in user's first name, last name and (but for students) e-mail.
class EditUserProfile : public ZeltorScreen, public IEditUserProfileView {
public:
    engine::Ref<engine::ui::InputField> firstNameField;
    engine::Ref<engine::ui::InputField> LastNameField;
    engine::Ref<engine::ui::InputField> usernameField;
    engine::Ref<engine::ui::InputField> emailField;
    engine::Ref<engine::ui::Button> updateButton;

    // A fresh presenter for each visit, the user's current values in the fields.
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
    std::unique_ptr<EditUserProfilePresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
