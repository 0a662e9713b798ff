#pragma once

#include <optional>
#include <string>

#include "src/data/catalogue_records.h"
#include "src/data/created_student.h"

// The create-student screen as its presenter sees it.
class ICreateStudentScreenView {
public:
    virtual ~ICreateStudentScreenView() = default;
    virtual void ShowError(const std::string& error) = 0;
    // account: the new student's user name and password, when the service gave them.
    virtual void ShowStudentCreatedPopup(const std::optional<ZeltorKorvo::Models::CreatedStudent>& account) = 0;
    virtual void ShowClassroomDetails() = 0;
    virtual void ClearFields() = 0;
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
    virtual void DisableButton() = 0;
    virtual void AddGradesDropdown(const ZeltorKorvo::Models::GradeSubjectsList2& gradeSubjects) = 0;
    virtual void NavigateBack() = 0;
};
