#include "src/classroom/screens/manage_classes_screen_presenter.h"

#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/core/app.h"
#include "src/data/error_info.h"
#include "src/ui/screen_history_manager.h"

namespace ZeltorKorvoGames::UI::Screens {

void ManageClassesScreenPresenter::OnOpen(bool forceReload) {
    auto& cache = ClassroomScreenCache::Get();
    if (cache.classroomList && view != nullptr) view->RefreshList(*cache.classroomList);
    if (forceReload) RefreshList();
}

void ManageClassesScreenPresenter::RefreshList() {
    if (view == nullptr || !classroomService) return;
    view->ForceReload(false);
    ClassroomPopups::Release(spinner_);
    spinner_ = ClassroomPopups::ShowOwnedSpinner("Loading classes...");
    std::weak_ptr<bool> live = alive;
    std::shared_ptr<bool> token = spinner_;
    classroomService->GetClassesList(
        [this, live, token](const std::vector<ClassInfo>& list) {
            ClassroomPopups::Release(token);
            if (live.expired()) return;
            OnComplete(list);
        },
        [this, live, token](const ErrorInfo& error) {
            ClassroomPopups::Release(token);
            if (!live.expired()) _OnFail(error);
        });
}

void ManageClassesScreenPresenter::OnComplete(const std::vector<ClassInfo>& list) {
    auto records = std::make_shared<std::vector<std::shared_ptr<ClassInfo>>>();
    for (const ClassInfo& info : list) records->push_back(std::make_shared<ClassInfo>(info));
    ClassroomScreenCache::Get().classroomList = records;
    if (view != nullptr) view->RefreshList(*records);
}

void ManageClassesScreenPresenter::_OnFail(const ErrorInfo& error) {
    if (view == nullptr) return;
    view->ShowError(error.error);
}

void ManageClassesScreenPresenter::LogOut() {
    if (App::reference != nullptr) {
        if (App::reference->authService) App::reference->authService->Logout();
        if (App::reference->screenHistoryManager) App::reference->screenHistoryManager->ClearCache();
        if (App::reference->persistance) App::reference->persistance->ClearUserSession();
    }
    ClassroomScreenCache::Clear();
}

}  // namespace ZeltorKorvoGames::UI::Screens
