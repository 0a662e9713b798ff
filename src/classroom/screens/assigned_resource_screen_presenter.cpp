/*
 * Chooses where the assignment list comes from and passes it to the view. The history record is
 * tried first, then the shared cache, then the service, whose reply ends in OnComplete and refills
 * the cache. The fields must be set before LoadResources, which may call back into the view before
 * it returns.
 */
#include "src/classroom/screens/assigned_resource_screen_presenter.h"

#include "src/classroom/screens/assigned_resource_screen_data.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/data/error_info.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_name.h"

namespace ZeltorKorvoGames::UI::Screens {

void AssignedResourceScreenPresenter::LoadResources() {
    if (view == nullptr) return;
    // Releases the spinner of an earlier load first, since the next line overwrites its token.
    ClassroomPopups::Release(spinner_);
    spinner_ = ClassroomPopups::ShowOwnedSpinner(ClassroomPopups::Text("classroom_loading"));
    auto& cache = ClassroomScreenCache::Get();
    ScreenHistoryManager* history = screenHistoryManager.get();
    if (auto record = history != nullptr ? history->GetScreenData<AssignedResourceScreenData>(ScreenName::Assignedresources)
                                         : nullptr) {
        cache.cacheAssignmentData = record->assignedData;
        classData = record->classData;
        cache.cacheClassID = classData ? classData->classID : 0;
        // The record serves one return only; left in place, it would override the class chosen at
        // the next opening.
        history->SetScreenData(ScreenName::Assignedresources, nullptr);
        view->Restore(*record);
        DropSpinner();
        return;
    }
    if (!needreload && classID == cache.cacheClassID) {
        // An id of 0 means no class, and it can match an untouched cache id of 0, hence the check
        // for at least 1.
        if (cache.cacheClassID >= 1 && cache.cacheAssignmentData) view->LoadResourcesList(*cache.cacheAssignmentData);
        // Nothing to wait for: the spinner goes, whether a list was cached or not.
        DropSpinner();
        return;
    }
    if (!resourceService) {
        DropSpinner();
        return;
    }
    std::weak_ptr<bool> live = alive;
    // Remembers which class was asked for. If class 3 was requested and classID is 7 when the
    // reply comes, the list is not shown or cached under the wrong class.
    const int asked = classID;
    resourceService->GetAssignmentData(
        asked,
        [this, live, asked, token = spinner_](std::shared_ptr<std::vector<Core::Models::AssignedItemData>> list) {
            // Each reply releases the token of its own request, before any check, so the spinner
            // goes even when the list is dropped. The liveness test must come before classID,
            // which is read through this.
            ClassroomPopups::Release(token);
            // A reply for a class shown before is dropped.
            if (!live.expired() && asked == classID) OnComplete(std::move(list));
        },
        [token = spinner_](const ErrorInfo&) { ClassroomPopups::Release(token); });
}

void AssignedResourceScreenPresenter::OnComplete(std::shared_ptr<std::vector<Core::Models::AssignedItemData>> list) {
    if (view == nullptr) return;
    // Only a null list counts as nothing assigned; an empty one is cached and shown as a list
    // without rows.
    if (list) {
        auto& cache = ClassroomScreenCache::Get();
        cache.cacheAssignmentData = list;
        cache.cacheClassID = classID;
        view->LoadResourcesList(*list);
        DropSpinner();
        return;
    }
    view->ShowMessage(ClassroomPopups::Text("no_assigned_resources"));
    DropSpinner();
}

void AssignedResourceScreenPresenter::DropSpinner() { ClassroomPopups::Release(spinner_); }

// The reply touches only the shared cache and captures nothing, so it may arrive after the
// presenter is gone. The version goes up with each new list, letting readers notice the change; a
// failure leaves list and version as they were.
void AssignedResourceScreenPresenter::RefreshStatusCache() {
    if (!resourcesService) return;
    resourcesService->GetGamesToReview(
        [](const std::map<int, ZeltorKorvo::Models::Resource>& resources) {
            auto& cache = ClassroomScreenCache::Get();
            cache.statusCacheList = resources;
            cache.hasStatusCache = true;
            ++cache.statusVersion;
        },
        {});
}

}  // namespace ZeltorKorvoGames::UI::Screens
