/*
 * Loads the grades when the screen opens, then validates and sends a new student. Open starts the
 * grade request and clears the form; the reply is kept in gradeSubjectsList, which later turns a
 * grade id into a name for the analytics. OnCreateStudent expects the names, grade and class to be
 * set already, and its reply ends in OnComplete or OnFail. The spinner raised at its start is
 * taken down on each path that still has a view.
 */
#include "src/classroom/screens/create_student_screen_presenter.h"

#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/core/localization_manger.h"
#include "src/core/localize_or.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/error_info.h"
#include "src/ui/screen_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " Ann " first is 1 and last is 3, so three characters are taken from position 1.
    return text.substr(first, last - first + 1);
}

}  // namespace

bool CreateStudentScreenPresenter::ValidName(const std::string& name) {
    const std::string trimmed = Trim(name);
    if (trimmed.empty()) return false;
    // The rule sees the trimmed text, the same form that OnCreateStudent sends, so outer spaces
    // cannot make a good name fail.
    return nameRule ? nameRule(trimmed) : true;
}

void CreateStudentScreenPresenter::Open() {
    if (studentService) {
        std::weak_ptr<bool> live = alive;
        studentService->GetGradesIDs(
            [this, live](const ZeltorKorvo::Models::GradeSubjectsList2& grades) {
                if (!live.expired()) OnFillGradesIDsCompleted(grades);
            },
            // No spinner is up for the grade list.
            [this, live](const ErrorInfo& error) {
                if (!live.expired() && view != nullptr && !error.told) view->ShowError(error.error);
            });
    }
    // Runs whether or not a service is present. It also resets the screen's classID, so the caller
    // must have copied that id first.
    if (view != nullptr) view->ClearFields();
}

void CreateStudentScreenPresenter::OnFillGradesIDsCompleted(const ZeltorKorvo::Models::GradeSubjectsList2& grades) {
    gradeSubjectsList = grades;
    if (view != nullptr) view->AddGradesDropdown(grades);
}

void CreateStudentScreenPresenter::OnCreateStudent(ZeltorKorvo::Web::CreateStudentData data) {
    if (view == nullptr) return;
    // Raised before the checks, so each early return below has to hide it again.
    view->ShowSpinner();
    const bool firstOk = ValidName(firstName);
    const bool lastOk = ValidName(lastName);
    if (!firstOk || !lastOk) {
        // One message at a time: with both names bad, the first name is reported.
        view->ShowError(!firstOk ? LocalizeOr("profile_first_name_invalid", "first name is invalid")
                                 : LocalizeOr("profile_last_name_invalid", "last name is invalid"));
        view->HideSpinner();
        return;
    }
    if (!studentService) {
        view->HideSpinner();
        return;
    }
    data.classID = classID;
    data.groupID = 5;
    data.firstName = Trim(firstName);
    data.lastName = Trim(lastName);
    data.gradeID = studentType;
    // The reply can outlast the screen; once alive is gone both callbacks do nothing.
    std::weak_ptr<bool> live = alive;
    studentService->CreateStudent(
        data,
        [this, live](const std::optional<ZeltorKorvo::Models::CreatedStudent>& account) {
            if (!live.expired()) OnComplete(account);
        },
        [this, live](const ErrorInfo& error) {
            if (!live.expired()) OnFail(error);
        });
}

void CreateStudentScreenPresenter::OnComplete(const std::optional<ZeltorKorvo::Models::CreatedStudent>& account) {
    // Recorded even without a view, since the student has been created by then.
    ZeltorAnalytics::Instance().CreateStudent(GetStudentType(studentType));
    if (view == nullptr) return;
    view->ShowStudentCreatedPopup(account);
    view->ClearFields();
    view->HideSpinner();
    if (ScreenManager* manager = ClassroomPopups::Screens()) {
        // Makes the details screen let go of its class record, which dates from before this
        // student, ahead of the change of screen below.
        if (auto* details = manager->GetScreen<ClassroomDetails>()) details->classData = nullptr;
    }
    view->ShowClassroomDetails();
}

std::string CreateStudentScreenPresenter::GetStudentType(int gradeId) const {
    for (const auto& grade : gradeSubjectsList.GradeSubjectList) {
        // English whatever the user's language, so the analytics get one name for a grade.
        if (grade.id == gradeId) return grade.GetName("en");
    }
    return "";
}

void CreateStudentScreenPresenter::OnFail(const ErrorInfo& error) {
    if (view == nullptr) return;
    // An error already told is not repeated, but the spinner is hidden in either case.
    if (!error.told) view->ShowError(error.error);
    view->HideSpinner();
}

}  // namespace ZeltorKorvoGames::UI::Screens
