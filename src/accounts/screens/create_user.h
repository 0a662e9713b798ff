#pragma once

#include <memory>
#include <utility>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/accounts/screens/i_registration_screen_view.h"
#include "src/accounts/screens/registration_presenter.h"
#include "src/ui/image_picker_widget.h"
#include "src/accounts/screens/account_services.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's sign-up for parents and teachers.
class CreateUser : public ZeltorScreen, public IRegistrationScreenView {
public:
    // The optional profile picture (camera, gallery, picture bank).
    engine::Ref<ImagePickerWidget> imageWidget;
    engine::Ref<engine::ui::InputField> firstName;
    engine::Ref<engine::ui::InputField> lastName;
    engine::Ref<engine::ui::InputField> userName;
    engine::Ref<engine::ui::InputField> password;
    engine::Ref<engine::ui::InputField> email;
    // The role toggles; the one named "ToggleParent" makes a parent, any other a teacher.
    engine::Ref<engine::ui::ToggleGroup> userGroup;
    // The role every sign-up starts from (the teacher's).
    engine::Ref<engine::ui::Toggle> defaultRoleToggle;
    // Says which kind of account the form creates, after the role toggles.
    engine::Ref<engine::ui::Text> roleText;
    // "I am over 18": asked, not sent.
    engine::Ref<engine::ui::Toggle> over18;
    engine::Ref<engine::ui::Button> createUserButton;

    explicit CreateUser(AccountServices services) : services_(std::move(services)) {}

    void Awake() override;
    void Initialize() override;
    void Open() override;
    void Close() override;
    // The create button off, the five fields empty, the default role chosen and the
    // over-18 box clear; the picture stays.
    void ResetScreen() override;
    // The create button works exactly while no field is empty; the role line follows the
    // toggles and the language.
    void Update() override;

    void OnCreateUser();
    void OnBack();

    void ShowError(const std::string& error) override;
    void ShowMessage(const std::string& v) override;
    void GoToDashboard() override;

    // Parent for an active "ToggleParent", teacher otherwise (and with none active).
    RegistrationRole SelectedRole() const;
    RegistrationPresenter* presenter() { return presenter_.get(); }

    // The localization key of the role line for the chosen role.
    std::string RoleLineKey() const;

private:
    void MakePresenter();
    void ShowRoleLine();
    bool AllFilled() const;

    AccountServices services_;
    std::unique_ptr<RegistrationPresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
