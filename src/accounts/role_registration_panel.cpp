/*
 * Keeps the role a new user picks and carries it between the two sign-up windows. A tap on a role
 * button goes to SelectRole, which stores the role, enables Next and remembers the button in
 * currentlySelected; Update puts that selection back when the event system has none. Next copies
 * the role into the registration window before switching, while Back wipes both the role and the
 * form. Initialize rebuilds the highlight from selectedRole, which the registration window may
 * have set on its way back.
 */
#include "src/accounts/role_registration_panel.h"

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "src/accounts/registration_window.h"
#include "src/core/ui_database.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Panels {

namespace {

RegistrationWindow* Registration(const std::shared_ptr<UI::UIDatabase>& db) {
    if (!db || !db->RegistrationWindow) return nullptr;
    return db->RegistrationWindow->GetComponent<RegistrationWindow>();
}

// The entry is a member pointer, followed only after the database is checked, so callers can name
// a window without touching a null database.
void ChangeTo(const std::shared_ptr<UI::UIDatabase>& db, const engine::Ref<engine::GameObject> UI::UIDatabase::*entry) {
    if (db && ZeltorLibUI::WindowManager != nullptr) ZeltorLibUI::WindowManager->ChangeTo(((*db).*entry).Get());
}

void Select(engine::GameObject* object) {
    if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(object);
}

}  // namespace

std::string RoleRegistrationPanel::ToString(Role role) {
    switch (role) {
        case Role::None: return "None";
        case Role::Principal: return "Principal";
        case Role::Teacher: return "Teacher";
        case Role::Parent: return "Parent";
        case Role::Student: return "Student";
    }
    // Reached only by a value outside the enum, such as a cast number.
    return "None";
}

engine::ui::Button* RoleRegistrationPanel::ButtonOf(Role role) const {
    switch (role) {
        case Role::Student: return studentButton.Get();
        case Role::Parent: return parentButton.Get();
        case Role::Teacher: return teacherButton.Get();
        case Role::Principal: return principalButton.Get();
        case Role::None: break;
    }
    return nullptr;
}

void RoleRegistrationPanel::Initialize() {
    Window::Initialize();
    engine::ui::Button* button = ButtonOf(selectedRole);
    currentlySelected = button != nullptr ? button->gameObject() : nullptr;
    // With no role chosen the button is null, and this clears the event system's selection too.
    Select(currentlySelected.Get());
    if (nextButton) nextButton->SetInteractable(selectedRole != Role::None);
}

void RoleRegistrationPanel::AddEventListeners() {
    engine::Ref<RoleRegistrationPanel> self(this);
    const std::pair<engine::ui::Button*, Role> roles[] = {{studentButton.Get(), Role::Student},
                                                          {parentButton.Get(), Role::Parent},
                                                          {teacherButton.Get(), Role::Teacher},
                                                          {principalButton.Get(), Role::Principal}};
    for (const auto& [button, role] : roles) {
        if (button == nullptr) continue;
        // The role is copied into r because a structured binding cannot be captured by its plain
        // name before C++20.
        button->onClick.AddListener([self, r = role] {
            if (self) self->SelectRole(r);
        });
    }
    if (nextButton) nextButton->onClick.AddListener([this] { onNextButtonClick.Invoke(); });
    if (backButton) backButton->onClick.AddListener([this] { onBackButtonClick.Invoke(); });
}

void RoleRegistrationPanel::Update() {
    auto* events = engine::ui::EventSystem::current();
    // A selection on some other object is left alone; only an empty one is replaced.
    if (events != nullptr && events->currentSelectedGameObject() == nullptr && currentlySelected) {
        events->SetSelectedGameObject(currentlySelected.Get());
    }
}

void RoleRegistrationPanel::SelectRole(Role role) {
    // Reads the old selectedRole, so it must come before the assignment below. Going from Parent
    // to Teacher keeps the typed text; going from Parent to Student, or back, clears it.
    if (role == Role::Student || selectedRole == Role::Student) {
        if (auto* registration = Registration(uiDatabase)) registration->CleanFields();
    }
    engine::Log::Info("Role chosen: " + ToString(role) + " (before: " + ToString(selectedRole) + ")");
    selectedRole = role;
    if (nextButton) nextButton->SetInteractable(true);
    auto* events = engine::ui::EventSystem::current();
    // After a tap the event system may already hold the role's button, in which case the Select
    // below is skipped.
    currentlySelected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    // A role chosen from code (not by a tap) still shows its button as chosen.
    if (engine::ui::Button* button = ButtonOf(role); button != nullptr && currentlySelected.Get() != button->gameObject()) {
        currentlySelected = button->gameObject();
        Select(button->gameObject());
    }
}

void RoleRegistrationPanel::OnNextButtonClicked() {
    if (selectedRole == Role::None) return;
    // Set before the switch, because the registration window's Initialize picks its heading and
    // default picture from this role.
    if (auto* registration = Registration(uiDatabase)) registration->selectedRole = selectedRole;
    ChangeTo(uiDatabase, &UI::UIDatabase::RegistrationWindow);
}

void RoleRegistrationPanel::OnBackButtonClicked() {
    ChangeTo(uiDatabase, &UI::UIDatabase::Start);
    CleanRoleRegistration();
    // Must be emptied too, or Update would highlight the old button again.
    currentlySelected = nullptr;
    if (auto* registration = Registration(uiDatabase)) registration->CleanFields();
}

void RoleRegistrationPanel::CleanRoleRegistration() { selectedRole = Role::None; }

}  // namespace ZeltorKorvo::Panels
