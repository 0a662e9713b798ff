#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle_group.h"
#include "src/accounts/i_registration_screen_view.h"
#include "src/accounts/registration_presenter.h"
#include "src/ui/zeltor_screen.h"

namespace ZeltorKorvoGames::UI::Screens {

// The screen UI's sign-up for parents and teachers.
class CreateUser : public ZeltorScreen, public IRegistrationScreenView {
public:
    engine::Ref<engine::ui::InputField> firstName;
    engine::Ref<engine::ui::InputField> lastName;
    engine::Ref<engine::ui::InputField> userName;
    engine::Ref<engine::ui::InputField> password;
    engine::Ref<engine::ui::InputField> email;
    // The role toggles; the one named "ToggleParent" makes a parent, any other a teacher.
    engine::Ref<engine::ui::ToggleGroup> userGroup;
    engine::Ref<engine::ui::Button> createUserButton;

    void Awake() override;
    void Initialize() override;
    void Open() override;
    void Close() override;
    // The create button off and the five fields empty; the role stays.
    void ResetScreen() override;
    // The create button works exactly while no field is empty.
    void Update() override;

    void OnCreateUser();
    void OnBack();

    void ShowError(const std::string& error) override;
    void ShowMessage(const std::string& v) override;
    void GoToDashboard() override;

    // Parent for an active "ToggleParent", teacher otherwise (and with none active).
    RegistrationRole SelectedRole() const;
    RegistrationPresenter* presenter() { return presenter_.get(); }

private:
    void MakePresenter();
    bool AllFilled() const;

    std::unique_ptr<RegistrationPresenter> presenter_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
