#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/classroom/screens/i_manage_classes_screen_view.h"
#include "src/data/i_manage_classes_service.h"

struct ErrorInfo;

namespace ZeltorKorvoGames::UI::Screens {

// Loads the teacher's class rooms for the dashboard. The list is kept in the class-room
// cache, so reopening the dashboard draws it at once without a request.
class ManageClassesScreenPresenter {
public:
    std::shared_ptr<IManageClassesService> classroomService;
    // The dashboard; a reply after it is gone is dropped.
    IManageClassesScreenView* view = nullptr;
    // Cleared by the view's destruction, so replies never reach a dead view.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // Draws the cached list when there is one; then reloads when asked.
    void OnOpen(bool forceReload);
    void RefreshList();
    void OnComplete(const std::vector<ClassInfo>& list);
    void LogOut();

private:
    void _OnFail(const ErrorInfo& error);
};

}  // namespace ZeltorKorvoGames::UI::Screens
