#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "src/ui/window.h"

namespace ZeltorKorvo::Panels {

// The first sign-up window: the user chooses student, parent, teacher or principal. The
// chosen role button stays selected (highlighted) until another one is chosen.
class RoleRegistrationPanel : public Window {
public:
    // Each value is the service's group id of the role.
    enum class Role { None = 0, Principal = 1, Teacher = 3, Parent = 4, Student = 5 };

    Role selectedRole = Role::None;
    engine::Ref<engine::GameObject> currentlySelected;
    engine::Ref<engine::ui::Button> studentButton;
    engine::Ref<engine::ui::Button> parentButton;
    engine::Ref<engine::ui::Button> teacherButton;
    engine::Ref<engine::ui::Button> principalButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Signal<> onNextButtonClick;
    engine::Signal<> onBackButtonClick;

    void Initialize() override;
    void AddEventListeners() override;
    void Update() override;

    // Switching to or from the student role empties the registration form (the student
    // form has no picture).
    void SelectRole(Role role);
    void OnNextButtonClicked();
    void OnBackButtonClicked();
    void CleanRoleRegistration();

    static std::string ToString(Role role);

private:
    engine::ui::Button* ButtonOf(Role role) const;
};

}  // namespace ZeltorKorvo::Panels
