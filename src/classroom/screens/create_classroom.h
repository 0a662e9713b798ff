#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/create_classroom_screen_presenter.h"
#include "src/classroom/screens/i_create_classroom_screen_view.h"
#include "src/ui/zeltor_screen.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
}

namespace ZeltorKorvoGames::UI::Screens {

// A new class room: name, description and a type from the service's list. The teacher
// needs a school; the new class room is tied to it. Success returns to the dashboard,
// which reloads.
class CreateClassroom : public ZeltorScreen, public ICreateClassroomScreenView {
public:
    explicit CreateClassroom(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::InputField> classroomName;
    engine::Ref<engine::ui::InputField> classroomDescription;
    engine::Ref<engine::ui::Dropdown> classesType;
    engine::Ref<engine::ui::Button> createButton;
    // Says why the create button is off while no type is listed.
    engine::Ref<engine::ui::Text> noTypesText;
    // The type id of each classesType entry, same index.
    std::vector<std::int32_t> ClassesTypesIDs;
    // Set by the scene that holds the school choice: whether the teacher belongs to a
    // school, and how the choice opens. Unset: the stored school id decides and no
    // choice opens.
    std::function<bool()> isUserInSchool;
    std::function<void()> openSchoolChoice;

    ~CreateClassroom() override;
    void Initialize() override;
    void Open() override;
    void ResetScreen() override;
    void Update() override;

    void OnCreateClass();
    void AddDropdownClassesTypes(const ZeltorKorvo::Models::ClassesTypesList& types);

    void ShowTeachersDashboard() override;
    void ShowError(const std::string& error) override;
    void ShowCompletePopup(const std::string& message) override;
    void ClearFields() override;
    void NavigateBack() override;

    CreateClassroomScreenPresenter& presenter() { return presenter_; }

private:
    bool HasSchool() const;
    void OpenSchoolChoice() const;

    CreateClassroomScreenPresenter presenter_;

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
