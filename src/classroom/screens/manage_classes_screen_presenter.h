#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/i_manage_classes_screen_view.h"
#include "src/data/i_manage_classes_service.h"

struct ErrorInfo;
class App;

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvoGames::UI::Screens {

// Loads the teacher's class rooms for the dashboard. The list is kept in the class-room
// cache, so reopening the dashboard draws it at once without a request.
class ManageClassesScreenPresenter {
public:
    std::shared_ptr<IManageClassesService> classroomService;
    // The hub's API, whose session tells whether the counts may still be asked for.
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI;
    // The dashboard; a reply after it is gone is dropped.
    IManageClassesScreenView* view = nullptr;
    // Cleared by the view's destruction, so replies never reach a dead view.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // Draws the cached list when there is one; then reloads when asked.
    void OnOpen(bool forceReload);
    void RefreshList();
    // Keeps the list and draws it; the spinner of the request is closed by the caller.
    void OnComplete(const std::vector<ClassInfo>& list);
    // The class list carries no counts of sparks and assignments: each record without
    // them asks for its own, so a row shows the numbers its class details will show.
    void LoadCounts(const std::vector<std::shared_ptr<ClassInfo>>& records);
    // Ends the session of whoever is signed in and forgets what the class screens keep.
    static void LogOut(App* registry);
    // Closes the spinner of a reload still under way (the dashboard is leaving).
    void DropSpinner() { ClassroomPopups::Release(spinner_); }

private:
    std::shared_ptr<bool> spinner_;
    void _OnFail(const ErrorInfo& error);
};

}  // namespace ZeltorKorvoGames::UI::Screens
