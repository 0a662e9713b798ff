#pragma once

#include <string>

// The create-classroom screen as its presenter sees it.
class ICreateClassroomScreenView {
public:
    virtual ~ICreateClassroomScreenView() = default;
    virtual void ShowTeachersDashboard() = 0;
    virtual void ShowError(const std::string& error) = 0;
    virtual void ShowCompletePopup(const std::string& message) = 0;
    virtual void ClearFields() = 0;
    virtual void NavigateBack() = 0;
};
