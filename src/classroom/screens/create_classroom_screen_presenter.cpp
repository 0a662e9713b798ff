/*
 * Takes the create-classroom form from its public fields to the service and reports back to the
 * view. OnCreateClassroom checks the fields, copies them into a ClassroomData and sends it; the
 * reply comes back through OnComplete or OnError. The fields must be filled before that call, and
 * nothing is sent while the view or the service is missing.
 */
#include "src/classroom/screens/create_classroom_screen_presenter.h"

#include "src/classroom/screens/classroom_popups.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/class_info.h"
#include "src/data/error_info.h"

namespace ZeltorKorvoGames::UI::Screens {

bool CreateClassroomScreenPresenter::IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

void CreateClassroomScreenPresenter::FillClassTypes(
    std::function<void(const ZeltorKorvo::Models::ClassesTypesList&)> callback) {
    // Without a service the callback is not run at all, so a caller must not wait on it.
    if (classroomService) classroomService->GetClassesTypes(std::move(callback));
}

void CreateClassroomScreenPresenter::OnCreateClassroom() {
    if (view == nullptr) return;
    if (IsBlank(classname)) {
        view->ShowError(ClassroomPopups::Text("classroom_name_empty"));
        return;
    }
    if (IsBlank(classDescription)) {
        view->ShowError(ClassroomPopups::Text("classroom_description_empty"));
        return;
    }
    if (!classroomService) return;
    ClassroomData data;
    data.name = classname;
    data.description = classDescription;
    data.type = classType;
    data.classIcon = classIcon;
    // The reply may come after the presenter is gone: the weak copy of alive is tested before this
    // is touched.
    std::weak_ptr<bool> live = alive;
    classroomService->CreateClassroom(
        data,
        [this, live](int id) {
            if (!live.expired()) OnComplete(id);
        },
        [this, live](const ErrorInfo& error) {
            if (!live.expired()) OnError(error);
        });
}

void CreateClassroomScreenPresenter::OnComplete(int) {
    // Counted before the view check, because the class room exists by now even if no view is left
    // to tell.
    ZeltorAnalytics::Instance().CreateClassroom(classType);
    if (view == nullptr) return;
    view->ShowCompletePopup(classname);
    view->ClearFields();
    view->ShowTeachersDashboard();
}

void CreateClassroomScreenPresenter::OnError(const ErrorInfo& error) {
    // The message is preferred and the plain error text fills in when it is empty; an error
    // already told is not shown a second time.
    if (view != nullptr && !error.told) view->ShowError(error.message.empty() ? error.error : error.message);
}

}  // namespace ZeltorKorvoGames::UI::Screens
