#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/create_student_screen_presenter.h"
#include "src/classroom/screens/i_create_student_screen_view.h"
#include "src/ui/zeltor_screen.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
}

namespace ZeltorKorvoGames::UI::Screens {

// A new student of the class room the class details screen hands over (for a parent, an
// own child: class 0, "My Kids"): first and last name and a grade from the service's
// list. Success shows the new account once and returns to the dashboard, which reloads
// (a parent returns to My Kids); back returns to the class details.
class CreateStudent : public ZeltorScreen, public ICreateStudentScreenView {
public:
    explicit CreateStudent(ClassroomServices services) : services_(std::move(services)) {}
    const ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::InputField> studentName;
    engine::Ref<engine::ui::InputField> studentLastname;
    engine::Ref<engine::ui::Dropdown> grades;
    // Set by the class details screen before it changes here; 0 after the opening.
    std::int32_t classID = 0;
    engine::Ref<engine::ui::Button> createButton;
    // Says why the create button is off while no grade is listed.
    engine::Ref<engine::ui::Text> noGradesText;
    std::vector<std::int32_t> gradeIDs;

    ~CreateStudent() override;
    void Initialize() override;
    void Open() override;
    void Update() override;

    void OnCreateStudent();

    void ShowError(const std::string& error) override;
    void ShowStudentCreatedPopup(const std::optional<ZeltorKorvo::Models::CreatedStudent>& account) override;
    void ShowClassroomDetails() override;
    void ClearFields() override;
    void ShowSpinner() override;
    void HideSpinner() override;
    void DisableButton() override;
    void AddGradesDropdown(const ZeltorKorvo::Models::GradeSubjectsList2& gradeSubjects) override;
    void NavigateBack() override;

    CreateStudentScreenPresenter& presenter() { return presenter_; }

private:
    CreateStudentScreenPresenter presenter_;

    ClassroomServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
